/*
 * Gathers input events in a queue and applies them step by step to one shared state, which the
 * getters read. The Queue functions only store closures; BeginStep, run in the loop's input stage,
 * clears what belongs to the last step and then applies events up to the first that ends the step.
 * Touches also drive the mouse: the finger that lands when no other is listed moves it and holds
 * its left button. Times are counted in steps, not seconds.
 */
#include "engine/input/Input.h"

#include "engine/scene/Loop.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>

namespace engine
{
namespace
{

constexpr int stepsBetweenTaps = 20;
constexpr float pixelsBetweenTaps = 60.0f;

struct ButtonState
{
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    bool repeated = false;

    // The flags gather with |= until BeginStep clears them. A press while held sets only
    // `repeated`, so a key's repeat is not taken for a new press.
    void Set(bool down)
    {
        wentDown |= down && !held;
        wentUp |= !down && held;
        repeated |= down;
        held = down;
    }
    // Keeps `held` and sets the other flags back to false.
    void BeginStep() { *this = {.held = held}; }
};

/// Quick presses in a row, near each other: double clicks and more.
struct ClickRun
{
    int count = 0;
    // One step further back than a run allows: at step 0 the gap is 21, over 20, so the first
    // press counts as 1.
    long long releasedAt = -stepsBetweenTaps - 1;
    glm::vec2 releasedWhere{};
};

struct QueuedEvent
{
    std::function<void()> apply;
    // Set for presses and releases, so that BeginStep takes no further event in the same step.
    bool endsStep = false;
};

struct InputState
{
    std::deque<QueuedEvent> queue;
    long long step = 0;

    glm::vec2 mouse{-1.0f, -1.0f};
    glm::vec2 scroll{};
    std::array<ButtonState, 3> buttons;
    std::array<ClickRun, 3> clicks;
    std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> keys;
    std::string typed;
    bool textWanted = false;

