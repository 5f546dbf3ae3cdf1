/*
 * Shows the coins won on a panel and flies them to the coin counter. Appear writes the number into
 * the text and slides the panel in; StartCollect reads that number back from the text, so Appear
 * has to come first, and splits it among the flying coins. Each CollectCoin adds its share to the
 * counter on landing. The forceEnd flag is shared by these routines: once set, it cuts their waits
 * and flights short.
 */
#include "level/ending/CoinsFinishController.h"

#include "board/goals/ScoreController.h"
#include "core/effects/CounterFlight.h"
#include "core/frame/Waits.h"
#include "core/tween/CommonOperations.h"
#include "effects/pooled/ParticleController.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/hud/CoinBarController.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "sound/SoundManager.h"
#include "state/PlayingData.h"

#include <charconv>

namespace game
{

namespace
{

constexpr float coinPanelSlide = 50.0f;
// For example, coins that leave 0.15 s apart land 0.15 - 0.1125 = 0.0375 s apart.
constexpr float secondsBetweenCoins = 0.15f;
/// Each coin flies this much longer than the next, so they land closer together than they left.
constexpr float coinCatchUpSeconds = secondsBetweenCoins * 0.75f;
constexpr float skippedPanelFadeSeconds = 0.2f;
constexpr float launchedCoinAlpha = 0.2f;

}

void CoinsFinishController::Describe(Description<CoinsFinishController>& d)
{
    d.Field("rect", &CoinsFinishController::rect);
    d.Field("image", &CoinsFinishController::image);
    d.Field("text", &CoinsFinishController::text);
    d.Field("imageSecondCoin", &CoinsFinishController::imageSecondCoin);
    d.Field("coinPref", &CoinsFinishController::coinPref);
}

void CoinsFinishController::OnWake()
{
    if (!rect)
        rect = GetComponent<RectTransform>();
    if (!image)
        image = GetComponentInChildren<Image>();
    if (!text)
        text = GetComponentInChildren<Text>();
    // Both stay hidden until Appear enables them.
    image->SetEnabled(false);
    text->SetEnabled(false);
}

// Reads the leading digits of the text; a text that does not start with a number gives 0.
int CoinsFinishController::amount() const
{
    int shown = 0;
    std::from_chars(text->text.data(), text->text.data() + text->text.size(), shown);
    return shown;
}

// The condition reads the flag anew at each call, so a tap during a wait takes effect. It holds a
// bare pointer to this controller and must not outlive it.
std::function<bool()> CoinsFinishController::Skipped() const
{
    return [this] { return forceEnd; };
}

void CoinsFinishController::SetAlpha(float alpha)
{
    image->color.a = text->color.a = alpha;
    if (imageSecondCoin)
        imageSecondCoin->color = image->color;
}

Routine CoinsFinishController::Appear(float time, Ref<SceneController> scene, std::string coinsText)
{
    image->SetEnabled(true);
    text->SetEnabled(true);
    text->text = scene ? std::to_string(scene->UIface->bar()->score()->coin->count()) : coinsText;

    // The resting place is taken once, before the first move; the panel starts 50 units below it
    // in y and ends on it.
    const Vec2 place = rect->anchoredPosition();
    const auto slideIn = [this, place](float ratio) {
        image->color.a = text->color.a = ratio;
        rect->SetAnchoredPosition(place - Vec2(0.0f, coinPanelSlide * (1.0f - ratio)));
    };
    co_await CommonOperations::EachFrame(time, slideIn, Skipped());
    // A tap that skipped the slide is used up here.
    forceEnd = false;
}

// Needs a coinCount above 0, as the amount is divided by it. The reward has to be in the wallet
// already, since a skipped flight ends by showing the wallet's total as read at the start.
Routine CoinsFinishController::StartCollect(float time, Ref<LocationMapInterfaceController> coinTable, int coinCount,
                                            bool changeScale)
{
    // A tap that came when the panel had appeared already does not skip this as well.
    forceEnd = false;
    const int total = PlayingData::instance().coins();
    // The division rounds down and the last coin carries the rest: 100 over 6 coins gives five of
    // 16 and one of 20.
    const int valuePerCoin = amount() / coinCount;
    const float startAlpha = image->color.a;

    std::vector<RoutineHandle> flights;
    for (int i = 0; i < coinCount && !forceEnd; ++i)
    {
        const auto following = static_cast<float>(coinCount - 1 - i);
        // The panel fades as its coins leave, from the full starting alpha at the first to 0 at
        // the last. The lower bound of 1 avoids dividing by zero for a single coin.
        SetAlpha(startAlpha * following / static_cast<float>(std::max(1, coinCount - 1)));
        flights.push_back(
            StartCoroutine(CollectCoin(Instantiate(coinPref, OwnerRef()), time + coinCatchUpSeconds * following, changeScale,
                                       coinTable, following > 0 ? valuePerCoin : amount() - i * valuePerCoin)));
        co_await WaitForSecondsOrStatus(secondsBetweenCoins, Skipped());
    }
    if (forceEnd)
        StartCoroutine(Disappear(skippedPanelFadeSeconds));

    co_await WaitForSecondsOrStatus(time + secondsBetweenCoins, Skipped());
    // The counter's text is set only after the flights have ended, so that a late Add cannot
    // change the total. After a skip this replaces the sum of the coins launched so far.
    co_await CommonOperations::WaitCoroutines(std::move(flights));
    if (std::exchange(forceEnd, false))
        coinTable->SetText(total);
}

Routine CoinsFinishController::CollectCoin(Ref<SceneObject> coin, float time, bool changeScale,
                                           Ref<LocationMapInterfaceController> coinTable, int coinValue)
{
    const auto picture = coin->GetComponent<Image>();
    const auto frame = coin->GetComponent<RectTransform>();
    const Vec3 start = Owner().Child(0)->Position();
    const Vec2 startSize = image->GetComponent<RectTransform>()->size();
    const Vec2 size = frame->size();
    const Vec3 startScale = coin->LocalScale();
    // The coin is a child of this panel and takes on its scale. Dividing by that scale cancels it
    // by the end of the flight: under a panel at 2, a coin of 1 ends at 0.5.
    const Vec3 scale = changeScale ? Vec3(Vec2(startScale) / Vec2(Owner().LocalScale()), startScale.z) : startScale;
    const float alpha = picture->color.a;

    // The counter's position is asked for in each frame, so the coin follows a counter that moves.
    // Twice the ratio brings the coin to its own alpha halfway.
    const auto fly = [=](float ratio) {
        frame->SetSize(Lerp(startSize, size, ratio));
        coin->SetLocalScale(Lerp(startScale, scale, ratio));
        picture->color.a = Lerp(launchedCoinAlpha, alpha, 2.0f * ratio);
        coin->SetPosition(OnWayToCounter(start, coinTable->GetImagePosition(), ratio));
    };
    co_await CommonOperations::EachFrame(time, fly, Skipped());

    coinTable->Add(coinValue);
    BurstOnArrival(*coin);
    CoinArrived();
    Destroy(coin);
}

// Relies on the order of the template's children: the trail first, then two particle systems. They
// are handed to this panel before the coin is destroyed, so the effects can outlast it.
void CoinsFinishController::BurstOnArrival(const SceneObject& coin)
{
    constexpr int sparks = 5;
    coin.Child(0)->GetComponent<TrailRenderer>()->SetEnabled(false);
    coin.Child(1)->GetComponent<ParticleSystem>()->Emit(1);
    coin.Child(2)->GetComponent<ParticleSystem>()->Emit(sparks);
    // Loops over a copy, because moving a child to another parent changes the coin's own list.
    for (const auto& child : std::vector(coin.Children()))
        child->GetComponent<ParticleController>()->ActivateOrDisactivateAndConnectToParent(OwnerRef());
}

void CoinsFinishController::CoinArrived()
{
    // Only the first arrival plays the sound; the coins land too close together for one each.
    if (++arrivedCount == 1)
        SoundManager::instance()->PlayCoinRefill();
}

Routine CoinsFinishController::Disappear(float time)
{
    // The starting alpha is read when the routine is made, so a panel faded partly by departing
    // coins goes on from there. No skip condition is passed, so a tap does not shorten this fade.
    return CommonOperations::EachFrame(time, [this, from = image->color.a](float ratio) { SetAlpha(from * (1.0f - ratio)); });
}

}

template class engine::Registered<game::CoinsFinishController>;
