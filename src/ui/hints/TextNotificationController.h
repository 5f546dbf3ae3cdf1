/*
 * Offers a shared notifier, reached through instance(), that shows one line at a time. Callers
 * pass ready text or a localization tag; position and direction have defaults, and the private
 * helpers turn them into the two ends of the plate's path.
 */
#pragma once

#include "core/frame/UniqueAutoDestroyedSceneBehaviour.h"

namespace game
{

/// A line of text that rises into view and fades. A new one cuts off the last.
class TextNotificationController final : public UniqueAutoDestroyedSceneBehaviour
{
public:
    enum class TextNotificationPosition
    {
        Center
    };

    enum class TextNotificationStartDirection
    {
        Up
    };

    static void Describe(Description<TextNotificationController>& d);
    static Ref<TextNotificationController> instance();

    void ShowNotification(const std::string& text, TextNotificationPosition position = TextNotificationPosition::Center,
                          TextNotificationStartDirection startDirection = TextNotificationStartDirection::Up);
    void ShowNotificationLocalized(const std::string& localizationTag,
                                   TextNotificationPosition position = TextNotificationPosition::Center,
                                   TextNotificationStartDirection startDirection = TextNotificationStartDirection::Up);

private:
    // Judges this object against the same `current` that instance() works with.
    bool conditionForDestroying() const override { return IsThisImplementationExtra(current); }
    static Vec2 GetTargetAnchoredPosition(TextNotificationPosition position);
    Vec2 GetStartAnchoredPosition(TextNotificationPosition position, TextNotificationStartDirection startDirection) const;
    Routine StartNotification(Vec2 start, Vec2 target);

    // Shared by all objects of the class, unlike the fields below, which Describe binds for each
    // one.
    static inline Ref<TextNotificationController> current;
    Ref<Text> Label;
    /// The label with its plate: this is what moves and fades.
    Ref<CanvasGroup> LabelCanvasGroup;
    // The durations stay zero unless the described data sets them.
    float MovingDuration = 0.0f;
    float FadingInDuration = 0.0f;
    float FadingOutDuration = 0.0f;
};

}
