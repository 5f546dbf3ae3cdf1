/*
 * Sends figures walking on a small street, cuts each walk short and checks that nothing it began
 * carries on. A table of figure factories is crossed with a table of ways to stop, and each pair
 * is tried at two moments of the walk. A run puts the figure down, sends it off by event or
 * through its queue, steps to the moment, stops it and compares snapshots of its stance before
 * sending it on again. Two further tests cover turns asked for by event and the priority that a
 * clicked walk takes.
 */
#include "boot/loading/Controllers.h"
#include "characters/TestManor.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/flying/FlyingObjectScriptController.h"
#include "characters/player/PlayerController.h"
#include "characters/sprite/CharacterSpriteScriptController.h"
#include "characters/students/StudentScriptController.h"
#include "core/geometry/PointToMove.h"
#include "core/services/EventManager.h"
#include "cutscenes/timeline/TimelineController.h"
#include "engine/render/SpriteRenderer.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"

#include <functional>

// However a walk is stopped, what it started stops with it: the stopped figure stands still in its last facing, held as
// the stop leaves it, and takes the next walk.

namespace game
{
namespace
{

constexpr const char* street = "01_Street";
constexpr PointInArray start{2, 2};
constexpr PointInArray far{6, 4};
// Differs from far, so a figure stopped at the very end of its first walk still has a way to go on
// the second.
constexpr PointInArray next{3, 4};

struct Kind
{
    const char* name;
    std::function<Ref<CharacterBaseScriptController>(TestManor&)> put;
};

// Order counts: the click test takes the last entry as the hero, so a new kind goes in before it.
// The static table holds only factories, and each call of put makes a fresh figure.
const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds{
        {"a model figure",
         [](TestManor& manor) { return Ref<CharacterBaseScriptController>(manor.Put("orrin/Orrin", "Orrin", street, start)); }},
        {"the flier",
         [](TestManor& manor) {
             return Ref<CharacterBaseScriptController>(manor.Put<FlyingObjectScriptController>("owl/owl", "owl", street, start));
         }},
        {"the sprite figure",
         [](TestManor& manor) {
             return Ref<CharacterBaseScriptController>(
                 manor.Put<CharacterSpriteScriptController>("glimmer/Glimmer", "Glimmer", street, start));
         }},
        {"a student",
         [](TestManor& manor) {
             return Ref<CharacterBaseScriptController>(
                 manor.Put<StudentScriptController>("students/Student", "Student", street, start));
         }},
        {"the hero",
         [](TestManor&) {
             // Set before the hero is instantiated, so whatever her set-up reads from the save
             // already sees a new game.
             GameState::saveData().SetNewGame(true);
             const auto hero = Instantiate(Assets::Find<SceneObject>("hero/Hero"))->GetComponent<PlayerController>();
             hero->Init(start.x, start.y);
             return Ref<CharacterBaseScriptController>(hero);
         }},
    };
    return kinds;
}

/// How the figure stands: where, which way it faces, how high a flier's body is lifted, whether a sprite shows.
struct Stance
{
    // The defaults are what a kind without the trait reports: a sprite figure keeps a yaw of 0 and
    // a model figure stays seen, so the later comparisons hold for them without special cases.
    Vec2 at{0.0f};
    float yaw = 0.0f;
    float lift = 0.0f;
    bool seen = true;
};

Stance StanceOf(const Ref<CharacterBaseScriptController>& figure)
{
    Stance stance;
    stance.at = Vec2(figure->Owner().Position());
    if (const auto model = figure.As<CharacterScriptController>())
        stance.yaw = model->ModelYaw();
    // The hips' height counts only while the figure flies. For the others it is part of the pose,
    // and their lift has to stay 0 for the exact comparisons.
    if (const auto body = figure->Owner().Find("Hips"); body && figure->isFlying)
        stance.lift = body->LocalPosition().y;
    if (const auto sprite = figure.As<CharacterSpriteScriptController>())
        stance.seen = sprite->sprite->Enabled();
    return stance;
}

bool Turned(const Stance& from, const Stance& to)
{
    // The plain difference will do, as the question is only whether the yaw changed: a step over
    // the wrap from 359.9 to 0.1 gives 359.8 and counts as a turn.
    return std::abs(from.yaw - to.yaw) > 1e-3f;
}

enum class Moment
{
    /// Turning as it goes (a flier: aloft); a sprite figure, which does not turn, on a step.
    OnItsWay,
    /// At the end of its way, where it stands and turns to rest; a sprite figure settles there.
    TurningToRest,
};

/// Steps until the walk is at the moment.
bool StepUntilMoment(const Ref<CharacterBaseScriptController>& figure, Moment moment)
{
    // False for the sprite figure, whose yaw stays 0; the conditions below then do without
    // turning.
    const bool turns = static_cast<bool>(figure.As<CharacterScriptController>());
    Stance last = StanceOf(figure);
    return support::StepUntil(
        [&] {
            const Stance now = StanceOf(figure);
            const bool turning = Turned(last, now);
            const bool moved = now.at != last.at;
            // Carried from step to step, so turning and moved compare neighbouring steps and not
            // the whole walk. After a first yaw of 10, readings of 14 and 14 give a turn and then
            // none.
            last = now;
            if (moment == Moment::OnItsWay)
                return turns ? turning && (figure->IsPathNotEmpty() || now.lift > 0.05f)
                             : figure->IsPathNotEmpty() && figure->isAction;
            // An empty path with isAction still set is the gap between the last step and rest.
            // Standing still with a lift of 0 keeps out the final stride and a flier that is still
            // coming down.
            return !figure->IsPathNotEmpty() && figure->isAction && !moved && now.lift == 0.0f && (turning || !turns);
        },
        15);
}

struct Way
{
    const char* name;
    /// The walk is an ambient one, which the figure's queue holds.
    bool ambient;
    std::function<void(const Ref<CharacterBaseScriptController>&)> stop;
    /// The priority that the stop leaves the figure at.
    ScriptsPriority heldAfter;
};

// Only the third entry stops an ambient walk, as StopAllBehaviours acts on the queue that
// SendAmbient fills. The stream and the cutscene keep hold of the figure afterwards, which is why
// they do not leave it at Free.
const std::vector<Way>& Ways()
{
    static const std::vector<Way> ways{
        {"stopped", false, [](const auto& figure) { figure->StopAllAction(false, true, "Idle"); }, ScriptsPriority::Free},
        {"taken by a stream of the story", false,
         [](const auto& figure) { Controllers::lua->BlockCharacter(1, figure, ScriptsPriority::Background); },
         ScriptsPriority::Background},
        {"its ambient walk stopped", true, [](const auto& figure) { figure->StopAllBehaviours(); }, ScriptsPriority::Free},
        {"bound by a cutscene", false,
         [](const auto& figure) { SceneObject::Create("Scene")->AddComponent<TimelineController>()->BlockIfCharacter(figure); },
         ScriptsPriority::Main},
    };
    return ways;
}

void Send(const Ref<CharacterBaseScriptController>& figure, PointInArray cell)
{
    // The event names the figure instead of pointing at it, so one left over from an earlier run
    // under the same name would be addressed too.
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, figure->name(), cell);
}

