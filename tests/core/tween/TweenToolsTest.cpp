/*
 * Runs tween coroutines, animator waits, curve players and animation graphs frame by frame, and
 * compares the values on the way and the number of frames taken. StartOnHost starts a routine on
 * an object of its own and FramesToEnd steps the loop until it finishes, so a test can destroy or
 * disable the animated target without touching the runner. The loop makes 60 frames a second,
 * which the expected counts are built on: 0.5 s is 30 frames.
 */
#include "support/Support.h"

#include "core/tween/AnimatorFunctions.h"
#include "core/tween/AnimatorStateNotificator.h"
#include "core/tween/ChangeParametersAnimation.h"
#include "core/tween/CommonOperations.h"
#include "core/tween/CurvesAnimationPlayer.h"
#include "core/tween/MoveAnimationController.h"
#include "core/tween/graph/AnimationGraph.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace game;

namespace
{

// Serves both as a runner for coroutines and as a receiver of animator events. An exit is stored
// as the negated number, so entering and leaving state 7 reads as 7, -7; a state numbered 0 could
// not be told apart.
class TweenHost final : public Component, public IAnimatorStateEventReceiver<int>
{
public:
    void OnAnimatorStateEnter(int state) override { states.push_back(state); }
    void OnAnimatorStateExit(int state) override { states.push_back(-state); }

    std::vector<int> states;
};

// Gives the template with these arguments a plain class name, which a controller's "behaviours"
// can then refer to.
class NumberedStateNotificator final : public AnimatorStateNotificator<IAnimatorStateEventReceiver<int>, int>
{
};

RoutineHandle StartOnHost(Routine routine)
{
    return SceneObject::Create("Host")->AddComponent<TweenHost>()->StartCoroutine(std::move(routine));
}

int FramesToEnd(const RoutineHandle& handle)
{
    // Counts the steps until the routine ends: 0 if it finished inside StartCoroutine, and 1000 if
    // it did not end within the limit, which keeps a stuck routine from hanging the run.
    int frames = 0;
    for (; handle.IsRunning() && frames < 1000; ++frames)
        Loop::Step();
    return frames;
}

}

// The class is named only in JSON text, so nothing in the code would instantiate its registration.
// The line stands outside the unnamed namespace because an explicit instantiation must be in a
// namespace that encloses the template.
template class engine::Registered<NumberedStateNotificator>;

TEST(CommonOperations, ShowsTheStartAtOnceAndEndsExactlyOnTheTarget)
{
    const auto object = SceneObject::Create("Gem");
    // Reversed, the run goes from 4 to 2, and the 4 is there before the first frame. 0.49 s is
    // 29.4 frames, so the 30th passes the end and must land exactly on 2.
    const auto reversed = StartOnHost(CommonOperations::Scaling(object, 2.0f, 4.0f, 0.49f, true, true));
    EXPECT_EQ(object->LocalScale().x, 4);
    EXPECT_EQ(FramesToEnd(reversed), 30);
    EXPECT_EQ(object->LocalScale().x, 2);

    EXPECT_FALSE(StartOnHost(CommonOperations::Scaling(object, 0.0f, 7.0f, 0)).IsRunning());
    EXPECT_EQ(object->LocalScale().x, 7);

    // The host survives, but its target does not. The routine has to notice that on the next frame
    // instead of running on for 5 s, or 300 frames.
    const auto orphan = StartOnHost(CommonOperations::Moving(object, Vec3(0), Vec3(1), 5));
    DestroyImmediate(object);
    EXPECT_EQ(FramesToEnd(orphan), 1);
}

TEST(CommonOperations, KeyframesPauseAndJumpToTheLastValueWhenStopped)
{
    const auto object = SceneObject::Create("Window");
    bool paused = false;
    bool stopped = false;
    // The callbacks hold the two flags by reference and are asked while the routine runs, so the
    // flags must outlive it.
    const auto run = StartOnHost(CommonOperations::Scaling(
        object, {Vec3(0), Vec3(6), Vec3(9)}, {1.0f, 1.0f}, false, false, 0, [&] { return paused; }, [&] { return stopped; }));
    Loop::Step(10);
    paused = true;
    Loop::Step(100);
    // Ten frames are 1/6 of the first second, and 6 * 1/6 = 1; the 100 paused frames add nothing.
    EXPECT_NEAR(object->LocalScale().x, 1, 0.001f);
    stopped = true;
    EXPECT_EQ(FramesToEnd(run), 1);
    EXPECT_EQ(object->LocalScale().x, 9);
}

