#pragma once

#include "board/files/LevelType.h"
#include "core/Game.h"

namespace game
{

class BackgroundController;
class BoardController;
class InterfaceController;
class SceneController;
class TileMapLevelLoader;

/// Makes the parts of a level from their templates. Each answers nothing when its template is missing.
class LevelConstructor final : public Component
{
public:
    Ref<BackgroundController> AddBackground();
    Ref<InterfaceController> AddInterface();
    Ref<BoardController> AddBoard();
};

/// Builds the level that the navigation asks for as soon as its scene wakes, and starts it.
/// When the level cannot be read, it leads back to the map.
class LevelLoader final : public Component
{
public:
    static void Describe(Description<LevelLoader>& d);
    void OnWake() override;

private:
    std::shared_ptr<TileMapLevelLoader> ReadLevel();
    void Apply(const std::shared_ptr<TileMapLevelLoader>& tileMap, const Ref<InterfaceController>& interfaceController);
    Routine ReturnToMap();

    /// The scene's own choice, where the navigation makes none.
    int level = -1;
    LevelType levelType = LevelType::None;
    Ref<SceneController> sceneController;
    Ref<LevelConstructor> levelConstructor;
};

}
