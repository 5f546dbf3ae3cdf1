/*
 * Feeds mouse and touch events into the input queue, steps the loop and checks what a game would
 * read in each step. Queued events change nothing until a step takes them up, and a press and its
 * release are never seen in the same step. The state is shared by the whole program, so each check
 * depends on the events and steps before it.
 */
#include "engine/input/Input.h"
#include "support/Support.h"

using namespace engine;

TEST(Input, AClickQuickerThanAStepIsStillAPressAndThenARelease)
{
    Input::QueueMouseMove({10, 20});
    Input::QueueMouseButton(MouseButton::Left, true);
    Input::QueueMouseMove({30, 40});
    Input::QueueMouseButton(MouseButton::Left, false);
    EXPECT_FALSE(Input::GetMouseButton());

    // This step stops short of the release and of the move before it, so the press is seen where
    // it happened, at (10, 20). The second step brings both.
    Loop::Step();
    EXPECT_TRUE(Input::GetMouseButtonDown() && Input::GetMouseButton() && !Input::GetMouseButtonUp());
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 20));
    Loop::Step();
    EXPECT_TRUE(!Input::GetMouseButtonDown() && !Input::GetMouseButton() && Input::GetMouseButtonUp());
    EXPECT_EQ(Input::mousePosition(), Vec2(30, 40));
    Loop::Step();
    EXPECT_FALSE(Input::GetMouseButtonUp());
}

TEST(Input, OnlyTheFirstFingerActsAsTheMouse)
{
    Input::QueueTouch(71, TouchPhase::Began, {10, 10});
    Input::QueueTouch(35, TouchPhase::Began, {500, 500});
    Input::QueueTouch(35, TouchPhase::Moved, {510, 500});
    Loop::Step(3);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Fingers are numbered anew from 0: the one queued as 35 reads as 1.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(10, 0));
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));

    Input::QueueTouch(71, TouchPhase::Ended, {10, 10});
    Loop::Step();
    // An ended touch stays in the list for one step, so that its end can be read, and is gone
    // after the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    Loop::Step();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST(Input, QuickClicksNearEachOtherCountUpAndTheRightButtonCountsApart)
{
    const auto click = [](MouseButton button, Vec2 where, int stepsAfter) {
        Input::QueueMouseMove(where);
        Input::QueueMouseButton(button, true);
        Input::QueueMouseButton(button, false);
        // One step for the press and one for the release.
        Loop::Step(2);
        const int count = Input::clickCount(button);
        Loop::Step(stepsAfter);
        return count;
    };
    EXPECT_EQ(click(MouseButton::Left, {100, 100}, 5), 1);
    EXPECT_EQ(click(MouseButton::Left, {110, 95}, 5), 2);
    EXPECT_EQ(click(MouseButton::Right, {110, 95}, 5), 1);
    // Still the same run for the left button: the right click in between neither ended it nor
    // added to it. The 30 steps of waiting come after this count is read, and so part it from the
    // next click.
    EXPECT_EQ(click(MouseButton::Left, {110, 95}, 30), 3);
    // Too late after the last release, or too far from it, a click starts a new run.
    EXPECT_EQ(click(MouseButton::Left, {110, 95}, 5), 1);
    EXPECT_EQ(click(MouseButton::Left, {400, 95}, 5), 1);

    // A finger's taps are the left button's clicks.
    for (int tap = 0; tap < 2; ++tap)
    {
        Input::QueueTouch(4, TouchPhase::Began, {400, 95});
        Input::QueueTouch(4, TouchPhase::Ended, {400, 95});
        Loop::Step(2);
    }
    // One click of the mouse at this place and two taps make three.
    EXPECT_EQ(Input::clickCount(), 3);
}
