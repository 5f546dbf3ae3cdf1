#pragma once

#include "core/Game.h"

namespace game
{

class BoardController;

/// The picture behind the boards. It also bakes the pictures of the boards themselves.
class BackgroundController : public Component
{
public:
    ~BackgroundController() override;

    static std::string PrefabName();

    virtual Routine Init();
    void SetBackgroundSprite();
    Routine CreateBoardsTextures(std::vector<Ref<BoardController>> boards);
    Routine SetBoardSprite(Ref<BoardController> board);
    Routine SetBoardGemmedSprite(Ref<BoardController> board);

    static inline AssetRef<Sprite> backgroundSprite;
    Ref<SpriteRenderer> spriteRenderer;
};

}