TEST(CommonOperations, OnlyTheKeyframeFormTurnsTheLongWay)
{
    const auto shortWay = SceneObject::Create("Short");
    const auto longWay = SceneObject::Create("Long");
    // The empty handle in the middle counts as already finished and must not hold up the wait for
    // the other two.
    const auto both = StartOnHost(CommonOperations::WaitCoroutines(
        {StartOnHost(CommonOperations::Rotating(shortWay, 0.0f, 300.0f, 0.5f)), RoutineHandle(),
         StartOnHost(CommonOperations::Rotating(longWay, std::vector{0.0f, 300.0f}, std::vector{0.5f}))}));
    Loop::Step(15);
    // Halfway through, the short way has turned back by 30 of its 60 degrees, which reads as 330,
    // while the keyframe form has gone 150 of 300.
    EXPECT_NEAR(shortWay->LocalEuler().z, 330, 0.1f);
    EXPECT_NEAR(longWay->LocalEuler().z, 150, 0.1f);
    EXPECT_NEAR(FramesToEnd(both), 15, 1);
}

TEST(CommonOperations, AlphaLeavesADisabledSpriteAloneButNotADisabledImage)
{
    const auto sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    const auto image = SceneObject::Create("Image")->AddComponent<Image>();
    const auto group = SceneObject::Create("Group")->AddComponent<CanvasGroup>();
    image->color = {1, 0, 0, 1};
    for (const auto& target : std::vector<Ref<Component>>{sprite, image, group})
    {
        target->SetEnabled(false);
        FramesToEnd(StartOnHost(CommonOperations::ChangeAlpha(target, 1, 0.25f, 0.1f)));
    }
    EXPECT_EQ(sprite->color.a, 1);
    // Only the alpha moves; the red set before stays as it was.
    EXPECT_EQ(image->color, (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(group->alpha, 0.25f);
}

TEST(AnimatorFunctions, WaitsEndWithTheStateTheBudgetOrTheAnimator)
{
    const auto owl = Instantiate(support::LoadTemplate(R"({"components": {"Animator": {"controller": {
        "parameters": {"Lives": 2, "click": "trigger"},
        "states": {"Idle": {"clip": {"length": 9, "wrap": "Loop"}},
                   "Poke": {"clip": {"length": 0.5}, "next": "Idle", "behaviours": [{"class": "NumberedStateNotificator", "state": 7}]},
                   "Hit": {"clip": {"length": 1}}},
        "transitions": [{"to": "Poke", "when": "click"}, {"to": "Hit", "when": "Lives == 1", "fade": 0.2}]}}}})"));
    const auto animator = owl->GetComponent<Animator>();
    const auto receiver = owl->AddComponent<TweenHost>();
    using namespace AnimatorFunctions;

    // One frame for the trigger to be taken up and 30 for the 0.5 s clip make 31. The last
    // argument is a time limit in seconds.
    EXPECT_NEAR(FramesToEnd(StartOnHost(SetTriggerAndWaitForNextStateEnd(animator, "click", 10))), 31, 1);
    EXPECT_THAT(receiver->states, testing::ElementsAre(7, -7));
    EXPECT_NEAR(FramesToEnd(StartOnHost(SetIntegerAndWaitForNextStateEnd(animator, "Lives", 1, 10))), 61, 1);
    EXPECT_TRUE(IsStateEnd(animator, "Hit"));
    EXPECT_FALSE(IsStateEnd(animator, "Idle"));
    // The animator has no such trigger, so no state will follow, and the wait gives up at once
    // rather than using its 10 s.
    EXPECT_EQ(FramesToEnd(StartOnHost(SetTriggerAndWaitForEnd(animator, "unheard", 10))), 1);
    // No transition asks for Lives at 5, so only the limit of 2 s, 120 frames, ends this wait.
    EXPECT_NEAR(FramesToEnd(StartOnHost(SetIntegerAndWaitForNextStateEnd(animator, "Lives", 5, 2))), 120, 2);

    const auto endless = StartOnHost(SetIntegerAndWaitForEnd(animator, "Lives", 6, 10, true));
    Loop::Step(5);
    DestroyImmediate(owl);
    EXPECT_EQ(FramesToEnd(endless), 1);
}

TEST(ChangeParametersAnimation, StartsFromThePresentValueAndKeepsWhatIsIgnored)
{
    const auto panel = Instantiate(
        support::LoadTemplate(R"({"scale": 2, "components": {"RectTransform": {}, "Image": {}, "CanvasGroup": {}}})"));
    // The origin lets "." resolve to the panel. The scale starts from the present 2 because of
    // isUseStartValue, and with Y ignored only the other axes move.
    auto animation = Data::Parse(R"({"parameters": [
        {"target": ".", "type": "Scale", "ignore": "Y", "isUseStartValue": true, "targetValueVector": 4},
        {"target": ".", "type": "PositionY", "targetValueFloat": 80},
        {"target": ".", "type": "Alpha", "startValueFloat": 1}]})",
                                 "test")
                         .WithOrigin(panel.Get())
                         .As<ChangeParametersAnimation>();

    animation.Play(panel->GetComponent<Image>());
    Loop::Step(15);
    // After 15 frames every value is halfway: 2 to 4 gives 3, 0 to 80 gives 40, and alpha from 1
    // to the default 0 gives 0.5.
    EXPECT_NEAR(panel->LocalScale().x, 3, 0.01f);
    EXPECT_EQ(panel->LocalScale().y, 2);
    EXPECT_NEAR(panel->GetComponent<RectTransform>()->anchoredPosition().y, 40, 0.01f);
    EXPECT_NEAR(panel->GetComponent<CanvasGroup>()->alpha, 0.5f, 0.01f);
    // With a CanvasGroup present the fade goes to the group, and the image keeps its own alpha.
    EXPECT_EQ(panel->GetComponent<Image>()->color.a, 1);
    animation.ReturnStart();
    EXPECT_EQ(panel->LocalScale().x, 2);
}

