#pragma once

#include "engine/input/KeyCode.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine
{

enum class MouseButton
{
    Left,
    Right,
    Middle
};

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

/// A finger on the screen; it is listed for the last time in the step in which it ends.
struct Touch
{
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{};
    glm::vec2 deltaPosition{};
    int tapCount = 1;
};

/// Mouse, touches, keys and typed text as they stand in this step.
/// Positions are screen pixels from the bottom left. The first finger also acts as the mouse and its left button.
class Input
{
public:
    static glm::vec2 mousePosition();
    /// Notches of the wheel in this step; y is positive away from the player.
    static glm::vec2 mouseScrollDelta();
    static bool GetMouseButton(MouseButton button = MouseButton::Left);
    static bool GetMouseButtonDown(MouseButton button = MouseButton::Left);
    static bool GetMouseButtonUp(MouseButton button = MouseButton::Left);
    /// The clicks in a row of the button's latest press, that one included: 2 for a double click. A press counts on
    /// when it comes soon after the last release and near it, as a touch's taps do.
    static int clickCount(MouseButton button = MouseButton::Left);

    static const std::vector<Touch>& touches();
    static int touchCount();
    static const Touch& GetTouch(int index);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// The key went down in this step, or the keyboard repeated it.
    static bool GetKeyRepeated(KeyCode key);
    /// The text typed in this step, in UTF-8.
    static const std::string& inputString();

    /// True while a text field has the keyboard, so that the window can bring up an on-screen one.
    static bool isTextWanted();
    static void SetTextWanted(bool wanted);

    /// Events wait in order until a step's input phase. A step takes at most one press or release, so that the
    /// quickest click is still seen as a press in one step and a release in a later one, each at its own place.
    static void QueueMouseMove(glm::vec2 position);
    static void QueueMouseButton(MouseButton button, bool down);
    static void QueueScroll(glm::vec2 notches);
    /// `device` is any number that tells this finger from the others; finger ids count from 0.
    static void QueueTouch(long long device, TouchPhase phase, glm::vec2 position);
    /// A second press without a release is the keyboard's repeat.
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(std::string text);
    static bool hasQueuedEvents();

    /// The input phase: forgets the last step's presses and releases, and takes what is queued.
    static void BeginStep();
};

}
