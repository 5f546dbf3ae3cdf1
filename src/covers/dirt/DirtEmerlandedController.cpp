/*
 * Adds an emerald to the dirt, with its own pictures and its own way of breaking. While more than
 * one life is left, a crush is only passed on as damage. The last one wraps the shared BeginBreak
 * and FinishBreak around the making of an emerald object, which is activated once the dirt has
 * crumbled.
 */
#include "covers/dirt/DirtEmerlandedController.h"

#include "board/goals/ScoreController.h"
#include "core/log/Logger.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/EmerlandController.h"

namespace game
{
namespace
{
constexpr Vec3 offsetOfFreedEmerald{0.0f, 0.0f, 0.5f};
}

void DirtEmerlandedController::Describe(Description<DirtEmerlandedController>& d)
{
    d.Inherit<DirtController>();
    d.Field("emerlandPref", &DirtEmerlandedController::emerlandPref);
    d.Field("emerlandCover", &DirtEmerlandedController::emerlandCover);
}

bool DirtEmerlandedController::Init(bool anyway, bool useLaunchAnimation)
{
    if (!DirtController::Init(anyway, useLaunchAnimation))
        return false;
    SetEmerland();
    return true;
}

void DirtEmerlandedController::SetEmerland()
{
    // One life picks either picture at random, 2 or 3 lives take emerland_2, and 4 or more show
    // none.
    if (lives == 1)
        ShowSprite(emerlandCover, Random::Looks().Index(2) == 0 ? "emerland_1" : "emerland_2");
    else
        ShowSprite(emerlandCover, lives <= 3 ? "emerland_2" : "");
}

void DirtEmerlandedController::SetPebbles()
{
    ShowSprite(pebbles, lives > 1 ? "emerland_2_dirt" : "");
}

Routine DirtEmerlandedController::DestroyingCoroutine(DestroyType type)
{
    if (emerlandCover)
        StartCoroutine(CommonOperations::ChangeAlpha(emerlandCover, emerlandCover->color.a, 0.0f, secondsOfCrumbling));
    return DirtController::DestroyingCoroutine(type);
}

Routine DirtEmerlandedController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    if (lives > 1)
    {
        Damage(type);
        co_return;
    }
    const auto animation = BeginBreak(type);
    if (!emerlandPref)
    {
        // The emerald still counts, only without its flight.
        Logger::LogError("An emerald dirt has no emerald to leave");
        if (const auto goals = SceneController::Goals())
            goals->AddScore(NameBase::Emerland, true);
        if (animation)
            co_await animation;
        FinishBreak();
        co_return;
    }
    // Made before the wait, so it already lies there while the dirt crumbles, and before
    // FinishBreak destroys the owner whose position it needs.
    const auto emerald = Instantiate(emerlandPref, Owner().Position() + offsetOfFreedEmerald, FromEuler(Vec3(0.0f)));
    if (animation)
    {
        co_await animation;
        emerald->Activate();
    }
    else
        emerald->Destruct();
    FinishBreak();
}
}

template class engine::Registered<game::DirtEmerlandedController>;
