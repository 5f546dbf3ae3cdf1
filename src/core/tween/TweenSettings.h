#pragma once

#include "core/Game.h"
#include "engine/animation/Tween.h"

namespace game
{

/// The length and ease of one tween, as content sets them.
struct TweenSettings
{
    static void Describe(Description<TweenSettings>& d);

    /// Gives the tween the curve, when one is to be used, and otherwise the ease.
    Tween ApplyEase(const Tween& tween) const
    {
        return useCurve && !curve.empty() ? tween.SetEase(curve) : tween.SetEase(easing);
    }

    float duration = 0;
    Ease easing = Tween::defaultEase;
    bool useCurve = false;
    AnimationCurve curve;
};

/// The models for which move animations are generated.
class MoveAnimationGeneratorSetting final : public SettingsAsset
{
public:
    struct ModelSettings
    {
        static void Describe(Description<ModelSettings>& d);

        std::string name;
        std::string path;
        float timeStep = 0;
    };

    static void Describe(Description<MoveAnimationGeneratorSetting>& d);

    std::vector<std::string> GetNames() const;

    std::vector<ModelSettings> characters;
};

}
