/*
 * Seats figures on the ground, on a bench and in an armchair, and checks how they rest, who may
 * get them up and where they end. The first test builds a small manor and drives the figure with
 * Seat scenes; the others start the game through playtest::Script and fetch figures from
 * Controllers::stageDirector. Most steps are asynchronous: a call such as SitOnBench begins
 * something, and StepUntil runs the game until it is done or the time is up.
 * StageDirector::forceDisableBehaviours is static, so tests that turn it on turn it off again at
 * their end.
 */
#include "boot/loading/Controllers.h"
#include "characters/TestManor.h"
#include "characters/behaviours/BaseBehaviour.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/seats/Benches.h"
#include "characters/students/StudentScriptController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Template.h"
#include "engine/figure/Figure.h"
#include "map/areas/PartMapController.h"
#include "playtest/script/Script.h"
#include "story/LuaController.h"

// Figures that sit down and get up again: the students on their lawn, and whoever a scene seats.

namespace game
{
namespace
{

/// An ambient scene that seats or not as the test says, and whose stop settles its figure as a cutscene's does.
class Seat final : public BaseBehaviour
{
public:
    // The flag picks between two kinds of scene: one that leaves its figure as it is when it
    // stops, and one that sends it back to Idle.
    explicit Seat(bool settlesOnStop) : settlesOnStop(settlesOnStop) {}

    // shared_from_this needs an owner, so a Seat has to be made with make_shared; one on the stack
    // would throw here.
    void EnqueueForCharacter(const Ref<CharacterBaseScriptController>& character) override
    {
        figure = character;
        figure->EnqueueBehaviour(shared_from_this());
    }
    void Launch() override { playing = true; }
    // The order matters. The figure is settled while this scene is still its current one, then
    // playing is cleared so that IsEnded already answers true, and last the figure is told that
    // the scene has stopped.
    void Stop() override
    {
        if (settlesOnStop)
            figure->StopAllAction(false, true, "Idle");
        playing = false;
        figure->OnBehaviourStop(shared_from_this());
    }
    void Pause() override {}
    void Unpause() override {}
    bool IsEnded() override { return !playing; }
    // The one flag serves three answers: a scene that has its figure but is not playing counts as
    // enqueued, and IsEnded is true then as well.
    bool IsEnqueued() override { return figure && !playing; }
    bool IsPlaying() override { return playing; }
    int GetPriority() override { return 0; }