void SendAmbient(const Ref<CharacterBaseScriptController>& figure, PointInArray cell)
{
    auto point = std::make_shared<PointToMove>();
    point->TargetPoint = {cell.x, cell.y};
    auto walk = std::make_shared<MoveToBehaviour>();
    walk->Point = point;
    walk->targetMapName = street;
    walk->Characters = 1;
    walk->EnqueueForCharacter(figure);
}

// Waits up to 20 s for full rest: the right cell, no path, no action and no lifetime coroutine. It
// raises walking.seen but does not clear it, so a caller who means to read it sets it to false
// first; true then means the figure showed on at least one step of the way.
bool StandsOn(const Ref<CharacterBaseScriptController>& figure, PointInArray cell, Stance& walking)
{
    return support::StepUntil(
        [&] {
            if (figure->IsPathNotEmpty() && StanceOf(figure).seen)
                walking.seen = true;
            return figure->currentPoint == cell && !figure->IsPathNotEmpty() && !figure->isAction &&
                   !figure->lifeTimeCoroutinePref.IsRunning();
        },
        20);
}

TEST(StoppingAWalk, EveryKindOfFigureStandsStillInItsLastFacingHoweverItsWalkIsStoppedAndTakesTheNext)
{
    // Five kinds, four ways and two moments make 40 runs. The trace names the run in a failure; a
    // failed ASSERT ends the whole test, and the runs after it are not tried.
    for (const Kind& kind : Kinds())
        for (const Way& way : Ways())
            for (const Moment moment : {Moment::OnItsWay, Moment::TurningToRest})
            {
                SCOPED_TRACE(testing::Message() << kind.name << ", " << way.name << ", "
                                                << (moment == Moment::OnItsWay ? "on its way" : "as it turns to rest"));
                Scenes::LoadEmpty("Street");
                TestManor manor;
                manor.Area(street, {0.0f, 0.0f, 0.0f}, 8, 6);
                // Made anew once the scene is emptied and before any stop, since one of the ways
                // calls through this global.
                Controllers::lua = SceneObject::Create("Story")->AddComponent<LuaController>();
                const auto figure = kind.put(manor);
                ASSERT_TRUE(figure);

                if (way.ambient)
                    SendAmbient(figure, far);
                else
                    Send(figure, far);
                ASSERT_TRUE(StepUntilMoment(figure, moment));
                way.stop(figure);
                // Taken with no step in between, so the stop has to do its work within the call
                // itself.
                const Stance stopped = StanceOf(figure);
                EXPECT_FALSE(figure->IsPathNotEmpty());
                EXPECT_FALSE(figure->isAction);
                EXPECT_EQ(stopped.lift, 0.0f) << "a flier drops onto its ground point";

                support::StepSeconds(2.0f);
                const Stance later = StanceOf(figure);
                // Compared exactly, as even a drift far smaller than a cell would mean that part
                // of the walk still runs.
                EXPECT_EQ(later.at, stopped.at) << "it moves no further";
                EXPECT_NEAR(later.yaw, stopped.yaw, 1e-3f) << "it turns no further";
                EXPECT_EQ(later.lift, 0.0f);
                EXPECT_TRUE(later.seen) << "a sprite figure gathers again where it stands";
                EXPECT_EQ(figure->scriptPriority(), way.heldAfter);
                EXPECT_FALSE(figure->lifeTimeCoroutinePref.IsRunning());

                // The scene over, as the map ends its pause, the figure answers the next walk and rests at its end.
                if (figure->isPaused)
                    figure->unPause();
                Send(figure, next);
                Stance walking;
                walking.seen = false;
                ASSERT_TRUE(StandsOn(figure, next, walking));
                support::StepSeconds(1.0f);
                const Stance rest = StanceOf(figure);
                EXPECT_TRUE(rest.seen);
                // The sprite figure has no yaw to check, so it is judged by having stayed unseen.
                // For the rest either side of the front passes: yaws of 45 and 315 both lie 45
                // from 0.
                if (figure.As<CharacterSpriteScriptController>())
                    EXPECT_FALSE(walking.seen) << "unseen while it walks, as it dissolved setting off";
                else
                    EXPECT_NEAR(std::abs(DeltaAngle(rest.yaw, 0.0f)), 45.0f, 0.5f) << "it rests turned to the front";
                EXPECT_EQ(rest.lift, 0.0f);
                // The hero outlives scenes.
                DestroyImmediate(figure->OwnerRef());
            }
}

