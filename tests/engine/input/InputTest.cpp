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
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(10, 0));
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));

    Input::QueueTouch(71, TouchPhase::Ended, {10, 10});
    Loop::Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    Loop::Step();
    EXPECT_EQ(Input::touchCount(), 1);
}
