/*
 * Gets a removed gem counted for the goals, either at once or through a picture that flies off and
 * is counted later. CheckAndCollect tries the level's add-ons first and the goal bar second, and
 * hides the sprite once one of them takes the gem. FlyInto sends a picture to a given target,
 * while CollectToBar puts its flight on the turn controller's collect list.
 */
#include "board/gems/GemController.h"

#include "board/cells/CellController.h"
#include "board/generation/GenerationController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "core/log/Logger.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/GemToGemEffectController.h"
#include "effects/pooled/IFlyingGemTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/base/CollectToBarController.h"

#include <fmt/format.h>

namespace game
{
namespace
{
AssetRef<Sprite> PictureOf(const GemController& gem)
{
    return gem.mySpriteRenderer ? gem.mySpriteRenderer->sprite : nullptr;
}

}

void GemController::AddToScore()
{
    if (const auto goals = SceneController::Goals())
        goals->AddScore(namebaseName(), true);
}

bool GemController::CheckAndCollect()
{
    const auto addOns = SceneController::AddOns();
    // The add-ons short-circuit the bar, so a gem that one of them catches is not sent to the
    // goals as well.
    if (!(addOns && addOns->TryCatch(*this)) && !TryCollectToBar())
        return false;
    SetSpriteDisplay(false);
    return true;
}

// True means the gem has been dealt with, even when CollectToBar found no flight and scored it
// directly.
bool GemController::TryCollectToBar()
{
    const auto goals = SceneController::Goals();
    if (!goals || !goals->AwaitsFlightOf(namebaseName()))
        return false;
    CollectToBar();
    return true;
}

void GemController::FlyInto(const Ref<IFlyingGemTarget>& target, const std::string& kind, const std::string& name) const
{
    const auto generation = SceneController::Generation();
    const auto object =
        target && generation ? generation->GetSceneObjectWithInstantiate(kind, name, Owner().Position(), true) : nullptr;
    const auto flight = object ? object->GetComponent<GemToGemEffectController>() : nullptr;
    if (!flight)
    {
        // Without its picture the gem still arrives, or the target would wait for it forever.
        Logger::LogError(fmt::format("No flight {}/{} for {}", kind, name, namebaseName()));
        if (target)
        {
            // Raised before it is lowered, so that the arrival has a matching departure although
            // nothing flew.
            target->IncreaseCounter();
            target->DecreaseCounter();
        }
        return;
    }
    if (BotDebug::isFast)
        flight->FastActivateForBot(target);
    else
        flight->Init(target, PictureOf(*this)).Activate();
}

void GemController::CollectToBar()
{
    const auto turn = SceneController::Turn();
    // Without a turn, in a fast bot run, or when no collect object can be made, the gem is scored
    // immediately instead.
    if (const auto flight = turn && !BotDebug::isFast ? CreateCollectObject() : nullptr)
        turn->AddToCollectlist(flight);
    else
        AddToScore();
}

Ref<CollectToBarController> GemController::CreateCollectObject()
{
    const auto flight = GetCollectPrefab();
    if (flight)
        flight->Init(PictureOf(*this), namebaseName(), myCell()->outputDirection, myTransform, spriteTransform);
    return flight;
}

Ref<CollectToBarController> GemController::GetCollectPrefab()
{
    const auto generation = SceneController::Generation();
    const auto object = generation ? generation->GetSceneObjectWithInstantiate("Collect", "Object", true) : nullptr;
    return object ? object->GetComponent<CollectToBarController>() : nullptr;
}
}
