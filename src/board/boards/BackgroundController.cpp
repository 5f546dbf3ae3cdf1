/*
 * Bakes the pictures of boards and keeps the background sprite stretched over the camera's view.
 * Init has to run first, since it finds the captor that photographs boards and the renderer that
 * shows the background. Both board routines activate a board, photograph it through
 * PhotographBoard, hand it the picture and then let the manager deactivate all but the current
 * board. The background sprite is static, so a controller created later can show what an earlier
 * one left.
 */
#include "board/boards/BackgroundController.h"

#include "board/boards/BoardsManager.h"
#include "board/boards/LevelBackgroundConfig.h"
#include "board/boards/ScreenCaptor.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "boot/start/GameConfig.h"
#include "boot/start/QualityController.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "state/PlayingData.h"

namespace game
{

std::string BackgroundController::PrefabName()
{
    const auto config = std::dynamic_pointer_cast<LevelBackgroundConfig>(GameConfig::instance()->levelBackgroundConfig);
    // A config that is missing or of another type casts to null, and a default-made one answers
    // instead.
    return (config ? *config : LevelBackgroundConfig()).GetPrefabName(PlayingData::instance().currentLevel());
}

Vec2 BackgroundController::ViewSize()
{
    return Camera::main()->viewRect().Size();
}

void BackgroundController::Cover(SpriteRenderer& renderer, Vec2 size)
{
    // The larger ratio serves both axes, so no gap is left and the rest hangs over. A 10 by 5
    // sprite in a 20 by 15 view has ratios 2 and 3, and at scale 3 measures 30 by 15.
    const Vec2 ratio = size / renderer.sprite->size();
    renderer.Owner().SetLocalScale(Vec3(Vec2(std::max(ratio.x, ratio.y)), 1.0f));
}

void BackgroundController::OnLateUpdate()
{
    // The window may have changed its shape since the picture was taken.
    if (spriteRenderer && spriteRenderer->sprite && Camera::main())
        Cover(*spriteRenderer, ViewSize());
}

void BackgroundController::OnDestroy()
{
    // The bot's copy of a background is never initialised, and has no say.
    if (screenCaptor && !QualityController::instance().canCacheBigFiles())
        backgroundSprite = nullptr;
}

Routine BackgroundController::Init()
{
    screenCaptor = GetComponent<ScreenCaptor>();
    spriteRenderer = GetComponent<SpriteRenderer>();
    co_return;
}

void BackgroundController::SetBackgroundSprite()
{
    if (!spriteRenderer)
        return;
    // This may be null when no background was kept; OnLateUpdate checks for that before it reads
    // the sprite's size.
    spriteRenderer->sprite = backgroundSprite;
    spriteRenderer->SetEnabled(true);
}

Routine BackgroundController::CreateBoardsTextures(std::vector<Ref<BoardController>> boards)
{
    for (const auto& board : boards)
        co_await SetBoardSprite(board);
}

AssetRef<Sprite> BackgroundController::PhotographBoard(BoardController& board) const
{
    // At the camera's place, so that the picture lines up with the board's own origin.
    const Vec3 position = board.Owner().LocalPosition();
    board.PositionForShot();
    auto picture = screenCaptor->Photograph(board.Owner(), ScreenCaptor::Framing::ShownPart);
    board.Owner().SetLocalPosition(position);
    return picture;
}

Routine BackgroundController::SetBoardSprite(Ref<BoardController> board)
{
    const auto manager = SceneController::instance()->boardManager;
    manager->Activate(board, false);
    // Nothing here waits for a frame, so the board is back in game mode before a frame could show
    // it stripped.
    board->DisplayOnlyBoard();
    board->SetTexture(PhotographBoard(*board), true);
    board->DisplayGameMode();
    manager->DeactivateExcept(manager->currentBoard(), false);
    co_return;
}

Routine BackgroundController::SetBoardGemmedSprite(Ref<BoardController> board)
{
    const auto manager = SceneController::instance()->boardManager;
    const int layer = board->Owner().Layer();
    // The current board is already active and laid out, so it is photographed at once on its own
    // layer.
    if (board != manager->currentBoard())
    {
        // Its objects get a frame to lay themselves out, on a layer that the player doesn't see.
        Camera::main()->cullingMask &= ~(1u << ScreenCaptor::screenshotLayer());
        manager->Activate(board, false);
        board->DisplayGameMode();
        for (const auto& gem : board->Owner().GetComponentsInChildren<GemController>())
            gem->OnBoardPrepare();
        ScreenCaptor::SetLayerWithChildren(board->Owner(), ScreenCaptor::screenshotLayer());
        co_await NextFrame();
    }
    board->SetTexture(PhotographBoard(*board), false);
    manager->DeactivateExcept(manager->currentBoard(), false);
    ScreenCaptor::SetLayerWithChildren(board->Owner(), layer);
}

Routine ClearBackgroundController::Init()
{
    // The base must finish first: without the renderer it finds, SetBackgroundSprite returns
    // without doing anything.
    co_await BackgroundController::Init();
    SetBackgroundSprite();
}

}

template class engine::Registered<game::ClearBackgroundController>;
