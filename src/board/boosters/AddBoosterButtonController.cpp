/*
 * Draws the badge on a booster's button from the saved stock, the unlimited time and the current
 * choice. Init stores which booster is shown and finds the parts to draw on; UpdateStatus then
 * asks the virtual GetState for one state and sets the parts from it. While time is unlimited,
 * OnUpdate redraws the badge each frame, and once it runs out it has BoostersManager call the
 * listening buttons, which redraw their badges. The mortar's badge replaces GetState and keeps the
 * rest.
 */
#include "board/boosters/AddBoosterButtonController.h"

#include "board/boosters/BoostersManager.h"
#include "boot/resources/AtlasManager.h"
#include "debug/DebugMode.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "state/GameState.h"
#include "ui/widgets/TextWidgets.h"

namespace game
{
namespace
{
const char* BadgeSpriteName(AddBoosterButtonController::State state)
{
    using enum AddBoosterButtonController::State;
    return state == Chosen ? "circle_green_choice" : state == Empty ? "circle_blue_plus" : "circle_blue";
}
}

void AddBoosterButtonController::Describe(Description<AddBoosterButtonController>& d)
{
    d.Field("infinityCounter", &AddBoosterButtonController::infinityCounter);
    d.Field("timeInfinity", &AddBoosterButtonController::timeInfinity);
    d.Field("text", &AddBoosterButtonController::text);
    d.Operation("Click", &AddBoosterButtonController::Click);
}

// Call it before UpdateStatus: until then `image` and `button` are null and are passed over. It
// draws nothing itself.
void AddBoosterButtonController::Init(Boosters booster, bool available)
{
    this->booster = booster;
    this->available = available;
    image = GetComponent<Image>();
    button = GetComponent<Button>();
}

void AddBoosterButtonController::OnUpdate()
{
    // For a player the badge is part of the booster's button, and a plus that is tapped must lead to the purchase.
    if (image)
        image->raycastTarget = DebugMode::enabled();
    // `showsUnlimited` holds what the last UpdateStatus drew, so the first frame after the time
    // runs out still gets past this check and reaches the redraw.
    if (!showsUnlimited)
        return;
    if (IsBoosterInfinity())
        UpdateStatus();
    else
        BoostersManager::instance().UpdateListeners();
}

bool AddBoosterButtonController::IsBoosterInfinity() const
{
    return GameState::CheckInfinityBoosterTime(booster) != -1;
}

// The order decides: unlimited time hides a choice, and a choice hides the count. An available
// booster with a count of -1 is Empty and gets the plus; the same -1 while unavailable is Locked.
AddBoosterButtonController::State AddBoosterButtonController::GetState() const
{
    if (IsBoosterInfinity())
        return State::Unlimited;
    if (available && BoostersManager::instance().GetActive(booster))
        return State::Chosen;
    const int count = BoostersManager::instance().GetBooster(booster);
    if (count < 0 && !available)
        return State::Locked;
    return count > 0 ? State::WithCount : State::Empty;
}

void AddBoosterButtonController::UpdateStatus()
{
    const State state = GetState();
    showsUnlimited = state == State::Unlimited;
    Owner().SetActive(state != State::Locked);
    if (infinityCounter)
        infinityCounter->SetActive(showsUnlimited);
    if (timeInfinity && showsUnlimited)
        timeInfinity->time = static_cast<float>(GameState::CheckInfinityBoosterTime(booster));
    if (button)
        button->interactable = !showsUnlimited;
    if (text)
        text->text = state == State::WithCount ? std::to_string(BoostersManager::instance().GetBooster(booster)) : "";
    if (!image)
        return;
    image->SetEnabled(!showsUnlimited);
    if (!showsUnlimited)
        image->sprite = AtlasManager::instance().GetSprite("UIWindowOther", BadgeSpriteName(state), true);
}

void AddBoosterButtonController::Click()
{
    if (!DebugMode::enabled())
        return;
    BoostersManager::instance().AddBooster(booster, 1, true, true);
    // The badge is not a listener itself, so it redraws here even when no button passes the update
    // on.
    UpdateStatus();
}

void AddMortarButtonController::Describe(Description<AddMortarButtonController>& d)
{
    d.Inherit<AddBoosterButtonController>();
}

// Available with -1 or 0 gives the plus. Unavailable with 0 still counts as WithCount, and only a
// negative count hides the badge.
AddBoosterButtonController::State AddMortarButtonController::GetState() const
{
    const int count = BoostersManager::instance().GetMortar();
    if (available)
        return count < 1 ? State::Empty : State::WithCount;
    return count < 0 ? State::Locked : State::WithCount;
}
}

template class engine::Registered<game::AddBoosterButtonController>;
template class engine::Registered<game::AddMortarButtonController>;
