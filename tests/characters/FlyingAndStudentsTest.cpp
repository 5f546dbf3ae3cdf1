/*
 * Checks what sets a flying figure and the students apart from the walking cast: hops, a shadow
 * and untaken cells for the owl; looks, sizes, chatter and leave to act for the students. Commands
 * reach a figure by its name through EventManager, by SendMessage or by a direct call; a test then
 * steps time until a state shows and reads the figure. Two fixtures lay the ground, a pond with
 * the owl on it and a hall with a story controller. Where looks are compared between groups, the
 * random source is seeded first, so that the same deal can be had again.
 */
#include "boot/loading/Controllers.h"
#include "characters/TestManor.h"
#include "characters/flying/FlyingObjectScriptController.h"
#include "characters/students/StudentScriptController.h"
#include "core/props/SceneProps.h"
#include "core/services/EventManager.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "story/LuaController.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game
{
namespace
{

class Flier : public testing::Test
{
protected:
    void SetUp() override
    {
        manor.Area("05_pond", {0.0f, 0.0f, 0.0f}, 8, 8);
        owl = manor.Put<FlyingObjectScriptController>("owl/owl", "owl", "05_pond", {2, 2});
        // The child that is lifted in a hop. Height is read from its local y, while the owl's own
        // object marks the ground point beneath it.
        hips = owl->Owner().Find("Hips");
    }

    TestManor manor;
    Ref<FlyingObjectScriptController> owl;
    Ref<SceneObject> hips;
};

TEST_F(Flier, ItHopsStraightToTheCellAsHighAsTheWayIsLongWhileItsShadowFadesAndWidens)
{
    ASSERT_TRUE(hips);
    // Taken at rest, before the first hop, so that fading and coming back are measured against the
    // template's own shadow and not a fixed number.
    const float shadowAlpha = owl->shadow->color.a;
    EXPECT_EQ(LocationMapController::partMaps.at("05_pond")->GetPlaceCount(2, 2), 0) << "a flier takes no cell";

    // 1.1 high for every cell diagonal flown.
    const Vec3 target = LocationMapController::partMaps.at("05_pond")->GetTile({4, 4})->Part(DirPart::Center).Position();
    // The length of the way in units of one move. A way of 2 such lengths should lift the hips to
    // 1.1 * 2 = 2.2, give or take 0.1.
    const float diagonals = glm::length(Vec2(target - owl->Owner().Position())) / owl->oneMoveVectorLength;
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("owl"), PointInArray{4, 4});
    // The hop has to be seen to begin. Without this wait the next one, which ends when isAction is
    // false, could be satisfied before the owl has left the ground.
    ASSERT_TRUE(support::StepUntil([&] { return owl->isAction; }, 3));
    // The extremes lie somewhere between take-off and landing, so they are gathered at each call
    // of the wait below. The faintest starts from the resting alpha, so that any fading lowers it.
    float highest = 0.0f;
    float faintest = shadowAlpha;
    float widest = 0.0f;
    const bool landed = support::StepUntil(
        [&] {
            highest = std::max(highest, hips->LocalPosition().y);
            faintest = std::min(faintest, owl->shadow->color.a);
            widest = std::max(widest, owl->shadow->Owner().LocalScale().x);
            return !owl->isAction;
        },
        5);
    ASSERT_TRUE(landed);
    EXPECT_NEAR(highest, 1.1f * diagonals, 0.1f);
    EXPECT_LT(faintest, shadowAlpha * 0.1f);
    EXPECT_GT(widest, 1.3f);
    EXPECT_EQ(owl->currentPoint, (PointInArray{4, 4}));
    // Compared exactly, as is the position below: a remainder left at landing could add up from
    // hop to hop.
    EXPECT_EQ(hips->LocalPosition(), Vec3(0.0f)) << "it lands on its ground point";
    EXPECT_EQ(owl->Owner().Position(), target);
    // The shadow is still coming back when the hop is over, so it gets a further 1.2 s before it
    // is compared.
    support::StepSeconds(1.2f);
    EXPECT_NEAR(owl->shadow->color.a, shadowAlpha, 1e-4f) << "its shadow comes back";
}

TEST_F(Flier, StoppedInTheAirItDropsBackOntoItsGroundPointWithItsShadowAsAtRestForEveryLaterHop)
{
    const float restingAlpha = owl->shadow->color.a;
    const Vec3 restingScale = owl->shadow->Owner().LocalScale();
    const auto expectShadowAtRest = [&](const char* when) {
        EXPECT_NEAR(owl->shadow->color.a, restingAlpha, 1e-4f) << when;
        EXPECT_NEAR(owl->shadow->Owner().LocalScale().x, restingScale.x, 1e-4f) << when;
    };
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("owl"), PointInArray{7, 7});
    // The way is five cells along both axes, so hips above 1.0 mean an owl well up in the air and
    // not one just setting off or already down.
    ASSERT_TRUE(support::StepUntil([&] { return hips->LocalPosition().y > 1.0f; }, 5));
    // Makes sure that the shadow has lost more than a tenth of its alpha; otherwise finding it at
    // rest after the stop would prove nothing.
    ASSERT_LT(owl->shadow->color.a, restingAlpha * 0.9f);
    owl->StopAllAction(false, true, "Idle");
    // No time is stepped after the stop, so StopAllAction itself has to bring down the hips and
    // restore the shadow.
    EXPECT_EQ(hips->LocalPosition(), Vec3(0.0f));
    expectShadowAtRest("stopped in the air");

    // Two hops, the second setting off while the first one's shadow is still coming back.
    for (const PointInArray cell : {PointInArray{4, 4}, PointInArray{2, 2}})
    {
        EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("owl"), cell);
        ASSERT_TRUE(support::StepUntil([&] { return owl->isAction; }, 3));
        // The loop goes on as soon as the owl lands. A hop that took the shadow's present,
        // half-returned alpha for its resting one would keep that paler value, and the check after
        // the loop would find it.
        ASSERT_TRUE(support::StepUntil([&] { return !owl->isAction; }, 5));
    }
    support::StepSeconds(1.2f);
    expectShadowAtRest("after the later hops");
}

