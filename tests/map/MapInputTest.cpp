/*
 * Steers a new game's map by scripted clicks, presses and drags, and checks which of them send the
 * figure walking. The fixture opens the map at a fixed screen size, remembers the cell where the
 * hero stands, and then puts a listener on the "MoveToPointClick" event. Input goes in as pixels,
 * worked out from cells through the camera, and comes back in two ways: as orders recorded by the
 * listener and as the hero's own cell. The listener must go on after the opening has played, and
 * come off again before the next test.
 */
#include "boot/loading/Controllers.h"
#include "characters/player/PlayerController.h"
#include "core/services/EventManager.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/placers/LockLocationLabelController.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "playtest/script/Script.h"
#include "story/LuaController.h"
#include "support/Support.h"

#include <fmt/format.h>

using namespace game;

namespace maptest
{
/// Hears every order to walk that the map gives.
class WalkOrders final : public Component
{
public:
    static void Describe(Description<WalkOrders>&) {}
    // Copies the arguments, so that a test can read them long after the event is over; the orders
    // stay in the sequence in which they came.
    void Heard(const EventManager::EventArguments& arguments) { orders.push_back(arguments); }

    std::vector<EventManager::EventArguments> orders;
};
}

// An explicit instantiation brings in the template's members for this type, even those that
// nothing here names. It has to stand at namespace scope, outside the unnamed namespace below.
template class engine::Registered<maptest::WalkOrders>;

namespace
{

// One step from the cell (-4, -20) where the opening leaves the figure, so the walk is short and
// its end can't be mistaken for its start.
constexpr PointInArray nearCell{-4, -21};

/// The map of a new game, and every order to walk that it gives.
class MapInput : public testing::Test
{
protected:
    void SetUp() override
    {
        // The screen size is fixed because some tests name raw pixels, such as 1000 300, which
        // mean the same spot only at 1280 by 720.
        Play("size 1280 720\nstart\nwait 30");
        // A fatal failure inside Play returns from Play alone, so the player is checked here
        // before hero() dereferences it.
        ASSERT_TRUE(Controllers::Player);
        start = hero().currentPoint;
        listener = SceneObject::Create("Orders")->AddComponent<maptest::WalkOrders>();
        // Registered only now, so that walks ordered during the opening are not counted among the
        // test's own.
        EventManager::AddListenerArgs("MoveToPointClick", listener.operator->(), &maptest::WalkOrders::Heard);
    }
    void TearDown() override
    {
        // The event manager was given a bare pointer, so the same pointer and method are taken off
        // here while the listener is still held.
        EventManager::RemoveListenerArgs("MoveToPointClick", listener.operator->(), &maptest::WalkOrders::Heard);
    }

    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    /// The figure set off, or has arrived, at the cell.
    static bool WalksTo(PointInArray cell)
    {
        // Waits for the hero's own cell and not for the order, so a click passes only if the whole
        // way from input to movement works.
        return support::StepUntil([&] { return hero().currentPoint == cell; }, 10.0f);
    }
    /// Nothing sent her off: she still stands where she began.
    bool Stays()
    {
        // A second of steps gives an unwanted walk time to begin. Both the cell and IsMoving are
        // then asked, so that a walk still on its way out of the first cell counts as leaving.
        support::StepSeconds(1.0f);
        return hero().currentPoint == start && !hero().IsMoving();
    }

    /// Pixels from the top left, as the script's commands count them.
    static std::string PixelOf(Vec3 world)
    {
        const Vec3 screen = Camera::main()->WorldToScreenPoint(world);
        // The camera counts y from the bottom and the script from the top, so y is turned over: on
        // a screen 720 high, a y of 20 becomes 700. The casts drop the fraction of a pixel.
        return fmt::format("{} {}", static_cast<int>(screen.x), Screen::height() - static_cast<int>(screen.y));
    }
    static std::string PixelOf(PointInArray cell) { return PixelOf(LocationMapController::GetPosition("01_Street", cell)); }
    static PlayerController& hero() { return *Controllers::Player; }

    playtest::Script script;
    PointInArray start;
    Ref<maptest::WalkOrders> listener;
};

}

TEST_F(MapInput, ARightClickWalksTheFigureToTheCellUnderIt)
{
    EXPECT_EQ(start, (PointInArray{-4, -20})) << "a new game leaves her up the street, where its opening walked her";
    EXPECT_EQ(hero().currentMapName, "01_Street");
    Play("rclick " + PixelOf(nearCell));
    EXPECT_TRUE(WalksTo(nearCell));
    // Exactly one order is asserted before the first is read: an empty list would make the index
    // invalid, and a second order would mean that one click was heard twice.
    ASSERT_EQ(listener->orders.size(), 1u);
    const auto& order = listener->orders[0];
    // The order carries the cell's x and y as int and the area's name as std::string. any_cast
    // throws if the sender changes one of these types, even to one that converts.
    EXPECT_EQ(std::any_cast<int>(order.at(0)), nearCell.x);
    EXPECT_EQ(std::any_cast<int>(order.at(1)), nearCell.y);
    EXPECT_EQ(std::any_cast<std::string>(order.at(2)), "01_Street");
}

