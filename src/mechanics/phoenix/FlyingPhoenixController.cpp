/*
 * A bird waits until no pause or turn change is under way, pauses the level and sends out its
 * feathers one by one. Each feather blocks a cell and removes the gem there, and when its clip
 * ends it frees the cell and has a red gem made in it. Once all have landed, the bird tells its
 * egg to go on, ends the pause and destroys itself after its own clip.
 */
#include "mechanics/phoenix/FlyingPhoenixController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/turn/TurnController.h"
#include "core/log/Logger.h"
#include "core/props/SceneProps.h"
#include "core/tween/CommonOperations.h"
#include "effects/pooled/EffectPool.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/phoenix/PhoenixController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr float secondsBetweenFeathers = 0.5f;

// A null animation counts as finished, so the caller goes on at once.
Routine WaitForClip(Ref<Animation> animation)
{
    co_await While([animation] { return animation && animation->IsPlaying(); });
}
}

void FlyingPhoenixController::Describe(Description<FlyingPhoenixController>& d)
{
    d.Field("animationController", &FlyingPhoenixController::animationController);
}

void FlyingPhoenixController::Init(const Ref<PhoenixController>& egg)
{
    phoenix = egg;
    StartCoroutine(Actions());
}

Routine FlyingPhoenixController::Actions()
{
    const auto status = SceneController::Status();
    // A move that ends during a pause is free, so the pause waits for the one that hatched the egg, and for any other.
    co_await NextFrame();
    // The pause flag is shared by all birds: a second one stays in this loop while the first holds
    // the pause.
    co_await While([status] { return status->isPause() || SceneController::Turn()->changing(); });
    status->SetPause(true);
    SoundManager::instance()->PlayCollectPhoenix();
    if (animationController)
        animationController->Play();

    co_await StartCoroutine(GenerateFeathers());
    // The egg's FlyAway waits for this flag before the egg counts its crush and destructs. The egg
    // may be gone already, hence the test.
    if (phoenix)
        phoenix->SetFlyAway();
    status->SetPause(false);
    SceneController::MarkBoardMoving();

    // The level is running again here, and only the bird's own clip is left to play out.
    co_await WaitForClip(animationController);
    Destroy(OwnerRef());
}

Routine FlyingPhoenixController::GenerateFeathers()
{
    std::vector<TrackedCoroutine> landings;
    for (int sent = 0; sent < PhoenixController::numberOfFeathers; ++sent)
    {
        co_await Seconds(secondsBetweenFeathers);
        const auto cell = SceneController::instance()->GetCellForFeather();
        // With no cell to aim at, no more feathers are sent, but those already on their way are
        // still waited for below.
        if (!cell)
            break;
        const Vec3 place(Vec2(cell->Owner().Position()), cell->board->gemsContainer()->Position().z);
        const auto object = EffectPool::Make(PhoenixController::effects, "FeatherSpawn", place);
        const auto feather = object ? object->GetComponent<FeatherController>() : nullptr;
        if (!feather)
        {
            // The cell turns red all the same, only without the feather.
            Logger::LogError("The phoenix has no feather to drop");
            if (object)
                Destroy(object);
            PhoenixController::CheckAndDestroyOldGem(cell);
            PhoenixController::CreateRedGem(cell);
            continue;
        }
        // Init does not wait for the landing, so feathers can overlap: they start about 0.5, 1.0
        // and 1.5 seconds into this routine.
        landings.push_back(feather->Init(cell));
    }
    co_await CommonOperations::WaitCoroutines(std::move(landings));
}

void FeatherController::Describe(Description<FeatherController>& d)
{
    d.Field("spriteRenderer", &FeatherController::spriteRenderer);
    d.Field("animationController", &FeatherController::animationController);
}

TrackedCoroutine FeatherController::Init(const Ref<CellController>& targetCell)
{
    // Blocked before the old gem goes, so the emptied cell is held for this feather. Flying has to
    // release it with the same owner.
    targetCell->SetBlocked(true, this);
    const auto oldGem = PhoenixController::CheckAndDestroyOldGem(targetCell);
    // The second picture is that of the removed gem, and is null if the cell was empty.
    if (const auto images = GetComponent<DoubleDinamicImageEffectController>(); images && spriteRenderer)
        images->SetImages({spriteRenderer->sprite, oldGem});
    else
        Logger::LogError("A feather has no pictures to show");
    SoundManager::instance()->PlayFeatherLanding();
    return StartCoroutine(Flying(targetCell));
}

Routine FeatherController::Flying(Ref<CellController> targetCell)
{
    co_await WaitForClip(animationController);
    // The block ends before the red gem is generated into the cell.
    targetCell->SetBlocked(false, this);
    PhoenixController::CreateRedGem(targetCell);
    Destroy(OwnerRef());
}
}

template class engine::Registered<game::FlyingPhoenixController>;
template class engine::Registered<game::FeatherController>;
