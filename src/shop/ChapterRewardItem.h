#pragma once

#include "core/Game.h"

namespace game
{
enum class Boosters;

/// One reward in a row of them: its picture and its amount.
class ChapterRewardItem final : public Component
{
public:
    static void Describe(Description<ChapterRewardItem>& d);
    void OnWake() override;

    /// The kind's picture, and its amount as the kind counts it: coins with their thousands apart, lives as a time.
    void SetBonusImage(Boosters kind, float value);
    /// Fades the amount out, replacing a fade in progress.
    RoutineHandle FadeOutText();
    void StopFadeOutText();
    /// The amount in its own colour again, and the picture shown.
    void RestoreDefaultAppearance();
    const Ref<Image>& GetImageBonus() const { return imageBonus; }
    const Ref<Text>& GetTextBonus() const { return textLabel; }

    Ref<Image> imageBonus;
    Ref<Text> textLabel;
    /// The amount's colour as the item was made.
    Color defaultTextColor = Color::White();

private:
    RoutineHandle fadeOutCoroutine;
};

}