    bool settlesOnStop;
    Ref<CharacterBaseScriptController> figure;
    bool playing = false;
};

// Joins name and id with '#', one of the forms under which the director finds a figure, as in
// \"Student#1\".
Ref<StudentScriptController> Student(int id)
{
    return Controllers::stageDirector->GetCharacter("Student#" + std::to_string(id)).As<StudentScriptController>();
}

/// Where a point lies on a bench, in cells from the middle of its cell: before it, towards the cell before the bench, and
/// aside, along its seat. The grid's two directions are the diagonals of the picture; the bench's cell is off the walking
/// grid, and its middle lies a step back from the cell before it.
Vec2 OnTheBench(const BenchPlace& place, Vec3 at)
{
    // The cell mirrored across the one before the bench. With the bench at {3, 4} and its front at
    // {3, 3}, it is {3, 2}.
    const PointInArray beyond{2 * place.front.x - place.cell.x, 2 * place.front.y - place.cell.y};
    const Vec3 front = LocationMapController::GetPosition(place.mapName, place.front);
    // Cells are evenly spaced, so the bench's middle follows from two cells on the walking grid.
    // If the front cell lies at x = 5 and the one beyond it at x = 6, the middle is 2 * 5 - 6 = 4.
    const Vec3 middle = front * 2.0f - LocationMapController::GetPosition(place.mapName, beyond);
    const Vec2 ahead(front - middle);
    const Vec2 from(at - middle);
    // Measures the point against the step ahead, axis by axis. A point one whole step ahead gives
    // ratios 1 and 1, hence {1, 0}. With the second ratio turned to -1 it lies wholly aside, hence
    // {0, 1}. Both parts of the step must differ from zero, which the diagonal grid ensures.
    return {(from.x / ahead.x + from.y / ahead.y) / 2, (from.x / ahead.x - from.y / ahead.y) / 2};
}

// A figure still on its way down plays StartSit and does not pass, so callers let some time go by
// first.
bool RestsSeated(const Ref<CharacterScriptController>& figure)
{
    return figure->IsSeated() &&
           (figure->CompareAnimationName(std::string("SitIdle")) || figure->CompareAnimationName(std::string("SitTalk")));
}

}

TEST(Sitting, AStopLeavesASitAloneThatItsSceneDidNotBeginAndAWalkGetsTheFigureUp)
{
    TestManor manor;
    manor.Area("02_hall", {0.0f, 0.0f, 0.0f}, 7, 7);
    const auto story = SceneObject::Create("Story")->AddComponent<LuaController>();
    Controllers::lua = story;
    const auto director = SceneObject::Create("StageDirector")->AddComponent<StageDirector>();
    const auto student = manor.Put("students/Student", "Student", "02_hall", {2, 2});
    ASSERT_TRUE(student->isSit);

    // One scene seats the student and leaves it seated; the next, a chat, stops as a cutscene does.
    const auto seating = std::make_shared<Seat>(false);
    seating->EnqueueForCharacter(student);
    // The sit begins while the seating scene is the current one, which makes it that scene's sit
    // and not the chat's.
    student->PlayAnimation("StartSit", false, 0.05f, 0.0f);
    // This scene does not settle on stop, so the student is free for the next scene but remains
    // seated.
    seating->Stop();
    const auto chat = std::make_shared<Seat>(true);
    chat->EnqueueForCharacter(student);
    // Unless the chat is really the current scene, its stop below would prove nothing.
    ASSERT_EQ(student->currentBehaviour(), chat);
    chat->Stop();
    support::StepSeconds(1.0f);
    EXPECT_TRUE(RestsSeated(student)) << "the chat did not seat it, and rests it seated";

    // A scene that seats the figure itself gets it up again as it stops.
    const auto own = std::make_shared<Seat>(true);
    own->EnqueueForCharacter(student);
    // Getting up first makes the next sit a fresh one, begun under this scene, so its stop is
    // entitled to end it.
    student->StandUp();
    student->SitDown();
    support::StepSeconds(1.0f);
    ASSERT_TRUE(RestsSeated(student));
    own->Stop();
    support::StepSeconds(1.0f);
    EXPECT_FALSE(student->IsSeated());
    EXPECT_TRUE(student->CompareAnimationName(std::string("Idle")));

    // Seated again outside any scene, a walk gets it up.
    student->SitDown();
    support::StepSeconds(1.0f);
    ASSERT_TRUE(RestsSeated(student));
    student->MoveToPoint({ScriptsPriority::Main, std::string("Student"), PointInArray{5, 5}});
    // Reaching the cell is not enough, since the walk may still be finishing there; isAction must
    // have dropped too.
    ASSERT_TRUE(support::StepUntil([&] { return student->currentPoint == PointInArray{5, 5} && !student->isAction; }, 15));
    EXPECT_FALSE(student->IsSeated());
}

TEST(Sitting, AGroupOfStudentsSitsDownOnItsLawnChatsSeatedAndGetsUpAgain)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    const auto garden = Controllers::stageDirector->BehavioursContainers["01_Area"];
    ASSERT_TRUE(garden);
    // Tells whether the garden offers this figure the group's scene now. The cast yields null for
    // scenes that are not timelines, and those are passed over.
    const auto offered = [&](int id) {
        const auto scenes = garden->GetBehavioursForCharacter(Student(id));
        return std::ranges::any_of(scenes, [](const auto& scene) {
            const auto* timeline = dynamic_cast<const TimelineBehaviour*>(scene.get());
            return timeline && timeline->GetTimelinePrefabName() == "StudentsRest1";
        });
    };
    // The camera looks at the first group.
    support::StepSeconds(0.5f);

