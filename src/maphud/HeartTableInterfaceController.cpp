/*
 * Polls the count of hearts about twice a second and writes the number, the unlimited-lives
 * picture and the countdown in one go. A change that is reported from elsewhere comes in through
 * SetText(int), which may start the glow and then takes the same path through ShowLives. The
 * polling skips that check, so it refreshes without a glow. A tap opens one of two windows, by
 * whether a life is left.
 */
#include "maphud/HeartTableInterfaceController.h"

#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "locale/TextFunctions.h"
#include "map/LocationMapController.h"
#include "shop/WindowNoLivesController.h"
#include "state/GameState.h"

namespace game
{
namespace
{
constexpr float heartRefreshSeconds = 0.5f;
constexpr float highlightSeconds = 1.5f;

int Lives()
{
    return GameState::GetVariable(TypesOfVariable::Heart);
}
}

void HeartTableInterfaceController::Describe(Description<HeartTableInterfaceController>& d)
{
    d.Inherit<LocationMapInterfaceController>();
    d.Field("textTime", &HeartTableInterfaceController::textTime);
    d.Field("textTimePart1", &HeartTableInterfaceController::textTimePart1);
    d.Field("textTimePart2", &HeartTableInterfaceController::textTimePart2);
    d.Field("infinityLives", &HeartTableInterfaceController::infinityLives);
    d.Field("addCoinButton", &HeartTableInterfaceController::addCoinButton);
    d.Field("bonusImpact", &HeartTableInterfaceController::bonusImpact);
}

void HeartTableInterfaceController::OnStart()
{
    SetText(Lives());
}

void HeartTableInterfaceController::OnUpdate()
{
    // The base's update comes first, outside the half-second gate, because it times a held press
    // from each frame's delta.
    LocationMapInterfaceController::OnUpdate();
    updateTimer += Time::Delta();
    if (updateTimer < heartRefreshSeconds)
        return;
    updateTimer = 0.0f;
    ShowLives(Lives());
}

void HeartTableInterfaceController::SetText(int value)
{
    // heartCount starts at -1, so the first value does not glow; after that 3 to 4 glows, while 4
    // to 4 or 4 to 3 does not. The comparison has to come before ShowLives, which overwrites
    // heartCount.
    if (heartCount >= 0 && heartCount < value)
        StartCoroutine(Highlight());
    ShowLives(value);
}

void HeartTableInterfaceController::ShowLives(int value)
{
    heartCount = lastValue = value;
    SetInfinityLivesImage(value >= GameState::infiniteHearts);
    // The string overload is chosen here, so this neither comes back to SetText(int) nor puts a
    // space among the digits.
    SetText(std::to_string(value));
    SetTimeText(value);
}

void HeartTableInterfaceController::SetTimeText(int value)
{
    const bool isInfinite = value == GameState::infiniteHearts;
    const bool isFull = value >= GameState::maxHearts && !isInfinite;
    textTimePart1->SetEnabled(!isFull);
    textTimePart2->SetEnabled(!isFull);
    if (isFull)
    {
        textTime->text = LocaleController::instance().GetLabel("all");
        return;
    }
    auto parts = Functions::GetHeartTimeParts(isInfinite, false);
    // Both indexes below exist whatever the call returned, since a shorter list is filled up with
    // empty parts.
    parts.resize(2);
    textTimePart1->text = parts[0];
    textTime->text = ":";
    textTimePart2->text = parts[1];
}

void HeartTableInterfaceController::SetInfinityLivesImage(bool set)
{
    text->SetEnabled(!set);
    addCoinButton->Owner().SetActive(!set);
    infinityLives->SetEnabled(set);
}

Routine HeartTableInterfaceController::Highlight()
{
    bonusImpact->SetActive(true);
    co_await Seconds(highlightSeconds);
    bonusImpact->SetActive(false);
}

void HeartTableInterfaceController::OnClick()
{
    if (FindComponent<WindowNoLivesController>())
        return;
    mapController->statistic.AddOpenHeart();
    if (Lives() < 1)
        WindowManager::instance()->LaunchNoLives();
    else
        WindowManager::instance()->LaunchMoreLives();
}

void HeartTableInterfaceController::AddValueOnDebugMode()
{
    // A held press adds maxHearts; with the left Control key it takes one heart instead, and stops
    // at zero.
    if (!Input::GetKey(KeyCode::LeftControl))
        GameState::AddToVariable(GameState::maxHearts, TypesOfVariable::Heart, true);
    else if (Lives() >= 1)
        GameState::AddToVariable(-1, TypesOfVariable::Heart, true);
}

}

template class engine::Registered<game::HeartTableInterfaceController>;
