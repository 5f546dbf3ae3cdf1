/*
 * Keeps and shows the coins that a level pays, and animates the bar into view. The total is worked
 * out on demand from the configured base and the bonus gathered by AddCoin, so the text has to be
 * rewritten through UpdateText after a change. Effects are copies of the two prefabs, placed at
 * the coin image and removed on a timer.
 */
#include "level/hud/CoinBarController.h"

#include "board/files/LevelConfig.h"
#include "boot/loading/NavigationController.h"
#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

namespace game
{

void CoinBarController::Describe(Description<CoinBarController>& d)
{
    d.Field("addEffectPref", &CoinBarController::addEffectPref);
    d.Field("startEffectPref", &CoinBarController::startEffectPref);
    d.Field("group", &CoinBarController::group);
    d.Field("image", &CoinBarController::image);
    d.Field("text", &CoinBarController::text);
}

int CoinBarController::initialCount()
{
    const auto& config = LevelConfig::instance();
    // Every difficulty other than Hard gets the normal reward.
    return NavigationController::lastDifficulty == LevelDifficulty::Hard ? config->HardLevelCoins : config->NormalLevelCoins;
}

Vec3 CoinBarController::imagePosition() const
{
    return image->Owner().Position();
}

void CoinBarController::AddCoin(int coins)
{
    bonus += coins;
    UpdateText();
    // An interrupted level still gains the coins and the new text, but no effect. Without a status
    // object the effect is shown.
    if (const auto status = SceneController::Status(); !status || !status->isInterrupted())
        ShowEffect(addEffectPref);
}

void CoinBarController::UpdateText()
{
    text->text = std::to_string(count());
}

Ref<SceneObject> CoinBarController::ShowEffect(const Ref<SceneObject>& effect) const
{
    constexpr float effectSeconds = 1.0f;
    const auto copy = Instantiate(effect, imagePosition() - Vec3(0.0f, 0.0f, 1.0f), FromEuler(Vec3(0.0f)));
    // Removal is scheduled at once, so a caller may drop the result, as AddCoin does. Unhide keeps
    // it and tests it before each use.
    Destroy(copy, effectSeconds);
    return copy;
}

Routine CoinBarController::Unhide()
{
    struct Segment
    {
        float seconds;
        float scale;
        float alpha;
    };
    // The bar overshoots to 1.2 in 0.3 seconds and settles at 1.0 in another 0.2. Halfway through
    // the first segment, at 0.15 seconds, the scale is 0.6 and the alpha 0.45.
    static constexpr Segment segments[] = {{0.3f, 1.2f, 0.9f}, {0.2f, 1.0f, 1.0f}};

    UpdateText();
    const Ref<SceneObject> effect = ShowEffect(startEffectPref);
    // Zero-initialised, so the first segment grows from nothing.
    Segment from{};
    for (const Segment& to : segments)
    {
        for (float time = 0.0f; time < to.seconds; time += Time::Delta())
        {
            Owner().SetLocalScale(Vec3(Lerp(from.scale, to.scale, time / to.seconds)));
            group->alpha = Lerp(from.alpha, to.alpha, time / to.seconds);
            if (effect)
                effect->SetLocalScale(Owner().LocalScale());
            co_await NextFrame();
        }
        from = to;
    }
    // The loops stop without drawing the end of a segment, so the final values are set exactly
    // here.
    Owner().SetLocalScale(Vec3(1.0f));
    group->alpha = 1.0f;
}

} // namespace game

template class engine::Registered<game::CoinBarController>;
