#pragma once

#include "core/Game.h"
#include "engine/animation/Tween.h"

namespace engine
{
class Graphic;
}

namespace game
{

/// A big word of praise whose letters, its children, bounce in one after another. The word then rises, and they pulse once more.
class GreatTextController final : public Component
{
public:
    static void Describe(Description<GreatTextController>& d);
    /// The word in the player's language; none when there is no such template.
    static Ref<GreatTextController> CreateGreatText(const Ref<SceneObject>& parent) { return Create("GreatText_", parent); }
    static Ref<GreatTextController> CreateRewardText(const Ref<SceneObject>& parent) { return Create("RewardText_", parent); }

    void OnWake() override;

    RoutineHandle StartAppear(float timeAppear, float timeWait, float timeRising);
    /// Each letter plays its clip "TextCharAppear" instead.
    RoutineHandle StartAppearByAnimation();
    void AppearInstantly();
    /// From here on, everything that the word does ends at once.
    void ForceFinishAppear();
    /// From the start of the first letter to a step past the last one's.
    float GetCorrectTime() const { return lettersStartDelay * static_cast<float>(letters.size()); }
    Routine Disappear(float time);

private:
    static Ref<GreatTextController> Create(const std::string& prefix, const Ref<SceneObject>& parent);

    /// Fixes the letters where the word's layout group has set them.
    void SetLetters();
    Routine Appear(float timeAppear, float timeWait, float timeRising);
    Routine AppearLetter(float time, float startDelay, Ref<Graphic> letter);
    Routine WaitLetter(float time, float startDelay, Ref<Graphic> letter);
    void StartRising(float time);
    Routine AppearByAnimation();
    Wait Pause(float seconds) const;
    std::function<bool()> Skipped() const;

    float delayBetweenChars = 0.1f;
    float lettersStartDelay = 0.1f;
    Ease risingEasing = Ease::InOutBack;

    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<Graphic>> letters;
    Vec2 selfTargetAnchoredPosition{0.0f};
    Tween risingTween;
    bool forceEnd = false;
};

}
