/*
 * Checks the animation classes against poses worked out by hand. Most tests spawn one small figure
 * from a template, drive it by Animation, Animator or Skeleton, step the loop a counted number of
 * times and read the height of its Body. The loop runs 60 steps to a second at normal time scale,
 * so step counts translate directly into clip time. Tween is tested on a bare object, and the
 * wording of load errors through a pack that is checked without being played.
 */
#include "support/Support.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/base/Fault.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Time.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// Body starts at height 1, which is the base that relative tracks add to in the tests below. The
// particles live 100 seconds, so those sent out by events are still there to be counted.
std::string FigureWith(const std::string& component)
{
    return R"({"components": {)" + component +
           R"(}, "children": {"Body": {"position": [0, 1], "components": {"SpriteRenderer": {}},
        "children": {"Sparks": {"components": {"ParticleSystem": {"lifetime": 100}}}}}}})";
}

Ref<SceneObject> SpawnFigure(const std::string& component)
{
    return Instantiate(support::LoadTemplate(FigureWith(component)));
}

float BodyHeight(const Ref<SceneObject>& figure)
{
    return figure->Find("Body")->LocalPosition().y;
}

}

TEST(Animation, DrivesPoseAndFieldsAndEndsOnItsLastFrame)
{
    const auto figure = SpawnFigure(R"("Animation": {"playAutomatically": true, "clip": {"length": 0.5, "tracks": {
        "scale": [1, 3], "Body:alpha": [[0, 0], [0.5, 1, "InQuad"]], "Body:sortingOrder": [4, 9], "Sparks:active": [true, false]}}})");
    const auto body = figure->GetComponentInChildren<SpriteRenderer>();

    // Fifteen steps are half of the 0.5 s clip. The scale is midway between 1 and 3, the InQuad
    // alpha is 0.5 squared, 0.25, and the sorting order holds its first key, since it does not
    // blend.
    Loop::Step(15);
    EXPECT_NEAR(figure->LocalScale().y, 2, 0.001f);
    EXPECT_NEAR(body->color.a, 0.25f, 0.001f);
    EXPECT_EQ(body->sortingOrder, 4);
    // Step 29 is the last before the end: the clip still plays, and the switch of Sparks must not
    // come early.
    Loop::Step(14);
    EXPECT_TRUE(figure->GetComponent<Animation>()->IsPlaying());
    EXPECT_TRUE(figure->Find("Body/Sparks")->ActiveSelf());
    Loop::Step();
    EXPECT_FALSE(figure->GetComponent<Animation>()->IsPlaying());
    // The last frame is applied in full before the clip stops. A single number scales x and y and
    // leaves z at 1.
    EXPECT_EQ(figure->LocalScale(), Vec3(3, 3, 1));
    EXPECT_EQ(body->color, Color::White());
    EXPECT_EQ(body->sortingOrder, 9);
    EXPECT_FALSE(figure->Find("Body/Sparks")->ActiveSelf());
}

TEST(Animation, EveryEventIsSentOncePerPassHoweverLongTheStep)
{
    const auto figure = SpawnFigure(R"("Animation": {"playAutomatically": true, "clip": {"wrap": "Loop",
        "events": [[0, "Sparks:Emit", 1], [0.1, "Sparks:Emit", 2], [0.25, "Sparks:Emit", 4]]}})");
    // At this scale one step lasts 48/60, or 0.8 s. The clip gives no length, and its last event
    // makes it 0.25 s, so the step covers three whole passes and 0.05 s of a fourth.
    Time::SetScale(48);
    Loop::Step();
    // Each whole pass emits 1 + 2 + 4 = 7 particles, and the fourth has reached only its event at
    // 0, which adds 1: 22 in all.
    EXPECT_EQ(figure->GetComponentInChildren<ParticleSystem>()->particleCount(), 3 * 7 + 1);
}