    // The scene is made by hand, so the test does not depend on the director's random choice.
    auto rest = std::make_shared<TimelineBehaviour>();
    rest->timelinePrefab = Assets::Find<Template>("figures/StudentsRest1");
    ASSERT_TRUE(rest->timelinePrefab);
    std::vector<Ref<StudentScriptController>> group;
    std::vector<Vec3> places;
    // Students 1 to 3 form the group; number 4 belongs to the other one and serves as the control.
    for (int id = 1; id <= 3; ++id)
    {
        const auto student = Student(id);
        ASSERT_TRUE(student) << id;
        // The started game may already have given the student something to do, so its scenes, its
        // action and any pause are cleared before it is cast.
        student->StopAllBehaviours();
        student->StopAllAction(false, true, "Idle");
        student->unPause();
        group.push_back(student);
        // Taken after the student has been stopped, so that this is the place where the scene
        // finds it.
        places.push_back(student->Owner().Position());
    }
    EXPECT_FALSE(offered(4)) << "each group rests on its own lawn";
    // Enqueued through one member alone; the loop below checks that the scene has drawn in the
    // others.
    rest->EnqueueForCharacter(group[1]);
    for (const auto& student : group)
        ASSERT_TRUE(student->IsBehaviourInQueue(rest)) << "the scene names the whole group";
    ASSERT_TRUE(support::StepUntil([&] { return rest->IsPlaying(); }, 15));

    support::StepSeconds(3.0f);
    for (std::size_t i = 0; i < group.size(); ++i)
    {
        EXPECT_TRUE(RestsSeated(group[i])) << i;
        // Compared exactly, with no tolerance: sitting on the lawn must not shift the figure at
        // all.
        EXPECT_EQ(group[i]->Owner().Position(), places[i]) << "where it stood";
    }
    EXPECT_FALSE(Student(4)->IsSeated()) << "the other group goes on as it was";
    // Free again, the group may at once be given a rest on its lawn anew; what is seen here is this one's end.
    StageDirector::forceDisableBehaviours = true;
    // Remembers a passing moment. The speech bubble is gone by the time the scene ends, so the
    // wait looks for it at each check and keeps a true once found.
    bool lastSpoke = false;
    ASSERT_TRUE(support::StepUntil(
        [&] {
            lastSpoke = lastSpoke || (group[2]->sayDialog && group[2]->IsSeated());
            return !rest->IsPlaying();
        },
        25));
    EXPECT_TRUE(lastSpoke) << "each says its piece seated, in its own bubble";
    support::StepSeconds(1.0f);
    for (std::size_t i = 0; i < group.size(); ++i)
    {
        EXPECT_FALSE(group[i]->IsSeated()) << i;
        EXPECT_FALSE(group[i]->IsBehaviourInQueue(rest)) << i;
    }
    StageDirector::forceDisableBehaviours = false;
}

}

namespace game
{

TEST(Sitting, AStudentSitsOnTheMendedBenchFacingAwayFromItsBackAndStepsOffWhenItWalks)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    const auto table = Benches::Table();
    ASSERT_TRUE(table);
    // Benches of several areas share one table, so the garden's is picked out by its area.
    const auto garden = std::ranges::find_if(table->seats, [](const BenchSeat& seat) { return seat.mapName == "01_Area"; });
    ASSERT_NE(garden, table->seats.end());
    // The students' own scenes are left out here.
    StageDirector::forceDisableBehaviours = true;
    const auto first = Student(1);
    const auto second = Student(2);
    for (const auto& student : {first, second})
    {
        student->StopAllBehaviours();
        student->StopAllAction(false, true, "Idle");
    }
    // The cell to which a figure must return, read after it was stopped and before it is sent
    // anywhere.
    const PointInArray home = first->currentPoint;
    const PointInArray secondHome = second->currentPoint;

    // A broken bench is no seat.
    first->SitOnBench();
    // Nothing is expected to happen, so there is no condition to wait for; a fixed time gives a
    // wrong walk the chance to show.
    support::StepSeconds(4.0f);
    EXPECT_FALSE(first->IsOnBench());
    EXPECT_EQ(first->currentPoint, home);