TEST_F(MapInput, ADoubleClickWalksAsARightClickDoesAndASingleClickDoesNot)
{
    const std::string at = PixelOf(nearCell);
    Play("click " + at);
    // Stays also lets a second go by, which keeps this lone click apart from the pair that
    // follows.
    EXPECT_TRUE(Stays()) << "one click is a tap, no walk";
    Play("click " + at + "\nclick " + at);
    EXPECT_TRUE(WalksTo(nearCell));
}

TEST_F(MapInput, NoWalkIsOrderedToNoCellNorAfterADrag)
{
    // The backdrop below the street, where no area has a cell: (0, 0) would mean none.
    std::string area;
    // The camera's point (40, 20) is the script's pixel 40 700, since 720 - 20 = 700; the check
    // below therefore speaks of the very spot that is clicked.
    const Vec3 nowhere = Camera::main()->ScreenToWorldPoint(Vec2{40.0f, 20.0f});
    ASSERT_FALSE(LocationMapController::TryFindMap(Vec2(nowhere), area, false));
    Play("rclick 40 700");
    EXPECT_TRUE(Stays());
    // While she changes area the map keeps her own area, where the point has no cell.
    hero().SetScriptPriority(ScriptsPriority::ChangeMap);
    Play("rclick 40 700\nwait 5");
    // Set free again before the drag, so that the hero's state can't be the reason why the drag
    // orders nothing.
    hero().SetScriptPriority(ScriptsPriority::Free);
    // The drag begins on a cell that she could walk to, so a press wrongly taken for a click would
    // show as an order.
    Play("drag " + PixelOf(nearCell) + " 200 200");
    EXPECT_TRUE(Stays());
    EXPECT_TRUE(listener->orders.empty()) << "no order, not even to the cell that means none";
}

TEST_F(MapInput, InputWaitsWhileAWindowIsOpenOrAStoryRuns)
{
    Play("tap HeartTable\nwait 60\nrclick " + PixelOf(nearCell));
    EXPECT_TRUE(Stays()) << "the lives window is open";
    Play("key Escape\nwait 60");
    // Marks a story as running without playing one; the window has been closed first, so only this
    // can hold the click back.
    Controllers::lua->SetIsEnded(false);
    Play("rclick " + PixelOf(nearCell));
    EXPECT_TRUE(Stays()) << "a story runs";
    Controllers::lua->SetIsEnded(true);
    Play("rclick " + PixelOf(nearCell));
    // The same click works once both hindrances are gone, which shows that the refusals above came
    // from them and not from a bad pixel.
    EXPECT_TRUE(WalksTo(nearCell));
}

TEST_F(MapInput, ALongPressOnARenovatedSpotFillsItsMarkAndLongClicksItAtTheEnd)
{
    const Vec3 at = LocationMapController::GetPosition("01_Street", nearCell);
    const auto spot = SceneObject::Create("Spot");
    spot->SetTag("ChangingObject");
    spot->SetPosition({at.x, at.y, 0.0f});
    // The collider lies round the spot's position, so the press, aimed at the same point, falls on
    // it.
    spot->AddComponent<BoxCollider2D>()->size = {1.0f, 1.0f};
    const auto changing = spot->AddComponent<ChangingObjectScriptController>();
    changing->isActivated = true;
    const auto& map = Controllers::locationMap();

    Input::QueueMouseMove(Vec2(Camera::main()->WorldToScreenPoint(at)));
    // The press is queued directly, and not through a script command, so that the button stays
    // down over the steps that follow. The checks then fall at 0.1, 0.4, 0.9 and 1.2 s of one
    // press, on both sides of the mark's start at 0.15 s and its end at 0.85 s.
    Input::QueueMouseButton(MouseButton::Left, true);
    support::StepSeconds(0.1f);
    EXPECT_FALSE(map->inputPointer) << "no mark before 0.15 s";
    support::StepSeconds(0.3f);
    ASSERT_TRUE(map->inputPointer) << "the mark fills while the press rests";
    support::StepSeconds(0.5f);
    EXPECT_FALSE(map->inputPointer) << "full at 0.85 s: the spot was long-clicked without waiting for the release";
    support::StepSeconds(0.3f);
    EXPECT_FALSE(map->inputPointer) << "and while it still rests, no second mark comes";
    Input::QueueMouseButton(MouseButton::Left, false);
    support::StepSeconds(0.2f);
    EXPECT_TRUE(listener->orders.empty()) << "a long press is no walk";
}

TEST_F(MapInput, ATapOnAClosedAreaShowsItsPlaqueButADragOverItDoesNot)
{
    // The closed hall, right of the street in the new game's view.
    std::string area;
    // A y of 420 from the bottom is 300 from the top (720 - 420), the pixel clicked next; no open
    // area may lie there, or the click would not test a closed one.
    ASSERT_FALSE(LocationMapController::TryFindMap(Vec2(Camera::main()->ScreenToWorldPoint(Vec2{1000.0f, 420.0f})), area, false));
    Play("click 1000 300\nwait 10");
    EXPECT_TRUE(Controllers::locationMap()->lockLocationLabel);
    Play("wait 150");
    EXPECT_FALSE(Controllers::locationMap()->lockLocationLabel) << "it rises, fades and goes";
    // Starts on the pixel that has just shown the plaque, so only the movement tells this press
    // from the tap.
    Play("drag 1000 300 700 300\nwait 10");
    EXPECT_FALSE(Controllers::locationMap()->lockLocationLabel) << "a drag is the camera's";
    EXPECT_TRUE(listener->orders.empty());
}