TEST(Animation, APaceMovesAnAnimationOrAParticleSystemOnItsStepsOnlyAndByTheirTimeTogether)
{
    // Beside a twin of no pace, the body rises a unit a second; the particle flies two, from its paced step of birth.
    const auto spawn = [](const std::string& pace) {
        return Instantiate(
            support::LoadTemplate(R"({"components": {"Animation": {"playAutomatically": true, )" + pace +
                                  R"("clip": {"length": 10, "tracks": {"Body:y": [0, 10]}}}},
            "children": {"Body": {"children": {"Sparks": {"components": {"ParticleSystem": {)" +
                                  pace + R"("bursts": [[0, 1]], "lifetime": 9, "speed": 2, "direction": 0, "spread": 0}}}}}}})"));
    };
    const auto every = spawn("");
    const auto third = spawn(R"("pace": 3, )");
    const auto flown = [](const Ref<SceneObject>& figure) {
        const auto& particles = figure->GetComponentInChildren<ParticleSystem>()->particles;
        // Stands for a particle that is not born yet, a value that no flight along positive x can
        // give.
        return particles.empty() ? -1.0f : particles.front().position.x;
    };
    // Three steps in a row include one multiple of three, so the paced particle is born before its
    // flight is measured.
    Loop::Step(3);
    int moves = 0;
    for (int step = 0; step < 12; ++step)
    {
        const float risen = BodyHeight(third);
        const float flew = flown(third);
        Loop::Step();
        // Between its own steps a paced figure must not move at all, so these comparisons are
        // exact.
        if (Time::Step() % 3 != 0)
        {
            EXPECT_EQ(BodyHeight(third), risen) << step;
            EXPECT_EQ(flown(third), flew) << step;
            continue;
        }
        ++moves;
        EXPECT_NEAR(BodyHeight(third), BodyHeight(every), 1e-4f) << step;
        // A paced step makes up for the two left out: three steps at 2 units a second are 3 * 2 /
        // 60, or 0.1 units.
        EXPECT_NEAR(flown(third) - flew, 3 * 2.0f / Time::stepsPerSecond, 1e-4f) << step;
    }
    EXPECT_EQ(moves, 4);
    // Fifteen steps have passed, and the last paced one lies at most two back, so the body has
    // risen at least 13/60, about 0.217.
    EXPECT_GT(BodyHeight(third), 0.2f);
}

TEST(Animation, ARelativeTrackFollowsItsObjectAndIsUndoneWhenStopped)
{
    const auto figure =
        SpawnFigure(R"("Animation": {"playAutomatically": true, "clip": {"length": 1, "tracks": {"Body:+y": 0.5}}})");
    Loop::Step(5);
    // The offset of 0.5 is added to the base of 1 once and not again on each of the five steps.
    EXPECT_EQ(BodyHeight(figure), 1.5f);
    // Setting the position from outside gives the track a new base, so the next height is 7 + 0.5.
    figure->Find("Body")->SetLocalPosition({0, 7, 0});
    Loop::Step(5);
    EXPECT_EQ(BodyHeight(figure), 7.5f);
    // Switching the figure off takes the track's own part away again and keeps the height that was
    // set from outside.
    figure->SetActive(false);
    EXPECT_EQ(BodyHeight(figure), 7);
}

TEST(Animation, MovesAnInterfaceElementByItsAnchoredPosition)
{
    const auto panel = Instantiate(support::LoadTemplate(R"({"components": {"RectTransform": {"size": [400, 200]},
        "Animation": {"clip": {"tracks": {"Bar:y": [[0, 0], [1, -30]], "Bar:size.x": [[0, 10], [1, 90]]}}}},
        "children": {"Bar": {"components": {"RectTransform": {"anchor": "Top", "size": [10, 20]}}}}})"));
    panel->GetComponent<Animation>()->Sample("", 1);
    // The track moves the anchored position, and the bar hangs from the top of a panel 200 high:
    // 100 above the centre, less 30, is 70. The other track touches the width alone, so the height
    // stays 20.
    EXPECT_EQ(panel->Find("Bar")->LocalPosition().y, 70);
    EXPECT_EQ(panel->Find("Bar")->GetComponent<RectTransform>()->size(), Vec2(90, 20));
}

TEST(Animation, APingPongSetToOnceFinishesItsPassBeforeTheQueueGoesOn)
{
    const auto figure =
        SpawnFigure(R"("Animation": {"clips": {"Sway": {"length": 1, "wrap": "PingPong", "tracks": {"Body:y": [0, 6]}},
        "Rest": {"length": 1}}})");
    const auto animation = figure->GetComponent<Animation>();
    animation->Play("Sway");
    animation->PlayQueued("Rest");
    // Eighty steps are 1.333 s: one pass up and a third of the way back, so the height is 6 * 2/3
    // = 4.
    Loop::Step(80);
    EXPECT_NEAR(BodyHeight(figure), 4, 0.001f);
    // A PingPong by itself would go on for good and keep Rest waiting. Changed on the way down, it
    // still completes the descent, which ends at 2 s, exactly 120 steps in.
    animation->State("Sway")->wrapMode = WrapMode::Once;
    Loop::Step(40);
    EXPECT_EQ(BodyHeight(figure), 0);
    EXPECT_TRUE(animation->IsPlaying("Rest"));
}

TEST(Animation, MistakesInContentAreNamedAtLoad)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"("Animation": {"clip": {"tracks": {"Bodyy:x": 1}}})", "Bodyy"},
        {R"("Animation": {"clip": {"tracks": {"Body:colour": 1}}})", "colour"},
        {R"("Animation": {"clip": {"tracks": {"Body:sprite": "nowhere/ghost"}}})", "nowhere/ghost"},
        {R"("Animation": {"clip": {"tracks": {"x": [[0, [1, 2]]]}}})", "at most 1"},
        {R"("Animation": {"clip": {"tracks": {"x": [[1, 0], [0, 1]]}}})", "order of time"},
        {R"("Animation": {"clip": {"tracks": {"x": [0, 1]}}})", "length"},
        {R"("Animation": {"clip": {"events": [[0, "Explode"]]}})", "Explode"},
        {R"("Animator": {"controller": {"states": {"A": {"next": "Limbo"}}}})", "Limbo"},
        {R"("Animator": {"controller": {"states": {"A": {"transitions": [{"to": "A", "when": "Livs > 0"}]}}}})", "Livs"},
        {R"("Skeleton": {"startingAnimation": "dance"})", "dance"}};
    // Each case holds one mistake, and ElementsAre with a single matcher demands exactly one
    // error, which must name both the faulty word and the template it stands in.
    for (const auto& [component, named] : cases)
    {
        const auto errors = support::OpenPack("broken", {{"Figure.template.json", FigureWith(component)}})->Check();
        EXPECT_THAT(errors, ElementsAre(testing::AllOf(HasSubstr(named), HasSubstr("Figure.template.json")))) << component;
    }
}