TEST_F(Flier, ACellThatTheAreaDoesNotHoldIsNowhereToFly)
{
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("owl"), PointInArray{40, 40});
    support::StepSeconds(2.0f);
    // The area is 8 by 8, so 40, 40 lies outside it. The command must leave no path behind, and
    // the owl stays on the cell where it was put.
    EXPECT_FALSE(owl->IsPathNotEmpty());
    EXPECT_EQ(owl->currentPoint, (PointInArray{2, 2}));
}

TEST(FlierBetweenAreas, ItFliesThroughTheDoorWithoutTakingACellOnEitherSide)
{
    TestManor manor;
    // Each area names the other together with the cell of its door: the way out of the street is
    // at 5, 3, and the way back out of the other area is at 1, 3, which is where one coming from
    // the street arrives.
    manor.Area("01_Street", {0.0f, 0.0f, 0.0f}, 5, 5, {{"01_Area", {5, 3}}});
    manor.Area("01_Area", {8.0f, 0.0f, 0.0f}, 5, 5, {{"01_Street", {1, 3}}});
    const auto owl = manor.Put<FlyingObjectScriptController>("owl/owl", "owl", "01_Street", {2, 3});
    EventManager::Invoke("ChangeMapAndMoveToPoint", ScriptsPriority::Main, std::string("owl"), PointInArray{3, 3},
                         std::string("01_Area"));
    ASSERT_TRUE(support::StepUntil([&] { return owl->currentMapName == "01_Area"; }, 10));
    EXPECT_EQ(owl->currentPoint, (PointInArray{1, 3})) << "it comes in at the door that leads back";
    // The cell alone is not enough, since the crossing has to be finished as well before the
    // counts below mean anything.
    ASSERT_TRUE(support::StepUntil([&] { return owl->currentPoint == PointInArray{3, 3} && !owl->IsCrossingAreas(); }, 20));
    // The three counts cover the cell where the owl came in, the one where it ended and the door
    // by which it left; a count above zero would be a place it still holds.
    const auto count = [](const char* area, int x, int y) {
        return LocationMapController::partMaps.at(area)->GetPlaceCount(x, y);
    };
    EXPECT_EQ(count("01_Area", 1, 3), 0) << "the next figure through the door stands where it would have";
    EXPECT_EQ(count("01_Area", 3, 3), 0);
    EXPECT_EQ(count("01_Street", 5, 3), 0);
}

class Students : public testing::Test
{
protected:
    void SetUp() override
    {
        manor.Area("02_hall", {0.0f, 0.0f, 0.0f}, 4, 4);
        // The story that the students give way to: whether it has ended decides in a later test if
        // they may act.
        Controllers::lua = SceneObject::Create("Story")->AddComponent<LuaController>();
    }

    TestManor manor;
};