    std::vector<Touch> touches;
    std::map<long long, int> fingerOfDevice;
    std::optional<int> mouseFinger;
    Touch lastTap{.tapCount = 0};
    long long lastTapStep = 0;
} input;

const Subscription inputPhase = Loop::On(Loop::Stage::Input).Subscribe(Input::BeginStep);

ButtonState& StateOf(MouseButton button)
{
    return input.buttons.at(static_cast<size_t>(button));
}

/// Presses or releases a button where the mouse is, counting the clicks of a run.
void SetButton(MouseButton button, bool down)
{
    ButtonState& state = StateOf(button);
    ClickRun& run = input.clicks.at(static_cast<size_t>(button));
    // A press while the button is held changes no count. After a release at step 100, a press at
    // 120 goes on with the run and one at 121 starts again at 1; the place is measured from the
    // release, so the mouse position must be set before this call.
    if (down && !state.held)
    {
        const bool continues =
            input.step - run.releasedAt <= stepsBetweenTaps && glm::distance(input.mouse, run.releasedWhere) <= pixelsBetweenTaps;
        run.count = continues ? run.count + 1 : 1;
    }
    else if (!down && state.held)
    {
        run.releasedAt = input.step;
        run.releasedWhere = input.mouse;
    }
    state.Set(down);
}

ButtonState& StateOf(KeyCode key)
{
    return input.keys.at(static_cast<size_t>(key));
}

bool IsLifted(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

auto FindFinger(int fingerId)
{
    return std::ranges::find(input.touches, fingerId, &Touch::fingerId);
}

void BeginTouch(long long device, glm::vec2 position)
{
    Touch touch{.position = position};
    // Takes the lowest id not listed: with 0 lifted and gone and 1 still down, the next finger is
    // 0 again.
    while (FindFinger(touch.fingerId) != input.touches.end())
        ++touch.fingerId;
    // Before the first tap `lastTap` has a count of 0, so a touch that happens to match it still
    // gets 1.
    if (input.step - input.lastTapStep <= stepsBetweenTaps &&
        glm::distance(position, input.lastTap.position) <= pixelsBetweenTaps)
        touch.tapCount = input.lastTap.tapCount + 1;

    // Only a finger that lands on an empty list becomes the mouse. When that finger lifts while
    // others stay, none of them takes over.
    if (input.touches.empty())
    {
        input.mouseFinger = touch.fingerId;
        input.mouse = position;
        SetButton(MouseButton::Left, true);
    }
    input.fingerOfDevice[device] = touch.fingerId;
    input.touches.push_back(touch);
}

void ContinueTouch(long long device, TouchPhase phase, glm::vec2 position)
{
    // A device is in the map only while its touch is listed, so the search finds it.
    Touch& touch = *FindFinger(input.fingerOfDevice.at(device));
    // Adds up, since one step may take several moves: 3 and then 4 pixels to the right make a
    // delta of 7.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    touch.phase = IsLifted(phase) ? phase : TouchPhase::Moved;

    const bool isMouse = input.mouseFinger == touch.fingerId;
    if (isMouse)
        input.mouse = position;
    if (!IsLifted(phase))
        return;

    // The device is forgotten at once, but the touch stays listed until the next BeginStep, so
    // that its end can be seen.
    input.fingerOfDevice.erase(device);
    input.lastTap = touch;
    input.lastTapStep = input.step;
    if (isMouse)
    {
        input.mouseFinger.reset();
        SetButton(MouseButton::Left, false);
    }
}

}

glm::vec2 Input::mousePosition()
{
    return input.mouse;
}

glm::vec2 Input::mouseScrollDelta()
{
    return input.scroll;
}

bool Input::GetMouseButton(MouseButton button)
{
    return StateOf(button).held;
}

bool Input::GetMouseButtonDown(MouseButton button)
{
    return StateOf(button).wentDown;
}

bool Input::GetMouseButtonUp(MouseButton button)
{
    return StateOf(button).wentUp;
}

int Input::clickCount(MouseButton button)
{
    // Stays after the release until the next press; 0 before the first one.
    return input.clicks.at(static_cast<size_t>(button)).count;
}

const std::vector<Touch>& Input::touches()
{
    return input.touches;
}

int Input::touchCount()
{
    return static_cast<int>(input.touches.size());
}

const Touch& Input::GetTouch(int index)
{
    // An index out of range throws; a negative one becomes huge in the cast and throws too.
    return input.touches.at(static_cast<size_t>(index));
}

bool Input::GetKey(KeyCode key)
{
    return StateOf(key).held;
}

bool Input::GetKeyDown(KeyCode key)
{
    return StateOf(key).wentDown;
}

bool Input::GetKeyUp(KeyCode key)
{
    return StateOf(key).wentUp;
}

bool Input::GetKeyRepeated(KeyCode key)
{
    return StateOf(key).repeated;
}

const std::string& Input::inputString()
{
    return input.typed;
}

bool Input::isTextWanted()
{
    return input.textWanted;
}

void Input::SetTextWanted(bool wanted)
{
    input.textWanted = wanted;
}

void Input::QueueMouseMove(glm::vec2 position)
{
    input.queue.push_back({[position] { input.mouse = position; }});
}

void Input::QueueMouseButton(MouseButton button, bool down)
{
    input.queue.push_back({[button, down] { SetButton(button, down); }, true});
}

void Input::QueueScroll(glm::vec2 notches)
{
    input.queue.push_back({[notches] { input.scroll += notches; }});
}

void Input::QueueTouch(long long device, TouchPhase phase, glm::vec2 position)
{
    // The choice is made when the event is applied, as earlier events in the queue may add or
    // remove the device. A move or lift of an unknown device is dropped, and a second Began of a
    // known one counts as a move.
    const auto apply = [device, phase, position] {
        if (input.fingerOfDevice.contains(device))
            ContinueTouch(device, phase, position);
        else if (phase == TouchPhase::Began)
            BeginTouch(device, position);
    };
    input.queue.push_back({apply, phase == TouchPhase::Began || IsLifted(phase)});
}

void Input::QueueKey(KeyCode key, bool down)
{
    // Key None is dropped here, so its slot never reads as held.
    if (key != KeyCode::None)
        input.queue.push_back({[key, down] { StateOf(key).Set(down); }, true});
}

void Input::QueueText(std::string text)
{
    input.queue.push_back({[text = std::move(text)] { input.typed += text; }});
}

bool Input::hasQueuedEvents()
{
    return !input.queue.empty();
}

void Input::BeginStep()
{
    ++input.step;
    input.scroll = {};
    input.typed.clear();
    std::ranges::for_each(input.buttons, &ButtonState::BeginStep);
    std::ranges::for_each(input.keys, &ButtonState::BeginStep);
    // Lifted touches go before the new events are applied, which frees their ids and lets the next
    // finger become the mouse if the list is empty.
    std::erase_if(input.touches, [](const Touch& touch) { return IsLifted(touch.phase); });
    for (Touch& touch : input.touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }

    // For a queued press, move and release, this step takes the press and the next one the move
    // and the release. Events left over wait for later steps.
    while (!input.queue.empty())
    {
        // Moved out before the pop, which destroys the front element.
        const QueuedEvent event = std::move(input.queue.front());
        input.queue.pop_front();
        event.apply();
        if (event.endsStep)
            break;
    }
}

}