TEST(Animator, AStateOfAPaceMovesOnItsStepsOnlyButAChangedParameterMovesItAtOnce)
{
    const auto spawn = [](const std::string& pace) {
        return SpawnFigure(R"("Animator": {"controller": {"parameters": {"walk": false},
            "states": {"Idle": {)" +
                           pace + R"("clip": {"length": 10, "tracks": {"Body:+y": [0, 10]}},
                                "transitions": [{"to": "Walk", "when": "walk"}]},
                       "Walk": {"clip": {"tracks": {"Body:y": 5}}}}}})");
    };
    const auto every = spawn("");
    const auto figure = spawn(R"("pace": 3, )");
    const auto animator = figure->GetComponent<Animator>();
    Loop::Step(3);
    for (int step = 0; step < 6; ++step)
    {
        const float risen = BodyHeight(figure);
        Loop::Step();
        // On multiples of three the paced figure catches up with its twin; on the other steps it
        // stays exactly where it was.
        if (Time::Step() % 3 == 0)
            EXPECT_NEAR(BodyHeight(figure), BodyHeight(every), 1e-4f) << step;
        else
            EXPECT_EQ(BodyHeight(figure), risen) << step;
    }
    // Nine steps have gone by, and the last paced one is at most two back, so the body stands at 1
    // + 7/60, about 1.117, or higher.
    EXPECT_GT(BodyHeight(figure), 1.1f);

    // Set to what it holds, a parameter changes nothing; changed, it is followed on the very next step.
    animator->SetBool("walk", false);
    // Stops at a remainder of 1, so the next step is not one of the paced ones and any movement in
    // it could come only from the parameter just set.
    while (Time::Step() % 3 != 1)
        Loop::Step();
    const float risen = BodyHeight(figure);
    Loop::Step();
    EXPECT_EQ(BodyHeight(figure), risen);
    animator->SetBool("walk", true);
    Loop::Step();
    EXPECT_TRUE(animator->CurrentState().Is("Walk"));
    EXPECT_EQ(BodyHeight(figure), 5);
}

