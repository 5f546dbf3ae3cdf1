#pragma once

#include "board/files/Kinds.h"
#include "board/files/LevelType.h"
#include "boot/bundles/AssetPathPrefab.h"
#include "core/Game.h"

namespace game
{

/// What the tile names of a level file stand for.
class PathController
{
public:
    /// Empty for a name that the kind doesn't have.
    static AssetPathPrefab GetPrefabPath(KindObject kind, const std::string& name);
    /// The name under which goals, icons and counters know the object.
    static std::string GetNamebaseName(const std::string& name);
    static std::string GetLevelResourcesPath(LevelType levelType, int level);
};

/// Finds the templates of tile names.
class PrefabLoader
{
public:
    static Ref<SceneObject> LoadSceneObject(KindObject kind, const std::string& name);
    /// Tries every kind in turn.
    static Ref<SceneObject> LoadSceneObject(const std::string& name);
};

}