TEST_F(Students, EachWearsOneOfTheSixLooksTakesItsCellAndNoTaps)
{
    std::set<std::string> looks;
    // Eight students have to show all the looks between them. Eight independent draws from six
    // would manage that only about one time in nine, so the looks must be dealt with regard to
    // those already worn.
    for (int i = 0; i < 8; ++i)
    {
        const auto student = manor.Put<StudentScriptController>("students/Student", "Student", "02_hall", {2, 2});
        // The look is the student's single child, so the name of that child tells which one it
        // wears.
        ASSERT_EQ(student->Owner().ChildCount(), 1);
        looks.insert(student->Owner().Child(0)->Name());
        EXPECT_TRUE(student->isSit);
        EXPECT_FALSE(student->isSpeaking);
        EXPECT_TRUE(student->animator);
        EXPECT_TRUE(student->collider);
        EXPECT_EQ(student->Owner().Tag(), "Character");
        EXPECT_TRUE(student->disableOutFromCurrentMap()) << "a scene does not send a student off its lawn";
    }
    EXPECT_EQ(looks.size(), StudentScriptController::skins.size());
}

TEST_F(Students, TheSixOfALawnWearSixLooksDrawnAtRandomAndTheSameDrawGivesTheSameLooks)
{
    manor.Area("01_Area", {20.0f, 0.0f, 0.0f}, 6, 6);
    // Set up with their ids, as the map sets them up from the save, the life of the manor seeded as a replay seeds it.
    const auto putSix = [&](std::uint32_t seed) {
        // Seeded before the first student is set up, because the looks are drawn while the six are
        // being made. A seed set any later would leave the deal to whatever was drawn before.
        Random::Life().Seed(seed);
        std::map<int, Ref<StudentScriptController>> six;
        for (const int id : {1, 2, 3, 4, 5, 6})
        {
            const auto object = Instantiate(Assets::Find<SceneObject>("students/Student"));
            object->SetName("Student");
            const auto student = object->GetComponent<StudentScriptController>();
            student->currentMapName = "01_Area";
            student->Init(id, "Student", {id, 2}, 0.0f, 0, "Default", LocationMapController::engineTileWidth,
                          LocationMapController::engineTileHeight);
            six[id] = student;
        }
        return six;
    };
    const auto looks = [](const std::map<int, Ref<StudentScriptController>>& six) {
        std::map<int, std::string> worn;
        for (const auto& [id, student] : six)
            worn[id] = student->Look();
        return worn;
    };
    const auto clear = [](const std::map<int, Ref<StudentScriptController>>& six) {
        for (const auto& [id, student] : six)
            Destroy(student->OwnerRef());
        // Time is stepped after the destroying, so that the next six are set up on an emptied lawn
        // and not beside the last ones.
        support::StepSeconds(0.1f);
    };
    const auto six = putSix(5);
    const auto first = looks(six);
    std::set<std::string> distinct;
    for (const auto& [id, look] : first)
    {
        // Compared by its beginning, so the child's name may carry more after the name of the
        // look.
        EXPECT_TRUE(six.at(id)->Owner().Child(0)->Name().starts_with(look)) << "it wears the look it was dealt";
        distinct.insert(look);
    }
    EXPECT_EQ(distinct.size(), 6u) << "no two of the lawn look alike";
    clear(six);

    // The same draw, whatever the students of another area wear, deals the same looks again.
    manor.Put<StudentScriptController>("students/Student", "Student", "02_hall", {2, 2});
    // putSix seeds afresh, after the student in the hall has been set up, so whatever that one
    // drew cannot shift this deal.
    const auto again = putSix(5);
    EXPECT_EQ(looks(again), first);
    clear(again);

    // Other draws deal the first student other looks: it is not its id that chooses.
    std::set<std::string> firstStudents;
    // Seed 5 is left out, as its deal is the one already compared above.
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 6u, 7u, 8u, 9u})
    {
        const auto drawn = putSix(seed);
        firstStudents.insert(drawn.at(1)->Look());
        clear(drawn);
    }
    // A look chosen by id would leave a single entry here. Of eight deals more than two different
    // looks are asked for, a loose bound that does not depend on which look a given seed brings.
    EXPECT_GT(firstStudents.size(), 2u);
}

