#pragma once

#include "board/files/LevelType.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

/// The overlay whose tap skips the ending of a won level.
class SkipLevelEndCanvasController final : public CustomSceneBehaviour
{
public:
    /// The story's levels up to this one always show their whole ending.
    static constexpr int levelAvailableFrom = 6;

    static bool CanBeAppeared(LevelType levelType, int level);

    void Launch(std::function<void()> action);
    TrackedCoroutine Appear();
    TrackedCoroutine Disappear();
    /// Leaves it invisible and deaf.
    void Disactive();
    bool CanHandleTouches() const { return isActive; }
    void OnClick();

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void OnPointerDown();
    void OnPointerUp();
    void StopFading();
    Ref<CanvasGroup> GetOrCreateCanvasGroup();
    Routine Fading(bool toVisible);
    Routine Click();

    bool isVisible = false;
    bool isActive = true;
    std::function<void()> touchAction;
    TrackedCoroutine fadingCoroutine;
    /// Where on the screen the press began, while it is held.
    std::optional<Vec2> lastTouchPosition;
};

}