TEST(StoppingAWalk, ATurnThatASceneAsksForGivesWayToALaterTurnAStopOrAWalk)
{
    TestManor manor;
    manor.Area(street, {0.0f, 0.0f, 0.0f}, 8, 6);
    const auto orrin = manor.Put("orrin/Orrin", "Orrin", street, start);
    // The angle is the facing to end at, not an amount to add: after a turn towards 180, asking
    // for 90 has to end at 90.
    const auto turn = [](int angle, float seconds) { EventManager::Invoke("Rotate", std::string("Orrin"), angle, seconds); };

    // A slow turn and a quick one after it: once the quick one is done the figure faces as it asked, with no slow turn
    // pulling it on round.
    turn(180, 2.0f);
    support::StepSeconds(0.3f);
    turn(90, 0.3f);
    // Looks 0.5 s and then 2.5 s after the quick turn began. The first is past its own 0.3 s, the
    // second past the 1.7 s that the slow turn had left.
    for (const float seconds : {0.5f, 2.0f})
    {
        support::StepSeconds(seconds);
        EXPECT_NEAR(orrin->ModelYaw(), 90.0f, 0.01f);
    }

    // Stopped part way, it stays as far round as it has come.
    turn(270, 2.0f);
    support::StepSeconds(0.5f);
    orrin->StopAllAction(false, true, "Idle");
    const float stopped = orrin->ModelYaw();
    EXPECT_GT(std::abs(DeltaAngle(stopped, 90.0f)), 1.0f) << "it had begun to turn";
    // The turn had 1.5 s to go when it was stopped, so it would show within these 2 s if it still
    // ran.
    support::StepSeconds(2.0f);
    EXPECT_NEAR(orrin->ModelYaw(), stopped, 1e-3f);

    // Setting off, it turns its own way.
    turn(0, 2.0f);
    // Leaves 1.9 s of the turn to run, so the walk sets off in the middle of it.
    support::StepSeconds(0.1f);
    Send(orrin, far);
    Stance walking;
    ASSERT_TRUE(StandsOn(orrin, far, walking));
    support::StepSeconds(1.0f);
    EXPECT_NEAR(std::abs(DeltaAngle(orrin->ModelYaw(), 0.0f)), 45.0f, 0.5f) << "it rests turned to the front";
}

TEST(StoppingAWalk, AClickMarkedWalkStoppedPartWayLetsGoOfTheHero)
{
    TestManor manor;
    manor.Area(street, {0.0f, 0.0f, 0.0f}, 8, 6);
    Controllers::lua = SceneObject::Create("Story")->AddComponent<LuaController>();
    const auto hero = Kinds().back().put(manor);
    hero->coroutines().Start(CoroutineType::StartMove,
                             hero->StartMove(ScriptsPriority::Free, hero->disappearTime, start, far, true, false, true));
    ASSERT_TRUE(support::StepUntil([&] { return hero->isAction; }, 3));
    // The walk was asked for at Free but holds her at Click while it runs. Finding Free after the
    // stop therefore shows that the stop gave the priority back.
    ASSERT_EQ(hero->scriptPriority(), ScriptsPriority::Click);
    hero->StopAllAction(false, true, "Idle");
    EXPECT_EQ(hero->scriptPriority(), ScriptsPriority::Free) << "the walk that held her is over";
}

}
}