TEST(Animator, FollowsItsParametersAndShowsEachStateAtItsEnd)
{
    const auto figure = SpawnFigure(R"("Animator": {"controller": {"parameters": {"Lives": 2, "held": false, "click": "trigger"},
        "start": [{"to": "Gone", "when": "Lives == 0"}],
        "states": {"Idle": {"transitions": [{"to": "Poke", "when": "click && Lives > 1 && !held"}]},
                   "Poke": {"clip": {"length": 0.1, "tracks": {"Body:+y": 1}}, "next": "Idle"},
                   "Gone": {"clip": {"tracks": {"Body:y": 5}}}},
        "transitions": [{"to": "Gone", "when": "Lives <= 0", "fade": 0.5}]}})");
    const auto animator = figure->GetComponent<Animator>();

    animator->SetBool("held", true);
    // The trigger is set while held blocks the transition. It stays pending, so clearing held is
    // enough to start Poke without another click.
    animator->SetTrigger("click");
    Loop::Step(3);
    EXPECT_TRUE(animator->CurrentState().Is("Idle"));
    animator->SetBool("held", false);
    // The clip of 0.1 s takes six steps. Its end is shown for a step before next leads back to
    // Idle, so the state can be caught at a normalized time of 1 and the body at 1 + 1.
    Loop::Step(6);
    EXPECT_TRUE(animator->CurrentState().Is("Poke"));
    EXPECT_EQ(animator->CurrentState().normalizedTime, 1);
    EXPECT_EQ(BodyHeight(figure), 2);
    Loop::Step(3);
    EXPECT_TRUE(animator->CurrentState().Is("Idle"));
    EXPECT_EQ(BodyHeight(figure), 1);

    animator->SetInteger("Lives", 0);
    // Half of the 0.5 s fade, so the body is midway between 1 in Idle and 5 in Gone.
    Loop::Step(15);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(BodyHeight(figure), 3, 0.001f);

    // Switching the animator off in the middle of the fade leaves the state it was heading for as
    // the current one.
    animator->SetEnabled(false);
    EXPECT_TRUE(animator->CurrentState().Is("Gone"));
    animator->SetEnabled(true);
    figure->SetActive(false);
    // Going inactive and back starts the controller over, with Lives at its declared 2 again.
    figure->SetActive(true);
    EXPECT_EQ(animator->GetInteger("Lives"), 2);
    // Set before the first step after the restart, so the start list picks Gone directly and the
    // body is at 5 after one step, with no fade.
    animator->SetInteger("Lives", 0);
    Loop::Step();
    EXPECT_EQ(BodyHeight(figure), 5);
}

