#pragma once

#include "core/Game.h"

namespace game
{

/// Takes the goals' place in the panel of a won level, and counts the coins that the level pays.
class CoinBarController final : public Component
{
public:
    static void Describe(Description<CoinBarController>& d);

    /// The level's base reward.
    static int initialCount();
    int count() const { return initialCount() + bonus; }
    /// Where flying coins land.
    Vec3 imagePosition() const;

    void AddCoin(int coins);
    Routine Unhide();

protected:
    void OnStart() override { UpdateText(); }

private:
    void UpdateText();
    Ref<SceneObject> ShowEffect(const Ref<SceneObject>& effect) const;

    Ref<SceneObject> addEffectPref;
    Ref<SceneObject> startEffectPref;
    Ref<CanvasGroup> group;
    Ref<Image> image;
    Ref<Text> text;
    int bonus = 0;
};

} // namespace game