TEST_F(Students, AStudentChatsOnlyWhileTheCameraSeesIt)
{
    // The talk bubbles made below are placed under this canvas.
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>()->SetSize(Vec2(1920, 1080));
    const auto student = manor.Put<StudentScriptController>("students/Student", "Student", "02_hall", {2, 2});
    ASSERT_TRUE(student->GetComponent<InOutScreenFlagController>()) << "the template carries the on-screen flag";
    // Lets the student finish appearing first, so that a refusal to chat further down comes from
    // the camera and not from its being hidden.
    support::StepSeconds(0.5f);
    ASSERT_FALSE(student->isHidden());
    const auto camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
    const auto plainBubble = [&] {
        return Instantiate(Assets::Find<SceneObject>("resources/UI/Elements/TalkWindow"), canvas)
            ->GetComponent<TalkWindowController>();
    };

    // Looking elsewhere: the student says nothing, and the bubble it had stays as it was.
    camera->Owner().SetPosition(student->Owner().Position() + Vec3(200.0f, 0.0f, -10.0f));
    EXPECT_FALSE(student->IsInScreen());
    const auto kept = plainBubble();
    student->sayDialog = kept;
    student->Talk("", "joy", false, false);
    // Talk puts another bubble in the place of this one when the student chats, so finding the
    // very same object shows that nothing was said.
    EXPECT_EQ(student->sayDialog, kept);

    // In sight, it chats: the plain bubble gives way to one of pictures.
    camera->Owner().SetPosition(student->Owner().Position() + Vec3(0.0f, 0.0f, -10.0f));
    EXPECT_TRUE(student->IsInScreen());
    // The same call with the same arguments as before; the camera's place is all that has changed.
    student->Talk("", "joy", false, false);
    EXPECT_NE(student->sayDialog, kept);
}

TEST_F(Students, TheyActOnlyWhileNobodyTellsTheStoryAndTheyAreNotHeld)
{
    const auto student = manor.Put<StudentScriptController>("students/Student", "Student", "02_hall", {2, 2});
    // Shows that the student acts when nothing holds it, so the refusals below can be laid to the
    // one thing changed before each.
    EXPECT_TRUE(student->RunAction({Actions::Say, "hello"}));
    student->SetScriptPriority(ScriptsPriority::Background);
    EXPECT_FALSE(student->RunAction({Actions::PlayAnimation, "Idle2"}));
    // Freed again before the story is set going, so that the next refusal has a single cause.
    student->SetScriptPriority(ScriptsPriority::Free);
    Controllers::lua->SetIsEnded(false);
    EXPECT_FALSE(student->RunAction({Actions::PlayAnimation, "Idle2"}));
    Controllers::lua->SetIsEnded(true);
    // The very action refused twice is now accepted, so a refusal leaves nothing behind that would
    // block a later one.
    EXPECT_TRUE(student->RunAction({Actions::PlayAnimation, "Idle2"}));
}

}

// This test and those after it stand outside the unnamed namespace, yet can still use its
// fixtures, because its names are visible throughout the same translation unit.
TEST_F(Students, AStudentComesInOneOfThreeSizesHoweverOftenItIsChosenAndTakesItsActionsFromAMarker)
{
    const auto student = manor.Put<StudentScriptController>("students/Student", "Student", "02_hall", {2, 2});
    ASSERT_TRUE(student->modelTransform);
    // Read before any time is stepped, as the template makes its own choice of size a little after
    // the student is put.
    const float drawn = student->modelTransform->LocalScale().x;
    std::set<int> sizes;
    // Thirty choices, so that all three sizes turn up: if they are equally likely, one would be
    // missing about once in 60000 runs.
    for (int i = 0; i < 30; ++i)
    {
        student->Owner().SendMessage("SetStudentScale");
        // The scale as a whole number, with 1200 for the look as drawn. Taken about the last size
        // instead, 1150 chosen twice running would give 1150 * 1150 / 1200, about 1102, which is
        // not in the expected set.
        sizes.insert(static_cast<int>(std::lround(student->modelTransform->LocalScale().x / drawn * 1200.0f)));
    }
    EXPECT_EQ(sizes, (std::set<int>{1150, 1200, 1250})) << "each size is taken about the look as drawn, not about the last";

    // Their template chooses each student's size once its look is on.
    std::set<int> placed;
    for (int i = 0; i < 12; ++i)
    {
        const auto other = manor.Put<StudentScriptController>("students/Student", "Student", "02_hall", {3, 3});
        // The template's choice needs a moment to be made; read at once, the scale would still be
        // that of the look as drawn.
        support::StepSeconds(0.3f);
        // Every look is drawn at 0.9 across.
        placed.insert(static_cast<int>(std::lround(other->modelTransform->LocalScale().x / 0.9f * 1200.0f)));
    }
    EXPECT_GT(placed.size(), 1u) << "a group of students is not of one height";
    // Twelve students need not show all three sizes, so it is enough that none has any other.
    // std::ranges::includes wants both ranges sorted, which sets are.
    EXPECT_TRUE(std::ranges::includes(std::set<int>{1150, 1200, 1250}, placed));

    // A marker carries its action as one text, the action's name first and its argument after a
    // space.
    ASSERT_TRUE(student->Owner().SendMessage("RunAction", std::string("PlayAnimation Idle2")));
    EXPECT_TRUE(support::StepUntil([&] { return student->animator->CurrentState().Is("Idle2"); }, 2));
    // Made only now, so that the text it gathers comes from the unknown action. Such an action is
    // reported in the log, and the student carries on.
    support::LogWatch log;
    student->Owner().SendMessage("RunAction", std::string("Clap"));
    EXPECT_THAT(log.text, testing::HasSubstr("there is no action \"Clap\""));
}