TEST(Skeleton, QueuesMixesLayersAndReturnsToRest)
{
    const auto figure = SpawnFigure(R"("Skeleton": {"animations": {
        "clap": {"length": 0.5, "tracks": {"Body:+y": 2}, "events": [[0.1, "pop"], [0.3, "pop"]]},
        "stand": {"length": 1, "tracks": {"Body:y": 5}}, "shrug": {"length": 1, "tracks": {"Body:+y": 10}}}})");
    const auto skeleton = figure->GetComponent<Skeleton>();
    std::vector<std::string> heard;
    skeleton->onEvent.Add(
        [&](const TrackEntry& entry, const ClipEvent& event) { heard.push_back(entry.name + " " + event.name); });

    skeleton->SetAnimation(0, "clap", false);
    // AddAnimation queues behind clap and returns the new entry, so the length of the mix can
    // still be set on it.
    skeleton->AddAnimation(0, "stand", true).mixDuration = 1;
    Loop::Step(30);
    EXPECT_EQ(BodyHeight(figure), 3);
    // Half a second into a mix of one second: midway between 3, where clap left the body, and 5
    // from stand.
    Loop::Step(30);
    EXPECT_NEAR(BodyHeight(figure), 4, 0.001f);
    // Both events are heard once, although clap goes on contributing to the pose during the mix.
    EXPECT_THAT(heard, ElementsAre("clap pop", "clap pop"));

    skeleton->SetAnimation(1, "shrug", true);
    Loop::Step(60);
    // By now the mix is over, so the lower track gives 5 and the relative one on the track above
    // adds 10.
    EXPECT_EQ(BodyHeight(figure), 15);
    skeleton->SetEmptyAnimation(0, 0.1f);
    skeleton->SetEmptyAnimation(1, 0.1f);
    // Ten steps are longer than the fades of 0.1 s, so with both tracks empty the body is back at
    // its own height of 1.
    Loop::Step(10);
    EXPECT_EQ(BodyHeight(figure), 1);
}

TEST(Tween, EasesToItsEndUnlessKilledOrItsTargetGoes)
{
    const auto object = SceneObject::Create("Key");
    int completed = 0;
    const auto move = Tween::Move(object, {8, 0, 0}, 1).SetEase(Ease::InQuad).OnComplete([&] { ++completed; });
    const auto turn = Tween::Rotate(object, {0, 0, 340}, 1).SetEase(Ease::Linear);
    Loop::Step(30);
    turn.Kill();
    // InQuad at half time has covered a quarter of the way, 2 of 8.
    EXPECT_NEAR(object->Position().x, 2, 0.001f);
    Loop::Step(30);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_EQ(object->Position().x, 8);
    // The turn goes the short way round, from 0 down to -20 and not up to 340. Killed halfway it
    // stays at -10, which reads as 350.
    EXPECT_NEAR(object->Euler().z, 350, 0.01f);

    const auto orphan = Tween::Scale(object, 2.0f, 1).OnComplete([&] { ++completed; });
    Destroy(object);
    Loop::Step();
    EXPECT_FALSE(orphan.IsPlaying());
    Loop::Step(60);
    // Only the move has reported. The tween whose target was destroyed stops without calling its
    // OnComplete, even after its full second has passed.
    EXPECT_EQ(completed, 1);
}

TEST(Animator, ReadsBackEachKindOfParameterAndListsThemInOrder)
{
    const auto figure = SpawnFigure(R"("Animator": {"controller": {
        "parameters": {"EmojiId": 2, "Rotation": 0.5, "Sit": false, "isTalk": "trigger", "Speed": "float"},
        "states": {"Idle": {}}}})");
    const auto animator = figure->GetComponent<Animator>();
    using Kind = AnimatorController::ParameterKind;
    std::vector<std::pair<bool, Kind>> kinds;
    for (const auto& parameter : animator->ParameterList())
        kinds.emplace_back(parameter.name == NameHash("isTalk"), parameter.kind);
    // The list keeps the order in which the parameters were declared. A kind follows from the
    // default, 2 for an int and 0.5 for a float, or from the word given in its place.
    EXPECT_THAT(kinds, ElementsAre(std::pair(false, Kind::Int), std::pair(false, Kind::Float), std::pair(false, Kind::Bool),
                                   std::pair(true, Kind::Trigger), std::pair(false, Kind::Float)));

    EXPECT_EQ(animator->GetInteger("EmojiId"), 2);
    EXPECT_EQ(animator->GetFloat("Rotation"), 0.5f);
    animator->SetInteger("EmojiId", 3);
    animator->SetFloat("Rotation", -12.5f);
    animator->SetBool("Sit", true);
    animator->SetTrigger("isTalk");
    EXPECT_EQ(animator->GetInteger("EmojiId"), 3);
    EXPECT_EQ(animator->GetFloat("Rotation"), -12.5f);
    EXPECT_TRUE(animator->GetBool("Sit"));
    EXPECT_TRUE(animator->GetBool("isTalk"));
    animator->ResetTrigger("isTalk");
    EXPECT_FALSE(animator->GetBool("isTalk"));
    EXPECT_FALSE(animator->GetBool("IsTalk")) << "names differ by case";

    // A name that the controller lacks is told once, by name.
    const support::LogWatch log;
    // The unknown name is set twice among valid ones, so a single line in the log shows that the
    // second attempt is not reported again.
    for (int again = 0; again < 2; ++again)
    {
        animator->SetTrigger("IsTalk");
        animator->SetBool("Sit", false);
        animator->SetFloat("Rotation", 1);
    }
    // Setting an unknown name does not create a parameter, so it still reads false.
    EXPECT_FALSE(animator->GetBool("IsTalk"));
    EXPECT_THAT(log.text, HasSubstr("has no parameter \"IsTalk\""));
    EXPECT_EQ(std::ranges::count(log.text, '\n'), 1) << log.text;
}