TEST(CurvesAnimationPlayer, WobblesRoundTheRestPoseEvenWhenRestarted)
{
    const auto hop = support::OpenPack("map", {{"Hop.settings.json", R"({"class": "TransformCurvesContainer",
        "position": {"x": [[0, 0], [0.5, 3]]}, "scale": {"x": [[0, 1], [0.2, 2]]}})"}})
                         ->Load<TransformCurvesContainer>("Hop");
    const auto bush = SceneObject::Create("Bush");
    const auto player = bush->AddComponent<CurvesAnimationPlayer>();
    bush->SetPosition({10, 0, 0});
    Loop::Step();
    // The second run starts while the bush is still displaced. It must reach 12 again, not 14, so
    // offsets count from the rest pose and not from the present position.
    for (int run = 0; run < 2; ++run)
    {
        player->Play(hop);
        // The first of the 21 frames shows time 0, so 20 frames or 1/3 s have passed: 3 * (1/3) /
        // 0.5 = 2, added to 10. The scale curve ended at 0.2 s and holds its 2, and although only
        // x has keys, y follows it.
        Loop::Step(21);
        EXPECT_NEAR(bush->Position().x, 12, 0.001f);
        EXPECT_EQ(bush->LocalScale().y, 2);
    }
    Loop::Step(15);
    EXPECT_EQ(bush->Position(), Vec3(10, 0, 0));
    EXPECT_EQ(bush->LocalScale(), Vec3(1));
}

TEST(MoveAnimationController, BowsToTheLeftWhileItShrinksAndFades)
{
    const auto icon = Instantiate(
        support::LoadTemplate(R"({"components": {"RectTransform": {"size": 80}, "Image": {}, "MoveAnimationController": {}}})"));
    StartOnHost(icon->GetComponent<MoveAnimationController>()->MoveToPosition({100, 0, 0}, true));
    Loop::Step(30);
    // Halfway to x = 100 the icon is 1.5 above the straight line, which is to the left when
    // heading along x. By then the size has dropped from 80 to 60.
    EXPECT_LT(glm::distance(icon->GetComponent<RectTransform>()->anchoredPosition(), Vec2(50, 1.5f)), 0.01f);
    EXPECT_NEAR(icon->GetComponent<RectTransform>()->size().x, 60, 0.01f);
    EXPECT_NEAR(icon->GetComponent<Image>()->color.a, 0.575f, 0.001f);
}

TEST(AnimationGraph, LoadsAndEvaluatesItsNodesButRefusesACircle)
{
    const auto pack = support::OpenPack(
        "graphs",
        {{"Wave.motion.json", R"({"nodes": {"clock": {"class": "TimeNode"},
        "wrapped": {"class": "ClampNode", "method": "REPEAT", "inputs": {"value": "clock.time", "min": 2, "max": 5}},
        "bounced": {"class": "ClampNode", "method": "PING_PONG", "inputs": {"value": "clock.time", "min": 2, "max": 5}},
        "scaled": {"class": "RemapNode", "inputs": {"value": "clock.time", "oldMax": 4, "newMax": 100}},
        "point": {"class": "CombineNode", "inputs": {"x": "wrapped", "y": "bounced", "z": "scaled"}},
        "result": {"class": "OutputNode", "inputs": {"pos": "point"}}}})"},
         {"Knot.motion.json",
          R"({"nodes": {"a": {"class": "MathNode", "inputs": {"a": "b"}}, "b": {"class": "MathNode", "inputs": {"b": "a"}}}})"}});
    const auto graph = pack->Load<NodeAnimationGenerator::AnimationGraph>("Wave");
    // The range 2 to 5 is 3 wide. Time 6 is 4 past the start: repeating gives 2 + 1 = 3, and
    // bouncing turns at 5 and comes back to 4. The remap would give 150 but stops at 100. Time -2
    // shows that both forms also wrap below the range, to 4, while the remap stops at 0.
    for (const auto& [time, position] : {std::pair(6.0f, Vec3(3, 4, 100)), std::pair(-2.0f, Vec3(4, 4, 0))})
    {
        graph->currentTime = time;
        EXPECT_EQ(std::get<Vec3>(graph->nodes.at("result")->GetValue("")), position);
    }
    // Nodes a and b of Knot feed each other. Exactly one message is expected, so Wave must pass
    // the check without any.
    EXPECT_THAT(pack->Check(), testing::ElementsAre(testing::HasSubstr("circle")));
}