    ASSERT_TRUE(script.Run("renovate garden_bench v1\nwait 240")) << script.error();
    first->SitOnBench();
    ASSERT_TRUE(support::StepUntil([&] { return first->IsOnBench(); }, 15));
    // Sent only once the first is seated, so the second has to choose its place with one already
    // taken.
    second->SitOnBench();
    ASSERT_TRUE(support::StepUntil([&] { return second->IsOnBench(); }, 15));
    support::StepSeconds(1.0f);
    for (const auto& student : {first, second})
    {
        EXPECT_TRUE(student->CompareAnimationName(std::string("BenchIdle")));
        EXPECT_EQ(student->currentPoint, student->bench->approach) << "it stands, for walks, on a cell before the bench";
        // Steps along the grid from the middle front cell: that cell or a direct neighbour will
        // do. With the front at {4, 4}, {5, 4} counts 1 and passes, while {5, 5} counts 2 and
        // fails.
        EXPECT_LE(std::abs(student->currentPoint.x - garden->front.x) + std::abs(student->currentPoint.y - garden->front.y), 1);
        // Rounding can reach a full turn, so 359.8 becomes 360 and then 0, the same facing.
        EXPECT_EQ(static_cast<int>(std::lround(student->ModelYaw())) % 360, Benches::Facing(*student->bench));
        // Seated, it holds its seat, not the cell it sat down from: the way before the bench stays open to the other.
        PathNode* before = nullptr;
        ASSERT_TRUE(LocationMapController::GetPartMapToMove("01_Area", true)->TryGetTile(student->currentPoint, before));
        EXPECT_FALSE(before->CharacterContains()) << "nobody stands on the cell before its place";
    }
    EXPECT_NE(first->bench->side, second->bench->side) << "side by side";
    EXPECT_NE(first->currentPoint, second->currentPoint) << "each sat down from its own side";
    for (const auto& student : {first, second})
    {
        // Over the seat, to its side, with its feet on the ground just before the seat's front edge.
        const Vec2 seated = OnTheBench(*student->bench, student->Owner().Position());
        // The limits are fractions of the step from the bench's middle to the cell before it. The
        // sideways ones use the absolute value, because either side may be taken.
        EXPECT_GT(seated.x, 0.16f) << "before the seat's front edge";
        EXPECT_LT(seated.x, 0.3f) << "and near it";
        EXPECT_GT(std::abs(seated.y), 0.1f) << "to one side";
        EXPECT_LT(std::abs(seated.y), 0.34f) << "within the bench's legs";
    }
    const auto third = Student(3);
    third->StopAllBehaviours();
    third->SitOnBench();
    support::StepSeconds(3.0f);
    EXPECT_FALSE(third->IsOnBench()) << "two places";

    // The seat's cell is the bench's: a walk past it goes round.
    EXPECT_FALSE(LocationMapController::GetPartMapToMove("01_Area", true)->GetPlace(garden->cell.x, garden->cell.y));

    // Walked off, the figure steps down before the bench first; told to leave, it also walks back to where it came from.
    first->MoveToPoint({ScriptsPriority::Main, std::string("Student#1"), home});
    // Three conditions together mean arrival: the home cell, no action in progress and no path
    // left to walk.
    ASSERT_TRUE(
        support::StepUntil([&] { return first->currentPoint == home && !first->isAction && !first->IsPathNotEmpty(); }, 20));
    EXPECT_FALSE(first->IsOnBench());
    EXPECT_FALSE(first->IsSeated());
    second->LeaveBench();
    ASSERT_TRUE(
        support::StepUntil([&] { return !second->IsOnBench() && second->currentPoint == secondHome && !second->isAction; }, 20));
    EXPECT_TRUE(second->CompareAnimationName(std::string("Idle")));
    // The same student was turned away earlier, so its success now shows that both places were
    // given back.
    third->SitOnBench();
    EXPECT_TRUE(support::StepUntil([&] { return third->IsOnBench(); }, 15)) << "the places are free again";
    StageDirector::forceDisableBehaviours = false;
}

}