TEST(Animator, NamesItsTransitionsAndCrossFadesInFixedTime)
{
    const auto figure = SpawnFigure(R"("Animator": {"controller": {"parameters": {"isMove": "trigger"},
        "states": {"Idle": {"clip": {"length": 4, "tracks": {"Body:y": 0}}},
                   "Walk": {"tag": "Move", "clip": {"length": 8, "wrap": "Loop", "tracks": {"Body:y": 6}},
                            "transitions": [{"to": "Idle", "when": "isMove", "fade": 1}]}},
        "transitions": [{"name": "Move", "from": "Idle", "to": "Walk", "when": "isMove", "fade": 0.5}]}})");
    const auto animator = figure->GetComponent<Animator>();
    Loop::Step();
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FALSE(animator->CurrentTransition());

    animator->SetTrigger("isMove");
    Loop::Step(15);
    ASSERT_TRUE(animator->CurrentTransition());
    EXPECT_TRUE(animator->CurrentTransition()->IsUserName("Move"));
    EXPECT_NEAR(animator->CurrentTransition()->normalizedTime, 0.5f, 0.05f);
    // During a fade the current state is already the one being entered. Is accepts a name or a
    // tag, and Move is the tag of Walk, while IsName compares the name alone.
    EXPECT_TRUE(animator->CurrentState().Is("Move"));
    EXPECT_TRUE(animator->CurrentState().IsTag("Move"));
    EXPECT_FALSE(animator->CurrentState().IsName("Move"));
    EXPECT_NEAR(BodyHeight(figure), 3, 0.25f);
    // Walk has a transition of its own on the same trigger. It stays put because the first
    // transition has used the trigger up; a trigger still set would send it back to Idle.
    Loop::Step(16);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(BodyHeight(figure), 6);

    // A fade that code asks for lasts its seconds, whatever the length of the clip, and has no name.
    animator->CrossFadeInFixedTime("Idle", 0.25f);
    EXPECT_TRUE(animator->IsInTransition());
    // The fade of 0.25 s takes fifteen steps, so eight are inside it and sixteen are past it.
    Loop::Step(8);
    ASSERT_TRUE(animator->CurrentTransition());
    EXPECT_FALSE(animator->CurrentTransition()->IsUserName("Move"));
    EXPECT_TRUE(animator->CurrentState().Is("Idle"));
    Loop::Step(8);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(BodyHeight(figure), 0);
}

