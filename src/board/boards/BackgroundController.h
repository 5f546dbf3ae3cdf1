#pragma once

#include "core/Game.h"

namespace game
{

class BoardController;
class ScreenCaptor;

/// The picture behind the boards. It also bakes the pictures of the boards themselves.
class BackgroundController : public Component
{
public:
    /// The template of the current level's background.
    static std::string PrefabName();

    void OnLateUpdate() override;
    void OnDestroy() override;

    virtual Routine Init();
    void SetBackgroundSprite();
    Routine CreateBoardsTextures(std::vector<Ref<BoardController>> boards);
    /// Bakes the cells and frames into the picture that the board shows in play. It deactivates the board's objects
    /// for a moment, which ends their routines, so it is for the start of a level only.
    Routine SetBoardSprite(Ref<BoardController> board);
    /// Gives the board a picture of itself with all that is on it, until it is next displayed for play.
    Routine SetBoardGemmedSprite(Ref<BoardController> board);

    /// The last composite background; it outlives its level where memory allows.
    static inline AssetRef<Sprite> backgroundSprite;
    Ref<SpriteRenderer> spriteRenderer;

protected:
    /// What the main camera shows, in world units.
    static Vec2 ViewSize();
    /// Scales a renderer's object evenly until its sprite covers that size.
    static void Cover(SpriteRenderer& renderer, Vec2 size);

    Ref<ScreenCaptor> screenCaptor;

private:
    AssetRef<Sprite> PhotographBoard(BoardController& board) const;
};

/// Shows what the last composite background left, or nothing.
class ClearBackgroundController final : public BackgroundController
{
public:
    Routine Init() override;
};

}