namespace game
{

TEST(Sitting, TwoStudentsGoAndSitOnTheGardensBenchChatThereAndComeBack)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nrenovate garden_bench v1\nwait 240")) << script.error();
    auto scene = std::make_shared<TimelineBehaviour>();
    scene->timelinePrefab = Assets::Find<Template>("figures/StudentsBench_01_Area");
    ASSERT_TRUE(scene->timelinePrefab);
    // Student(2) is cast by the scene itself; only the first of the pair is enqueued below.
    std::vector<Ref<StudentScriptController>> pair{Student(1), Student(2)};
    std::vector<PointInArray> homes;
    for (const auto& student : pair)
    {
        student->StopAllBehaviours();
        student->StopAllAction(false, true, "Idle");
        homes.push_back(student->currentPoint);
    }
    scene->EnqueueForCharacter(pair[0]);
    ASSERT_TRUE(support::StepUntil([&] { return scene->IsPlaying(); }, 5));
    // Both flags hold on to moments in the middle of the scene. Once it has ended the pair is off
    // the bench, and neither could be checked any more.
    bool bothSeated = false;
    bool spokeSeated = false;
    ASSERT_TRUE(support::StepUntil(
        [&] {
            bothSeated = bothSeated || (pair[0]->IsOnBench() && pair[1]->IsOnBench());
            spokeSeated = spokeSeated || (pair[1]->IsOnBench() && pair[1]->sayDialog);
            return !scene->IsPlaying();
        },
        40));
    EXPECT_TRUE(bothSeated);
    EXPECT_TRUE(spokeSeated);
    for (std::size_t i = 0; i < pair.size(); ++i)
    {
        EXPECT_FALSE(pair[i]->IsOnBench()) << i;
        // The scene has to bring them back itself, as the test gives no order to walk.
        EXPECT_EQ(pair[i]->currentPoint, homes[i]) << "back with its group";
    }
}

}

namespace game
{

TEST(Sitting, OnABenchTheHipsOfEveryoneTallOrSmallRestOnTheSeat)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nrenovate garden_bench v1\nwait 240")) << script.error();
    StageDirector::forceDisableBehaviours = true;
    // The garden's people, two at a time: a student, the pupil, the mentor in his hat and the tall steward.
    const std::vector<std::vector<std::string>> pairs{{"Student#1", "Tilly"}, {"Orrin", "Bertram"}};
    // The bench has two places, so each pair must have left it before the next is sent.
    for (const auto& pair : pairs)
    {
        std::vector<Ref<CharacterScriptController>> sitters;
        for (const std::string& name : pair)
        {
            const auto figure = Controllers::stageDirector->GetCharacter(name).As<CharacterScriptController>();
            ASSERT_TRUE(figure) << name;
            figure->StopAllBehaviours();
            figure->StopAllAction(false, true, "Idle");
            figure->SitOnBench();
            ASSERT_TRUE(support::StepUntil([&] { return figure->IsOnBench(); }, 20)) << name;
            sitters.push_back(figure);
        }
        // IsOnBench is already true, but the body may still be moving into its pose; the hips are
        // measured after it has settled.
        support::StepSeconds(1.5f);
        for (std::size_t i = 0; i < sitters.size(); ++i)
        {
            const auto& figure = sitters[i];
            const BenchPlace& place = *figure->bench;
            // With a seat height of zero, hips on the ground would pass the check below, so the
            // height is tested first.
            EXPECT_GT(place.seatHeight, 0.1f) << "the table's seat, not the ground";
            // Height of the seat in the world. With the place at 0 and a seat 0.45 high, the hips
            // must lie between 0.43 and 0.47, whatever the figure's size.
            const float seat = Benches::Position(place).y + place.seatHeight;
            // The Figure component is searched for among the children too, since it need not sit
            // on the character's own object.
            const float hips = figure->Owner().GetComponentInChildren<Figure>()->JointPosition("Hips").y;
            EXPECT_NEAR(hips, seat, 0.02f) << pair[i];
            // Its feet rest on the ground before the seat's front edge and its front legs, so that the shins hang before
            // them, not beside them.
            const Vec2 seated = OnTheBench(place, Benches::Position(place));
            // Measured here is the place that Benches gives for the sitter, not where the figure
            // was found to be.
            EXPECT_GT(seated.x, 0.16f) << pair[i] << " sits before the seat's front edge";
            EXPECT_LT(seated.x, 0.3f) << pair[i] << " and on it";
        }
        for (const auto& figure : sitters)
            figure->LeaveBench();
        // Waits for both to be off and idle; otherwise the next pair could find a place still
        // held.
        ASSERT_TRUE(support::StepUntil(
            [&] {
                return std::ranges::none_of(sitters, [](const auto& figure) { return figure->IsOnBench() || figure->isAction; });
            },
            20));
    }
    StageDirector::forceDisableBehaviours = false;
}

}