TEST(Animator, JumpsToTheEndOfAStateAndTellsOfEachStateEnteredAndLeft)
{
    const auto figure = SpawnFigure(R"("Animator": {"controller": {"parameters": {"poked": "trigger"},
        "states": {"Cast": {"clip": {"length": 2, "tracks": {"Body:y": [[0, 0], [2, 4]]},
                                     "events": [[1, "SetTrigger", "poked"]]}, "next": "Rest"},
                   "Rest": {"clip": {"length": 1, "tracks": {"Body:y": 1},
                                     "events": [[0.5, "SetTrigger", "poked"]]}}}}})");
    const auto animator = figure->GetComponent<Animator>();
    std::vector<std::string> told;
    animator->onStateEnter.Add([&](const AnimatorStateInfo& state) { told.push_back(state.Is("Cast") ? "+Cast" : "+Rest"); });
    animator->onStateExit.Add([&](const AnimatorStateInfo& state) { told.push_back(state.Is("Cast") ? "-Cast" : "-Rest"); });
    Loop::Step();
    // The jump passes over the event at 1 s without sending it and does not leave the state: the
    // exit and the entry into Rest follow on the next step.
    animator->JumpToEnd();
    EXPECT_EQ(animator->CurrentState().normalizedTime, 1);
    EXPECT_EQ(BodyHeight(figure), 4);
    EXPECT_FALSE(animator->GetBool("poked")) << "the event on the way was skipped";
    EXPECT_THAT(told, ElementsAre("+Cast"));

    Loop::Step();
    EXPECT_TRUE(animator->CurrentState().Is("Rest"));
    EXPECT_THAT(told, ElementsAre("+Cast", "-Cast", "+Rest"));
    // A clip's event reaches the operation that a component of the tree describes.
    Loop::Step(40);
    EXPECT_TRUE(animator->GetBool("poked"));
}

TEST(Animator, AnotherControllerBeginsAfreshButKeepsTheParametersItShares)
{
    const auto figure =
        SpawnFigure(R"("Animator": {"controller": {"parameters": {"Sit": false, "EmojiId": 0, "isTalk": "trigger"},
        "states": {"Idle": {"clip": {"tracks": {"Body:y": 1}}, "transitions": [{"to": "Sitting", "when": "Sit"}]},
                   "Sitting": {"clip": {"tracks": {"Body:y": 0.5}}}}}})");
    const auto animator = figure->GetComponent<Animator>();
    const auto own = animator->Controller();
    // The controller is taken straight from the loaded template. In it EmojiId is a float, while
    // the figure's own controller declares it an int, which is what the test of sharing needs.
    const auto costume = support::LoadTemplate(FigureWith(R"("Animator": {"controller": {
        "parameters": {"Sit": false, "EmojiId": 0.5, "isTalk": "trigger"},
        "start": [{"to": "Perched", "when": "Sit"}],
        "states": {"Hover": {"clip": {"tracks": {"Body:y": 3}}}, "Perched": {"clip": {"tracks": {"Body:y": 2}}}}}})"))
                             ->GetComponent<Animator>()
                             ->Controller();
    animator->SetBool("Sit", true);
    animator->SetInteger("EmojiId", 4);
    Loop::Step(3);
    EXPECT_TRUE(animator->CurrentState().Is("Sitting"));
    animator->SetController(own);
    Loop::Step();
    EXPECT_TRUE(animator->CurrentState().Is("Sitting")) << "the same controller again changes nothing";

    animator->SetTrigger("isTalk");
    // Sit has the same kind in both controllers and keeps its value. EmojiId changes kind and
    // falls back to the new default, and a pending trigger is not carried over.
    animator->SetController(costume);
    EXPECT_TRUE(animator->GetBool("Sit"));
    EXPECT_EQ(animator->GetFloat("EmojiId"), 0.5f) << "an int is not a float";
    EXPECT_FALSE(animator->GetBool("isTalk"));
    Loop::Step();
    // The start list is consulted with the kept value of Sit, so the costume begins in Perched and
    // not in Hover.
    EXPECT_TRUE(animator->CurrentState().Is("Perched"));
    EXPECT_EQ(BodyHeight(figure), 2);

    animator->SetController(own);
    // This controller has no start list, so it begins in Idle again and reaches Sitting by its
    // transition, driven by the Sit that has survived both changes.
    Loop::Step(2);
    EXPECT_TRUE(animator->CurrentState().Is("Sitting"));
    EXPECT_EQ(BodyHeight(figure), 0.5f);
}
