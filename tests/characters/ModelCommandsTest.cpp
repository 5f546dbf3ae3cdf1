/*
 * Puts figures through commands that reach them as events, as scene messages or as direct calls,
 * and checks what their animators, sprites, props, sparks and sounds do in answer. The tests of a
 * model figure share a fixture with a small hall and its steward, while the sprite figure's tests
 * build a manor of their own. A test gives a command, steps the engine's loop for some seconds or
 * until a condition holds, and then reads parameters, state, facing, position or priority. Where
 * an effect is gradual, the time stepped is chosen to fall inside the fade, blend or turn and then
 * past its end. Values read with no step between have to be set within the command itself.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "characters/TestManor.h"
#include "characters/animator/AnimatorProperties.h"
#include "characters/events/ModelEventController.h"
#include "characters/model/Actions.h"
#include "characters/sprite/CharacterSpriteScriptController.h"
#include "core/services/EventManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

namespace game
{
namespace
{

TEST(TalkTable, EntriesEndInSemicolonsAndNamesAreKeptInLowerCase)
{
    // Blanks may stand before the number, after the comma and before the semicolon: " 1,Joy; 2,
    // sad ;" still gives joy 1 and sad 2.
    EXPECT_EQ(CharacterScriptController::ParseTalkAnimationTable(" 1,Joy; 2, sad ;"),
              (std::map<std::string, int>{{"joy", 1}, {"sad", 2}}));
    EXPECT_EQ(CharacterScriptController::ParseTalkAnimationTable("1,joy;2,sad"), (std::map<std::string, int>{{"joy", 1}}))
        << "what follows the last semicolon is no entry";
    // The watch is set up before the parse, as it is the parse that writes the text checked below.
    support::LogWatch log;
    // "x,joy" has a name but no number and "3" has no comma at all. Neither ends the parse, so the
    // entry after them is still read.
    EXPECT_EQ(CharacterScriptController::ParseTalkAnimationTable("x,joy;3;2,sad;", "OrrinAnimation"),
              (std::map<std::string, int>{{"sad", 2}}))
        << "entries without their number are passed over";
    EXPECT_THAT(log.text, testing::HasSubstr("OrrinAnimation has an entry without its number, passed over: \"x,joy\""));
    EXPECT_THAT(log.text, testing::HasSubstr("OrrinAnimation has an entry without its number, passed over: \"3\""));
}

TEST(TalkTable, AnEmotionOfTwoWordsFallsBackOnTheFirstThenTheSecond)
{
    // A bare figure with no area and no model is enough, since the lookup needs the table alone.
    const auto figure = SceneObject::Create("Orrin")->AddComponent<CharacterScriptController>();
    // The names are in lower case, as the parser leaves them; the lookup has to bring the emotion
    // asked for to the same case.
    figure->TalkAnimation = {{"joy", 1}, {"sad", 2}, {"very_sad", 3}};
    struct Case
    {
        const char* emoji;
        int id;
    };
    // "Very_Sad" is found whole, so its 3 wins over the 2 of its second word. "JOY_sad" has no
    // entry of its own, and its first word gives 1 before "sad" is tried. "calm" is unknown, so
    // "calm_sad" falls to the second word's 2. With no word known, or a single unknown one, the
    // answer is 0.
    for (const Case c : {Case{"Very_Sad", 3}, {"JOY_sad", 1}, {"calm_sad", 2}, {"calm_still", 0}, {"sorrow", 0}})
        EXPECT_EQ(figure->GetEmojiId(c.emoji), c.id) << c.emoji;
}

// A hall of 6 by 4 cells with Bertram at (2, 2). The test framework makes a new fixture for each
// test, so a priority, pose or facing set on him in one is not carried into the next.
class Commands : public testing::Test
{
protected:
    // A failed assertion in here keeps the test's body from running, so the bodies use the
    // animator without checking it again.
    void SetUp() override
    {
        manor.Area("02_hall", {0.0f, 0.0f, 0.0f}, 6, 4);
        bertram = manor.Put("bertram/Bertram", "Bertram", "02_hall", {2, 2});
        animator = bertram->animator;
        ASSERT_TRUE(animator);
    }

    // Steps until the animator has settled in the state, with a limit of 3. The state alone would
    // not do, since it may be current while a blend is still running. The answer is returned and
    // not asserted, so that the caller can add its own message.
    bool Reaches(const char* state) const
    {
        return support::StepUntil([this, state] { return animator->CurrentState().Is(state) && !animator->IsInTransition(); }, 3);
    }

    // Declared first and so destroyed last: the references below are released before the manor
    // goes.
    TestManor manor;
    Ref<CharacterScriptController> bertram;
    Ref<Animator> animator;
};

TEST_F(Commands, EachEventPlaysItsCommandOnceAndOnlyForItsFigureAndAboveItsPriority)
{
    // This order names another figure, so Bertram has to ignore it although nothing holds him yet.
    EventManager::Invoke("PlayAnimation", ScriptsPriority::Main, std::string("Orrin"), std::string("StartSit"));
    EXPECT_FALSE(animator->GetBool(AnimatorProperties::Sit));
    bertram->SetScriptPriority(ScriptsPriority::Main);
    // He is held at Main now, so an order from the background does not reach his animator.
    EventManager::Invoke("PlayAnimation", ScriptsPriority::Background, std::string("Bertram"), std::string("StartSit"));
    EXPECT_FALSE(animator->GetBool(AnimatorProperties::Sit));
    // An equal priority is enough, Main against Main, and the name with "_0" behind it still finds
    // Bertram.
    EventManager::Invoke("PlayAnimation", ScriptsPriority::Main, std::string("Bertram_0"), std::string("StartSit"));
    EXPECT_TRUE(animator->GetBool(AnimatorProperties::Sit));
    // The last number is the shade: after the wait the red of his tint reads 0.4.
    EventManager::Invoke("PlayAnimation", ScriptsPriority::Main, std::string("Bertram"), std::string("SetDark"), false, 0.2f,
                         0.4f);
    support::StepSeconds(0.4f);
    EXPECT_NEAR(bertram->startColor.r, 0.4f, 1e-5f);
}

TEST_F(Commands, ANamedStateWaitsForNoWalkButIsDroppedWhileTheFigureWalks)
{
    // The target is four cells away, far enough that he is still walking when the half second
    // below is over.
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Bertram"), PointInArray{6, 2});
    ASSERT_TRUE(support::StepUntil([this] { return bertram->IsWalkingAnimation(); }, 2));
    bertram->PlayAnimation("Read", false, 0.05f, 0.0f);
    support::StepSeconds(0.5f);
    EXPECT_TRUE(bertram->IsWalkingAnimation());

    // Both conditions are needed, an empty path and no action under way. The further second lets
    // the stance settle before the same call is tried again, this time with effect.
    ASSERT_TRUE(support::StepUntil([this] { return !bertram->IsPathNotEmpty() && !bertram->isAction; }, 15));
    support::StepSeconds(1.0f);
    bertram->PlayAnimation("Read", false, 0.05f, 0.0f);
    EXPECT_TRUE(Reaches("Read"));
}

TEST_F(Commands, ASceneMarkerPlaysACommandWithItsSecondsAndTheFigureRisesAgainAfterSettingSomethingDown)
{
    animator->SetEnabled(true);
    ASSERT_TRUE(bertram->Owner().SendMessage("PlayAnimation", std::string("StartBoiler")));
    // The parameter is set within the message, before any step. The state follows it as the loop
    // runs, which is why that one is waited for.
    EXPECT_TRUE(animator->GetBool(AnimatorProperties::Spoon));
    EXPECT_TRUE(Reaches("Spoon"));
    bertram->Owner().SendMessage("PlayAnimation", std::string("EndBoiler"));
    EXPECT_FALSE(animator->GetBool(AnimatorProperties::Spoon));
    EXPECT_TRUE(Reaches("Idle"));

    bertram->Owner().SendMessage("PlayAnimation", std::string("setDown 0.6"));
    // Halfway through the 0.6 s that the marker asks for, so the blend has to be still running.
    support::StepSeconds(0.3f);
    EXPECT_TRUE(animator->IsInTransition()) << "the bend down takes the marker's seconds";
    // The test gives no order to rise, so the figure has to leave this state by itself.
    EXPECT_TRUE(support::StepUntil([this] { return animator->CurrentState().Is("Down"); }, 2));
    EXPECT_TRUE(Reaches("Idle")) << "once it has set its load down, the figure stands up again";

    support::LogWatch log;
    bertram->Owner().SendMessage("PlayAnimation", std::string("setDown soon"));
    support::StepSeconds(0.2f);
    // A duration that cannot be read drops the whole command: no blend starts with some other
    // time, and the log quotes the marker's full text.
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_THAT(log.text, testing::HasSubstr("\"setDown soon\" gives no seconds"));
}

TEST_F(Commands, TalkGesturesCarryTheirEmotionAndARepeatIsIgnoredUnlessForced)
{
    bertram->SetAnimation("Talk", 0, false);
    // The talk has to be under way before the next call, since it is the running talk that makes a
    // repeat ignored.
    ASSERT_TRUE(Reaches("Talk"));
    // Asked again while the talk plays, with another emotion: nothing changes.
    bertram->SetAnimation("Talk", 1, false);
    EXPECT_EQ(animator->GetInteger(AnimatorProperties::EmojiId), 0);
    support::StepSeconds(0.3f);
    EXPECT_TRUE(animator->CurrentState().Is("Talk")) << "the talk under way plays on";
    // Forced, the gesture is played again, with its emotion.
    bertram->SetAnimation("Talk", 1, true);
    // The number chooses the state: with 0 the gesture came to "Talk", with 1 it comes to
    // "TalkJoy".
    EXPECT_EQ(animator->GetInteger(AnimatorProperties::EmojiId), 1);
    EXPECT_TRUE(Reaches("TalkJoy"));

    // An idle gesture goes by its number likewise.
    bertram->SetAnimation("Idle2", 0, false);
    // The parameter reads 1 although the call passed 0, so the second argument is not copied into
    // it as it stands.
    EXPECT_EQ(animator->GetInteger(AnimatorProperties::IdleId), 1);
    EXPECT_TRUE(Reaches("Idle2"));
}

TEST_F(Commands, ATurnOrderedWhileSittingIsIgnoredAndAShortOneTakesTheLeastTime)
{
    // The test seats him by hand, setting the figure's flag and the animator's parameter together,
    // with no sitting-down clip to wait for.
    bertram->isSit = true;
    animator->SetBool(AnimatorProperties::Sit, true);
    EventManager::Invoke("Rotate", std::string("Bertram"), 120);
    support::StepSeconds(0.5f);
    EXPECT_NEAR(bertram->ModelYaw(), 0.0f, 0.01f);

    // Clearing the animator's parameter is enough for the next turn to be taken; the test leaves
    // the figure's own flag as it was.
    animator->SetBool(AnimatorProperties::Sit, false);
    EventManager::Invoke("Rotate", std::string("Bertram"), 120, 0.1f);
    // 0.3 s lies between the 0.1 s asked for and the 0.4 s that the turn takes. Were the shorter
    // time kept, the yaw would already read 120 here. The later 0.2 s brings the total to 0.5 s,
    // past the end.
    support::StepSeconds(0.3f);
    EXPECT_GT(bertram->ModelYaw(), 1.0f);
    EXPECT_LT(bertram->ModelYaw(), 119.0f) << "a turn asked to take 0.1 s takes 0.4 s";
    support::StepSeconds(0.2f);
    EXPECT_NEAR(bertram->ModelYaw(), 120.0f, 0.01f);
}

TEST_F(Commands, ASceneMarkerTurnsTheFigureToItsFacingUnlessItSitsOrTheFacingIsNoWholeNumber)
{
    // A scene's marker hands its text on as the number that it reads as.
    ASSERT_TRUE(bertram->Owner().SendMessage("Turn", -27.0f));
    support::StepSeconds(0.6f);
    // A negative facing is read back within the full circle: -27 + 360 = 333.
    EXPECT_NEAR(bertram->ModelYaw(), 333.0f, 0.01f);

    // Text that holds a whole number turns him just as the number itself does.
    ASSERT_TRUE(bertram->Owner().SendMessage("Turn", std::string("45")));
    support::StepSeconds(0.6f);
    EXPECT_NEAR(bertram->ModelYaw(), 45.0f, 0.01f);

    support::LogWatch log;
    bertram->Owner().SendMessage("Turn", std::string("left"));
    support::StepSeconds(0.6f);
    // The facing stays at the 45 of the turn before; text that cannot be read does not count as 0.
    EXPECT_NEAR(bertram->ModelYaw(), 45.0f, 0.01f);
    EXPECT_THAT(log.text, testing::HasSubstr("the turn \"left\" gives no facing in whole degrees"));

    bertram->isSit = true;
    animator->SetBool(AnimatorProperties::Sit, true);
    bertram->Owner().SendMessage("Turn", std::string("90"));
    support::StepSeconds(0.6f);
    EXPECT_NEAR(bertram->ModelYaw(), 45.0f, 0.01f) << "a seated figure stays as it sits";
}

TEST_F(Commands, AWideTurnOnTheSpotShufflesTheFeetAndAWalkOrASlightTurnDoesNot)
{
    const auto turning = [this] { return animator->CurrentState().Is("Turn"); };
    // Unlike the orders to play or to walk, this event carries no priority: just the name, the
    // angle and the seconds.
    const auto turn = [](int angle, float seconds) { EventManager::Invoke("Rotate", std::string("Bertram"), angle, seconds); };

    // A slight turn stays in the plain stance.
    turn(20, 1.0f);
    // The wait runs out its full 1.2, longer than the turn of one second, so the whole turn is
    // watched for a shuffle.
    EXPECT_FALSE(support::StepUntil(turning, 1.2f));

    // A wide one shuffles while it turns fast, and stands again before it ends.
    turn(180, 1.0f);
    ASSERT_TRUE(support::StepUntil(turning, 0.6f));
    EXPECT_TRUE(support::StepUntil([&] { return !turning() && !animator->IsInTransition(); }, 1.0f))
        << "it stands again as the turn slows";
    // The shuffle ends before the turn does, so the last degrees need this time before the yaw is
    // read.
    support::StepSeconds(0.2f);
    EXPECT_NEAR(bertram->ModelYaw(), 180.0f, 0.01f);

    // A walk cuts a wide turn short: the walk plays, and once it is over the feet are still.
    turn(0, 1.0f);
    // The shuffle has to have begun before the walk is sent, or there would be no turn to cut
    // short.
    ASSERT_TRUE(support::StepUntil(turning, 0.6f));
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Bertram"), PointInArray{5, 2});
    EXPECT_TRUE(Reaches("Move"));
    // A speed of turning left behind here could set the feet shuffling again once the walk is
    // over, so it has to be exactly 0 already during the walk.
    EXPECT_EQ(animator->GetFloat(AnimatorProperties::Rotation), 0.0f) << "the turn cut short tells of no turning";
    ASSERT_TRUE(support::StepUntil([&] { return bertram->currentPoint == PointInArray{5, 2} && !bertram->IsMoving(); }, 10));
    support::StepSeconds(1.5f);
    EXPECT_FALSE(turning());
    EXPECT_EQ(animator->GetFloat(AnimatorProperties::Rotation), 0.0f);
}

TEST_F(Commands, LinesSpokenOneAfterAnotherLeaveTheFigureFreeToWalkHoweverTheyEnd)
{
    bertram->isPaused = true;
    // Bars part the spoken lines, so this text holds three. The routine of a paused figure is over
    // by the time the call returns, with no step in between.
    const RoutineHandle talk = bertram->StartCoroutine(bertram->ManyTalk("Good evening|Tea?|Very well"));
    EXPECT_FALSE(talk.IsRunning());
    EXPECT_FALSE(bertram->isAction) << "a paused figure says nothing and is not left busy";

    bertram->isPaused = false;
    // Held by the main story, he has to be left without an action under way too, or the next walk
    // would wait on him.
    bertram->SetScriptPriority(ScriptsPriority::Main);
    bertram->StartCoroutine(bertram->ManyTalk("Good evening"));
    EXPECT_FALSE(bertram->isAction);

    // Here there is no bubble to say them in, and so no bubble whose closing lets go of him.
    bertram->SetScriptPriority(ScriptsPriority::Free);
    bertram->StartCoroutine(bertram->ManyTalk("Good evening|Tea?"));
    // Confirms what this case rests on. With no bubble there is no closing to hand him back, so
    // the routine itself has to leave him free.
    ASSERT_FALSE(bertram->sayDialog);
    EXPECT_EQ(bertram->scriptPriority(), ScriptsPriority::Free);
    EXPECT_FALSE(bertram->isAction);
}

TEST_F(Commands, TheStewardsHammerFadesInToHisTintAndOutToNothing)
{
    // The hammer belongs to the steward's own kind of controller, so the figure's general
    // reference is converted first; it comes back empty for another kind.
    const auto events = bertram->modelEventController.As<StewardEventController>();
    ASSERT_TRUE(events);
    // With the animator off, no clip can show or hide the hammer while the fades are measured.
    animator->SetEnabled(false);
    const auto hammer = SceneObject::Create("hammer")->AddComponent<SpriteRenderer>();
    events->hammer = hammer;
    // The sprite starts as a hammer put away: disabled and with alpha 0, so the fade in has its
    // full way to go.
    hammer->SetEnabled(false);
    hammer->OwnMaterial().SetColor("_Color", Color(1.0f, 1.0f, 1.0f, 0.0f));
    bertram->startColor = Color(0.5f, 0.5f, 0.5f, 1.0f);

    events->Hammer(1);
    // About half of the quarter second, so alpha should be near 0.48. The bounds of 0.2 and 0.8
    // leave room for the length of a frame.
    support::StepSeconds(0.12f);
    EXPECT_TRUE(hammer->Enabled());
    const Color half = hammer->OwnMaterial().GetColor("_Color");
    EXPECT_GT(half.a, 0.2f);
    EXPECT_LT(half.a, 0.8f) << "it fades in over a quarter second";
    support::StepSeconds(0.3f);
    // 0.42 s have passed in all, so the fade is over. The red has gone from the sprite's own 1.0
    // to the 0.5 of the figure's tint.
    const Color shown = hammer->OwnMaterial().GetColor("_Color");
    EXPECT_NEAR(shown.r, 0.5f, 1e-4f) << "as dark as the hand that holds it";
    EXPECT_NEAR(shown.a, 1.0f, 1e-4f);

    events->Hammer(0);
    support::StepSeconds(0.12f);
    EXPECT_TRUE(hammer->Enabled()) << "it fades before it goes";
    EXPECT_LT(hammer->OwnMaterial().GetColor("_Color").a, 0.8f);
    support::StepSeconds(0.3f);
    // The renderer is switched off at the end of the fade and not at the call, or the hammer would
    // vanish at once.
    EXPECT_FALSE(hammer->Enabled());
    EXPECT_NEAR(hammer->OwnMaterial().GetColor("_Color").a, 0.0f, 1e-4f);
}

TEST_F(Commands, ABurstEndsTheStreamsCycleAndNotOnlyItsFlow)
{
    const auto events = bertram->modelEventController;
    const auto sparks = bertram->Owner().Find("CastSparks")->GetComponent<ParticleSystem>();
    ASSERT_TRUE(events && sparks);
    animator->SetEnabled(false);
    events->isActive = true;
    events->StartEmission("");
    support::StepSeconds(0.3f);
    ASSERT_TRUE(sparks->emission);
    ASSERT_TRUE(sparks->isPlaying());
    // Stopping the flow alone would leave the system playing with nothing to show. The two checks
    // tell these apart: the emission is off at once, and the system itself has ended after the
    // last sparks.
    events->Burst(0);
    EXPECT_FALSE(sparks->emission);
    support::StepSeconds(2.0f);
    EXPECT_FALSE(sparks->isPlaying()) << "stopped, it costs nothing once its last sparks are gone";
}

TEST(SpriteFigure, ItMirrorsForAnglesFromOneToOneHundredAndSeventyNine)
{
    TestManor manor;
    manor.Area("06_laboratory", {0.0f, 0.0f, 0.0f}, 4, 4);
    const auto glimmer = manor.Put<CharacterSpriteScriptController>("glimmer/Glimmer", "Glimmer", "06_laboratory", {2, 2});
    // Both edges are tried from both sides: 0 and 180 show the picture as drawn, 1 and 179 mirror
    // it. The flip is read with no step, so it has to happen within the event.
    for (const auto& [angle, mirrored] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {179, true}, {180, false}})
    {
        EventManager::Invoke("Rotate", std::string("Glimmer"), angle);
        EXPECT_EQ(glimmer->sprite->flipX, mirrored) << angle;
    }
    // Mirrors the picture first, so that the next call has something to leave alone. 0.05 is too
    // small to count and the mirror stays; 0.5 counts, lies below 1 and takes it off.
    glimmer->SetPositionAndRotation(2, 2, 90.0f);
    glimmer->SetPositionAndRotation(2, 2, 0.05f);
    EXPECT_TRUE(glimmer->sprite->flipX) << "no turn below a tenth of a degree";
    glimmer->SetPositionAndRotation(2, 2, 0.5f);
    EXPECT_FALSE(glimmer->sprite->flipX);
}

TEST(SpriteFigure, AWalkThatDoesNotHappenOrStopsHalfWayLeavesItSeen)
{
    TestManor manor;
    manor.Area("06_laboratory", {0.0f, 0.0f, 0.0f}, 6, 4);
    const auto glimmer = manor.Put<CharacterSpriteScriptController>("glimmer/Glimmer", "Glimmer", "06_laboratory", {2, 2});
    // Its own cell; a cell the area does not hold; a walk stopped on the way.
    const std::vector<std::pair<const char*, PointInArray>> walks{
        {"to its own cell", {2, 2}}, {"with no way", {9, 9}}, {"stopped half-way", {5, 2}}};
    for (const auto& [walk, cell] : walks)
    {
        SCOPED_TRACE(walk);
        EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Glimmer"), cell);
        support::StepSeconds(0.6f);
        // The first two orders give no path, so this stops just the walk of three cells, which is
        // still under way after 0.6 s.
        if (glimmer->IsPathNotEmpty())
            glimmer->StopAllAction(false, true, "Idle");
        support::StepSeconds(1.5f);
        // The picture dissolves when a walk sets off, so an order that ends without an arrival
        // could leave it disabled or see-through. Both are checked, as either would hide it.
        EXPECT_TRUE(glimmer->sprite->Enabled());
        EXPECT_NEAR(glimmer->sprite->color.a, 1.0f, 1e-5f);
    }
}

TEST(SpriteFigure, ATapThatLeavesNoBubbleOpenHandsTheFigureBack)
{
    TestManor manor;
    manor.Area("06_laboratory", {0.0f, 0.0f, 0.0f}, 4, 4);
    const auto glimmer = manor.Put<CharacterSpriteScriptController>("glimmer/Glimmer", "Glimmer", "06_laboratory", {2, 2});
    ASSERT_TRUE(glimmer->isSpeaking);
    glimmer->actionListOnClick = {{Actions::PlayAnimation, "Idle"}, {Actions::Say, "Hello"}};
    // The priority is read right after each tap with no step between, so the figure has to be
    // handed back within the click itself. A first tap that kept hold of it would show before the
    // second.
    for (int tap = 0; tap < 2; ++tap)
    {
        glimmer->OnClick();
        EXPECT_EQ(glimmer->scriptPriority(), ScriptsPriority::Free) << tap;
    }
    EXPECT_TRUE(glimmer->actionListOnClick.empty());
}

TEST(SpriteFigure, EveryStepTakesItsStepTimeAndAPauseStopsTheClock)
{
    TestManor manor;
    manor.Area("06_laboratory", {0.0f, 0.0f, 0.0f}, 6, 4);
    const auto glimmer = manor.Put<CharacterSpriteScriptController>("glimmer/Glimmer", "Glimmer", "06_laboratory", {2, 2});
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Glimmer"), PointInArray{5, 2});
    ASSERT_TRUE(support::StepUntil([&] { return glimmer->isAction; }, 2));
    EXPECT_FALSE(glimmer->sprite->Enabled()) << "it dissolves as it sets off";
    // Taken after it has set off, so that the two paused seconds, long enough for steps of the
    // walk, have to leave it exactly here.
    const Vec3 setOff = glimmer->Owner().Position();
    glimmer->isPaused = true;
    support::StepSeconds(2.0f);
    EXPECT_EQ(glimmer->Owner().Position(), setOff);
    glimmer->isPaused = false;
    // The pause keeps the path: with no new order the walk goes on to its target.
    ASSERT_TRUE(support::StepUntil([&] { return !glimmer->IsPathNotEmpty() && !glimmer->isAction; }, 20));
    EXPECT_EQ(glimmer->currentPoint, (PointInArray{5, 2}));
    // The picture gathers gradually after the walk has ended, so its alpha is read a second later.
    support::StepSeconds(1.0f);
    EXPECT_TRUE(glimmer->sprite->Enabled()) << "and gathers again where it arrives";
    EXPECT_NEAR(glimmer->sprite->color.a, 1.0f, 1e-5f);
}

TEST(SpriteFigure, AWalkThatTurnsKeepsToItsPathAndEndsOnItsCell)
{
    // Straight on, and with turns that the walk takes as steps of two segments: the picture comes to rest where a model
    // figure sent there stands, not short of it at a corner.
    TestManor manor;
    manor.Area("06_laboratory", {0.0f, 0.0f, 0.0f}, 6, 6);
    const auto glimmer = manor.Put<CharacterSpriteScriptController>("glimmer/Glimmer", "Glimmer", "06_laboratory", {1, 1});
    // The walks follow on from one another, starting at (1, 1). The first runs along one row; the
    // second, from (4, 1) to (2, 4), changes both column and row and so has to turn.
    for (const PointInArray target : {PointInArray{4, 1}, PointInArray{2, 4}, PointInArray{5, 3}, PointInArray{1, 1}})
    {
        SCOPED_TRACE(::testing::Message() << target.x << ", " << target.y);
        EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Glimmer"), target);
        // The start is waited for first. Before the walk begins the path is empty and no action
        // runs, so the next wait would otherwise be met at once.
        ASSERT_TRUE(support::StepUntil([&] { return glimmer->isAction; }, 2));
        ASSERT_TRUE(support::StepUntil([&] { return !glimmer->IsPathNotEmpty() && !glimmer->isAction; }, 30));
        EXPECT_EQ(glimmer->currentPoint, target);
        const Vec3 at = glimmer->Owner().Position();
        // The place is worked out from the area and the cell, not from the figure, so a picture
        // that stops short shows up even when its cell number is right.
        const Vec3 cell = TestManor::CellPosition("06_laboratory", target);
        EXPECT_NEAR(at.x, cell.x, 1e-3f);
        EXPECT_NEAR(at.y, cell.y, 1e-3f);
        support::StepSeconds(1.0f);
    }
}

}
}

namespace game
{

TEST(ModelSounds, TheGhostsCastAndTheHammerWithoutASourceAreToldOfByTheSoundService)
{
    // The bundles have to be loaded before any sound is asked for, as the reports looked for below
    // come from that asking.
    ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
    const support::LogWatch log;
    const auto ghost = SceneObject::Create("owl")->AddComponent<GhostEventController>();
    const auto steward = SceneObject::Create("Bertram")->AddComponent<StewardEventController>();
    // These bare objects were given no audio source, which is the case under test.
    ASSERT_FALSE(ghost->audioSource || steward->audioSource);
    ghost->PlayCastLong();
    ghost->PlayWind();
    steward->PlayHammerKnock();
    // The word after the name matters: a report on hero_cast_long does not contain "hero_cast
    // from", so the longer name cannot pass for the shorter.
    const auto told = [&log](const char* sound) { return log.text.find(fmt::format("Empty Sound {} from", sound)); };
    EXPECT_TRUE(support::StepUntil(
        [&] {
            return told("hero_cast_long") != std::string::npos && told("hero_cast") != std::string::npos &&
                   told("object_hammer_knock") != std::string::npos;
        },
        5))
        << log.text;
}

TEST(Props, AHeldThingFadesInAndOutOverItsTimeAndComesWholeTheNextTime)
{
    TestManor manor;
    manor.Area("01_Area", {0.0f, 0.0f, 0.0f}, 4, 4);
    const auto hero = manor.Put("hero/Hero", "Hero", "01_Area", {2, 2});
    const auto events = hero->modelEventController;
    const auto figure = hero->GetComponent<Figure>();
    ASSERT_TRUE(events && figure);
    // Held still, so that no clip puts the staff away meanwhile.
    hero->animator->SetEnabled(false);
    // Put away first, so that the fade begins from nothing.
    figure->SetPartShown("Staff", false);

    events->Staff(1);
    support::StepSeconds(0.25f);
    EXPECT_TRUE(figure->IsPartShown("Staff")) << "out at the fade's start";
    EXPECT_GT(figure->PartAlpha("Staff"), 0.2f);
    EXPECT_LT(figure->PartAlpha("Staff"), 0.8f) << "halfway through its half second";
    // 0.65 s in all, past the half second of the fade.
    support::StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(figure->PartAlpha("Staff"), 1.0f);

    events->Staff(0);
    support::StepSeconds(0.25f);
    EXPECT_TRUE(figure->IsPartShown("Staff")) << "it fades before it goes";
    EXPECT_LT(figure->PartAlpha("Staff"), 0.8f);
    support::StepSeconds(0.4f);
    EXPECT_FALSE(figure->IsPartShown("Staff"));
    // The fade out took the part's alpha down. Showing it again has to bring the alpha back to 1,
    // or the staff would count as shown and yet not be seen.
    figure->SetPartShown("Staff", true);
    EXPECT_FLOAT_EQ(figure->PartAlpha("Staff"), 1.0f) << "a clip that shows it again shows it whole";
}

}

namespace game
{

// The fixture stands in the unnamed namespace above, which is still visible here because both
// belong to one translation unit.
TEST_F(Commands, AFigureHeldToAnObjectFollowsItsChildOrItselfUntilItsActionsStop)
{
    // A cart with a seat on it, as a scene carries a figure along on something that moves.
    const auto cart = SceneObject::Create("Cart");
    cart->SetPosition({1.0f, 2.0f, 5.0f});
    const auto seat = SceneObject::Create("Seat", cart);
    seat->SetLocalPosition({0.5f, 0.25f, 0.0f});
    // Hands the whole list on as it is, so that a case can leave out the offsets at its end.
    const auto attach = [](const EventManager::EventArguments& arguments) { EventManager::Invoke("AttachToObject", arguments); };
    // The arguments are the figure, the object, the child, the angle and, where given, the offset
    // across and up. The expected value is the distance from the cart, and an empty one means that
    // he is not held.
    struct Case
    {
        const char* what;
        EventManager::EventArguments arguments;
        std::optional<Vec3> follows;
    };
    // In the first case the seat's (0.5, 0.25) and the offset (0.1, -0.2) add up to (0.6, 0.05).
    // An unknown child falls back on the object itself, whereas an empty child's name holds him to
    // nothing.
    const Case cases[] = {
        {"its child, with the offset",
         {std::string("Bertram"), std::string("Cart"), std::string("Seat"), 90, 0.1f, -0.2f},
         Vec3(0.6f, 0.05f, 0.0f)},
        {"the object when the child is not there",
         {std::string("Bertram"), std::string("Cart"), std::string("Wheel"), 0},
         Vec3(0.0f)},
        {"nothing without a child's name", {std::string("Bertram"), std::string("Cart"), std::string(""), 0}, std::nullopt},
        {"nothing for an object that is not there",
         {std::string("Bertram"), std::string("Wagon"), std::string("Seat"), 0},
         std::nullopt},
        {"nothing for another figure", {std::string("Orrin"), std::string("Cart"), std::string("Seat"), 0}, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Stopping comes before placing: a hold left from the case before would carry him off his
        // cell again.
        bertram->StopAllAction(false, true, "Idle");
        bertram->SetPosition(2, 2);
        const Vec3 home = bertram->Owner().Position();
        cart->SetPosition({1.0f, 2.0f, 5.0f});
        attach(c.arguments);
        support::StepSeconds(0.1f);
        // The cart moves after he is attached, which tells following it from being set down beside
        // it once.
        cart->SetPosition({3.0f, 1.0f, 5.0f});
        support::StepSeconds(0.1f);
        const Vec3 at = bertram->Owner().Position();
        if (!c.follows)
        {
            EXPECT_EQ(Vec2(at), Vec2(home));
            continue;
        }
        // For the seat this expects (3, 1) + (0.6, 0.05) = (3.6, 1.05).
        EXPECT_NEAR(glm::distance(Vec2(at), Vec2(3.0f, 1.0f) + Vec2(*c.follows)), 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(at.z, 5.0f) << "and the depth of what it is held to";
        // The angle has to be written as an int in the cases, since the cast throws for another
        // type. An angle of 0 is not checked.
        if (c.arguments.size() > 3 && std::any_cast<int>(c.arguments[3]) != 0)
            EXPECT_NEAR(bertram->ModelYaw(), 90.0f, 0.01f);
        // Held to something else, it follows that alone.
        const auto other = SceneObject::Create("Barrow");
        other->SetPosition({-2.0f, -1.0f, 4.0f});
        // The barrow has no child of this name, so he follows the barrow itself.
        attach({std::string("Bertram"), std::string("Barrow"), std::string("Handle"), 0});
        support::StepSeconds(0.1f);
        // The cart moves while he is held to the barrow; two holds at once would draw him along
        // with it.
        cart->SetPosition({4.0f, 4.0f, 5.0f});
        support::StepSeconds(0.1f);
        EXPECT_NEAR(glm::distance(Vec2(bertram->Owner().Position()), Vec2(-2.0f, -1.0f)), 0.0f, 1e-4f)
            << "the barrow's, not the cart's";
        // The barrow taken away, he stays where it left him, and does not go back to the cart.
        Destroy(other);
        support::StepSeconds(0.1f);
        cart->SetPosition({1.0f, 1.0f, 5.0f});
        support::StepSeconds(0.1f);
        EXPECT_NEAR(glm::distance(Vec2(bertram->Owner().Position()), Vec2(-2.0f, -1.0f)), 0.0f, 1e-4f) << "left where he was";
        // Attached once more, so that the stop below has a live hold to end.
        attach(c.arguments);
        support::StepSeconds(0.1f);
        bertram->StopAllAction(false, true, "Idle");
        // Taken after the stop and before the cart moves, so a hold that outlived the stop would
        // show as a change of place.
        const Vec3 letGo = bertram->Owner().Position();
        cart->SetPosition({2.0f, 3.0f, 5.0f});
        support::StepSeconds(0.1f);
        EXPECT_EQ(Vec2(bertram->Owner().Position()), Vec2(letGo)) << "let go once his actions stop";
    }
    Destroy(cart);
}

}