namespace game
{

TEST(Sitting, AnArmchairSeatsOneInItsMiddleFacingAwayFromItsBack)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    // The armchair stands in the hall, so that area is made active before it is renovated.
    Controllers::lua->MapActivate("02_hall");
    ASSERT_TRUE(script.Run("renovate hall_armchair v1\nwait 240")) << script.error();
    const auto table = Benches::Table();
    ASSERT_TRUE(table);
    const auto armchair = std::ranges::find_if(table->seats, [](const BenchSeat& seat) { return seat.spot == "hall_armchair"; });
    ASSERT_NE(armchair, table->seats.end());
    EXPECT_EQ(armchair->places, 1);
    StageDirector::forceDisableBehaviours = true;
    std::vector<Ref<CharacterScriptController>> pair;
    // Orrin starts right before the armchair and Bertram elsewhere in the hall, so the first to
    // sit has no way to go.
    for (const auto& [name, cell] : {std::pair{"Orrin", armchair->front}, std::pair{"Bertram", PointInArray{-4, -2}}})
    {
        const auto figure = Controllers::stageDirector->GetCharacter(name).As<CharacterScriptController>();
        ASSERT_TRUE(figure) << name;
        figure->StopAllBehaviours();
        figure->StopAllAction(false, true, "Idle");
        // The area changes before the cell is set, because the cell numbers are counted in the
        // hall.
        figure->ChangeCurrentMapName("02_hall");
        figure->SetPosition(cell.x, cell.y);
        pair.push_back(figure);
    }
    const auto& orrin = pair[0];
    orrin->SitOnBench();
    ASSERT_TRUE(support::StepUntil([&] { return orrin->IsOnBench(); }, 15));
    support::StepSeconds(1.0f);
    // With a single place there is no left or right side, so the approach is exactly the front
    // cell, where a bench for two allows its neighbours.
    EXPECT_EQ(orrin->bench->approach, armchair->front) << "sat down from straight before it";
    EXPECT_EQ(static_cast<int>(std::lround(orrin->ModelYaw())) % 360, Benches::Facing(*orrin->bench));
    const Vec2 seated = OnTheBench(*orrin->bench, orrin->Owner().Position());
    // Zero aside means the middle; on the garden bench the same measure had to exceed 0.1.
    EXPECT_NEAR(seated.y, 0.0f, 0.02f) << "in the middle of the seat";
    EXPECT_GT(seated.x, 0.16f) << "before its front edge";
    const float hips = orrin->Owner().GetComponentInChildren<Figure>()->JointPosition("Hips").y;
    EXPECT_NEAR(hips, Benches::Position(*orrin->bench).y + armchair->seatHeight, 0.02f) << "on the cushion";

    const auto& bertram = pair[1];
    bertram->SitOnBench();
    support::StepSeconds(3.0f);
    // Refused while Orrin holds the only place, although Bertram was given time to walk over.
    EXPECT_FALSE(bertram->IsOnBench()) << "a seat for one";
    orrin->LeaveBench();
    ASSERT_TRUE(support::StepUntil([&] { return !orrin->IsOnBench() && !orrin->isAction; }, 20));
    // Orrin came from the front cell, so stepping off and going back end on the same one.
    EXPECT_EQ(orrin->currentPoint, armchair->front);
    StageDirector::forceDisableBehaviours = false;
}

}