TEST_F(Students, AStudentsBubbleOfPicturesKeepsItsShapeOnceItHasAppeared)
{
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>()->SetSize(Vec2(1920, 1080));
    const auto bubble = Instantiate(Assets::Find<SceneObject>("resources/UI/Elements/TalkStudentWindow"), canvas)
                            ->GetComponent<TalkStudentWindowController>();
    const auto student = manor.Put<StudentScriptController>("students/Student", "Student", "02_hall", {2, 2});
    // Somebody sees it: a student off screen does not chat.
    SceneObject::Create("Main Camera")
        ->AddComponent<Camera>()
        ->Owner()
        .SetPosition(student->Owner().Position() + Vec3(0.0f, 0.0f, -10.0f));
    student->sayDialog = bubble;
    student->Talk("", "joy", false, false);
    // A second is allowed for the bubble to appear and settle; the size is the one it keeps
    // afterwards, not one passed through on the way.
    support::StepSeconds(1.0f);
    EXPECT_EQ(bubble->GetComponent<RectTransform>()->size(), Vec2(130, 95)) << "not shrunk to nothing as it settles";
}

}

namespace game
{

TEST_F(Flier, ByMagicItGoesAfterASecondWithItsShadowAndComesBackWithIt)
{
    // As the story's commands: it plays its vanishing charm, in which its shadow shrinks away, stays a second and fades
    // out; it comes back by its appearing charm, shadow and all; and a charm to come back within that second keeps it.
    const float shadowAlpha = owl->shadow->color.a;
    const Vec3 shadowScale = owl->shadow->Owner().LocalScale();
    ASSERT_GT(shadowAlpha, 0.0f);
    const auto command = [](const char* name) {
        EventManager::Invoke("PlayAnimation", ScriptsPriority::Main, std::string("owl"), std::string(name), false, 0.5f);
    };
    // Both alpha and scale have to be back, since the charm fades the shadow and shrinks it too;
    // one restored without the other would leave it faint or small.
    const auto shadowBack = [&] {
        return std::abs(owl->shadow->color.a - shadowAlpha) < 0.02f &&
               glm::distance(owl->shadow->Owner().LocalScale(), shadowScale) < 0.02f;
    };
    command("MagicDisappear");
    // Waits for the charm's own state, so that the times below run from its start and not from the
    // command.
    ASSERT_TRUE(support::StepUntil([&] { return owl->animator->CurrentState().Is("MagicDisappear"); }, 1));
    // At 0.8 s the owl is still to be seen; a further 1.0 s brings it to 1.8 s, well past the
    // second after which it goes.
    support::StepSeconds(0.8f);
    EXPECT_FALSE(owl->isHidden()) << "a second before it goes";
    EXPECT_LT(owl->shadow->color.a, shadowAlpha) << "its shadow going";
    support::StepSeconds(1.0f);
    EXPECT_TRUE(owl->isHidden());
    EXPECT_LT(owl->shadow->color.a, 0.01f);

    command("MagicAppear");
    ASSERT_TRUE(support::StepUntil([&] { return owl->animator->CurrentState().Is("MagicAppear"); }, 1));
    // The owl shows as soon as the appearing charm begins, while its shadow is given up to 3 s to
    // follow.
    EXPECT_FALSE(owl->isHidden());
    EXPECT_TRUE(support::StepUntil(shadowBack, 3)) << "its own shadow again: " << owl->shadow->color.a;

    command("MagicDisappear");
    // Half of the second has gone when the owl is called back. The 3 s after that reach far beyond
    // the moment at which the first charm would have hidden it, so a hiding still pending would be
    // caught.
    support::StepSeconds(0.5f);
    command("MagicAppear");
    support::StepSeconds(3.0f);
    EXPECT_FALSE(owl->isHidden()) << "called back within the second, it stays";
    EXPECT_TRUE(shadowBack()) << "with its shadow: " << owl->shadow->color.a << ", scale " << owl->shadow->Owner().LocalScale().x;
}

}
