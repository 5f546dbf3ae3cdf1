/*
 * Drives the map's camera as a player would, by wheel, keys, fingers and drags, and checks where
 * it ends up and how much it shows. SetUp starts the game through a script, and the tests then mix
 * script lines with queued input and direct calls on the camera controller, letting frames run
 * before they measure what takes time. Queued events are handed over by DeliverInput. Two measures
 * recur: the size of the view, where smaller is closer, and whether the view's corners lie in the
 * zone that bounds it.
 */
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/SceneNames.h"
#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/routine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "map/areas/PartMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "support/Support.h"

#include <limits>

using namespace game;

namespace
{

/// The map as the player finds it, with its camera at rest.
class MapCamera : public testing::Test
{
protected:
    void SetUp() override
    {
        Play("size 1280 720\nstart\nwait 30");
        ASSERT_TRUE(camera().isActive);
    }

    // A fatal failure here leaves Play alone and not its caller, but one raised during SetUp keeps
    // the test's body from running.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    void Wait(int frames) { Play("wait " + std::to_string(frames)); }
    // Looked up at each call, so that after the map is loaded again the helpers speak to the new
    // controller.
    static MouseCameraController& camera() { return *Controllers::cameraController; }
    static float Size() { return camera().GetCamera()->orthographicSize; }
    static Vec2 At() { return Vec2(camera().Owner().Position()); }
    static float MinZoom() { return camera().GetCameraSettings().minZoom; }

    /// The mouse pressed at one pixel and moved a pixel a step to another, not yet released.
    void PressAndMove(Vec2 from, Vec2 to)
    {
        Input::QueueMouseMove(from);
        script.DeliverInput();
        Input::QueueMouseButton(MouseButton::Left, true);
        script.DeliverInput();
        // The length is cut to whole pixels while the last step still lands on the goal: 60 pixels
        // make 60 moves. Under one pixel there are no moves at all.
        const int steps = static_cast<int>(glm::length(to - from));
        for (int step = 1; step <= steps; ++step)
        {
            Input::QueueMouseMove(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
            script.DeliverInput();
        }
        // The pointer rests for four frames with the button down, so that the release that follows
        // counts as slow and sets off no glide.
        Wait(4);
    }
    void Release()
    {
        Input::QueueMouseButton(MouseButton::Left, false);
        script.DeliverInput();
    }
    static bool ViewInZone()
    {
        const auto& view = *camera().GetCamera();
        const Vec2 screen = view.pixelSize();
        for (const Vec2& corner : {Vec2{0.0f}, Vec2{screen.x, 0.0f}, Vec2{0.0f, screen.y}, screen})
            if (!camera().cameraZone->OverlapPoint(Vec2(view.ScreenToWorldPoint(corner))))
                return false;
        return true;
    }

    playtest::Script script;
};

TEST_F(MapCamera, StartsInsideItsZoneHalfwayBetweenItsSizes)
{
    ASSERT_TRUE(camera().cameraZone) << "the scene's default zone bounds the camera";
    EXPECT_TRUE(ViewInZone());
    EXPECT_FLOAT_EQ(Size(), (camera().maxZoom + MinZoom()) / 2.0f);
    EXPECT_GT(MouseCameraController::minDragDistance, 2.5f) << "taken from the screen's diagonal";
    EXPECT_FLOAT_EQ(camera().GetMultiplierResolution(), 1920.0f / 1280.0f);
}

TEST_F(MapCamera, TheWheelAndTheKeysZoomPastTheBoundsAndTheViewSettlesBack)
{
    struct Case
    {
        std::string input;
        bool closer;
    };
    std::string pressesOfPlus;
    for (int press = 0; press < 12; ++press)
        pressesOfPlus += "key Equals\n";
    // The cases share one camera and start where the one before settled: the outward wheel sets
    // out from the smallest size, and the key presses have to cross the range from the largest.
    for (const Case& zoom : {Case{"wheel 640 360 20", true}, Case{"wheel 640 360 -20", false}, Case{pressesOfPlus, true}})
    {
        SCOPED_TRACE(zoom.input);
        const float bound = zoom.closer ? MinZoom() : camera().maxZoom;
        // Closer means a smaller size, so the overshoot is taken off at the near bound and added
        // at the far one.
        const float overshoot = zoom.closer ? -MouseCameraController::zoomOvershoot : MouseCameraController::zoomOvershoot;
        Play(zoom.input);
        EXPECT_NEAR(Size(), bound + overshoot, 0.05f) << "a gesture pushes a little past the bound, and no further";
        Wait(360);
        EXPECT_NEAR(Size(), bound, 0.06f);
        // The tolerance above would accept a size just outside the bound; this does not.
        EXPECT_TRUE(zoom.closer ? Size() >= bound : Size() <= bound) << "settled within the bounds";
        EXPECT_TRUE(ViewInZone());
    }
}

TEST_F(MapCamera, APinchZoomsAndAfterTheFingersLiftGlidesBackIntoRange)
{
    const Vec2 middle{640.0f, 360.0f};
    // The fingers begin 100 pixels apart, 50 on either side of the middle, and after forty steps
    // of 10 pixels each they are 900 apart, at x 190 and 1090, still on the 1280 pixel screen.
    Input::QueueTouch(1, TouchPhase::Began, middle - Vec2{50.0f, 0.0f});
    Input::QueueTouch(2, TouchPhase::Began, middle + Vec2{50.0f, 0.0f});
    script.DeliverInput();
    // The fingers spread apart: closer in, past the smallest size.
    for (int step = 1; step <= 40; ++step)
    {
        Input::QueueTouch(1, TouchPhase::Moved, middle - Vec2{50.0f + 10.0f * static_cast<float>(step), 0.0f});
        Input::QueueTouch(2, TouchPhase::Moved, middle + Vec2{50.0f + 10.0f * static_cast<float>(step), 0.0f});
        script.DeliverInput();
    }
    EXPECT_NEAR(Size(), MinZoom() - MouseCameraController::zoomOvershoot, 0.01f);
    Input::QueueTouch(1, TouchPhase::Ended, middle - Vec2{450.0f, 0.0f});
    Input::QueueTouch(2, TouchPhase::Ended, middle + Vec2{450.0f, 0.0f});
    script.DeliverInput();
    Wait(30);
    EXPECT_GE(Size(), MinZoom()) << "the glide back rises to the smallest resting size";
    EXPECT_NEAR(Size(), MinZoom(), 0.05f);
}

TEST_F(MapCamera, APinchThatTakesNoTimeSettlesBackAtOnce)
{
    // With the game's clock stopped, the fingers come down, spread and lift with no time between: the glide back has no
    // time to take, and the size is set to its bound at once, never to a size that is not a number.
    Time::SetScale(0.0f);
    Wait(1);
    const Vec2 middle{640.0f, 360.0f};
    Input::QueueTouch(1, TouchPhase::Began, middle - Vec2{50.0f, 0.0f});
    Input::QueueTouch(2, TouchPhase::Began, middle + Vec2{50.0f, 0.0f});
    script.DeliverInput();
    for (int step = 1; step <= 40; ++step)
    {
        Input::QueueTouch(1, TouchPhase::Moved, middle - Vec2{50.0f + 10.0f * static_cast<float>(step), 0.0f});
        Input::QueueTouch(2, TouchPhase::Moved, middle + Vec2{50.0f + 10.0f * static_cast<float>(step), 0.0f});
        script.DeliverInput();
    }
    // Without a push past the bound there would be nothing to settle, and the checks after the
    // lift would prove little.
    ASSERT_LT(Size(), MinZoom()) << "the pinch pushed past the smallest size";
    Input::QueueTouch(1, TouchPhase::Ended, middle - Vec2{450.0f, 0.0f});
    Input::QueueTouch(2, TouchPhase::Ended, middle + Vec2{450.0f, 0.0f});
    script.DeliverInput();
    Wait(2);
    EXPECT_FLOAT_EQ(Size(), MinZoom());
    Time::SetScale(1.0f);
    Wait(30);
    EXPECT_FLOAT_EQ(Size(), MinZoom()) << "and stays there once the clock runs again";
    EXPECT_TRUE(ViewInZone());
}

TEST_F(MapCamera, ADragMovesTheMapWithThePointerAndOnlyAQuickReleaseGlidesOn)
{
    const Vec2 start = At();
    PressAndMove({640.0f, 360.0f}, {700.0f, 360.0f});
    EXPECT_LT(At().x, start.x) << "the camera moves against the pointer";
    EXPECT_FLOAT_EQ(At().y, start.y);
    Release();
    // Taken after the release, so a glide that began would show as a difference sixty frames
    // later.
    const Vec2 released = At();
    Wait(60);
    EXPECT_EQ(At(), released) << "a slow drag stops where it was let go";

    Play("drag 640 360 400 360");
    const Vec2 flung = At();
    Wait(60);
    EXPECT_GT(At().x, flung.x + 0.1f) << "a quick drag glides on after the release";
    EXPECT_TRUE(ViewInZone());
}

TEST_F(MapCamera, TheViewStopsAtTheZonesEdgeAndSpringsBackATileOnRelease)
{
    Input::QueueKey(KeyCode::RightArrow, true);
    script.DeliverInput();
    // Long enough to carry the view to the zone's right edge, where the held key can take it no
    // further, so the position read afterwards is the edge itself.
    Wait(600);
    Input::QueueKey(KeyCode::RightArrow, false);
    script.DeliverInput();
    EXPECT_TRUE(ViewInZone()) << "held against the edge, the view stays inside";
    const Vec2 atEdge = At();
    Wait(30);
    EXPECT_EQ(At(), atEdge);

    // Letting go of the key moves nothing; the release of a pointer is what brings the view one
    // tile width back from the edge, to the left here.
    Play("click 640 360");
    Wait(60);
    EXPECT_NEAR(At().x, atEdge.x - LocationMapController::engineTileWidth, 0.01f);
    EXPECT_FLOAT_EQ(At().y, atEdge.y);
}

TEST_F(MapCamera, BlocksNestAndOnlyTheLastUnblockLetsThePlayerMoveItAgain)
{
    camera().Block();
    camera().Block();
    // Two blocks less one leave the counter at 1, so the camera stays off and the drag below does
    // nothing.
    camera().Unblock();
    EXPECT_FALSE(camera().isActive);
    const Vec2 held = At();
    Play("drag 640 360 400 300\nwait 30");
    EXPECT_EQ(At(), held);

    camera().Unblock();
    EXPECT_TRUE(camera().isActive);
    // The counter stops at 0; were it to reach -1, a later Block would bring it to 0 and count for
    // nothing.
    camera().Unblock();
    EXPECT_EQ(camera().blockCameraCounter, 0);

    // Deactivation is kept apart from the counter, so it takes Activate and not Unblock to end it.
    camera().Disactivate();
    camera().Unblock();
    EXPECT_FALSE(camera().isActive) << "an extra unblock does not undo a deactivation";
    camera().Activate();
    EXPECT_TRUE(camera().isActive);
}

TEST_F(MapCamera, TheMapReopensWhereThePlayerLeftIt)
{
    Play("drag 640 360 500 420\nwait 60");
    const Vec2 left = At();
    // Blocking writes the camera's place to the CameraX and CameraY variables, and the map loaded
    // below opens at that same place.
    camera().Block();
    EXPECT_FLOAT_EQ(*GameState::GetFloatGlobalVariable("CameraX"), left.x);
    EXPECT_FLOAT_EQ(*GameState::GetFloatGlobalVariable("CameraY"), left.y);

    FindComponent<LoadingController>()->Loading(LevelType::None, -1, SceneNames::map, "", false, true);
    ASSERT_TRUE(support::StepUntil([] {
        return Controllers::locationMap() && Controllers::locationMap()->isReady && Controllers::cameraController &&
               Controllers::cameraController->isActive;
    }));
    EXPECT_NEAR(At().x, left.x, 1e-4f);
    EXPECT_NEAR(At().y, left.y, 1e-4f);
}

TEST_F(MapCamera, ScriptedMovesAimWithinTheSizesAndComeBack)
{
    const Vec2 home = At();
    const float homeSize = Size();
    // The arguments are a duration and a percentage of maxZoom; at 100, as in the move below, the
    // goal is maxZoom itself.
    camera().StartCoroutine(camera().ZoomTo(0.5f, 30.0f));
    Wait(60);
    EXPECT_NEAR(Size(), MinZoom(), 0.01f) << "30 percent of the largest size is below the smallest";

    const Vec3 there{home.x + 2.0f, home.y + 1.0f, 0.0f};
    camera().StartCoroutine(camera().MoveAndZoomToPoint(0.5f, 100, there));
    Wait(60);
    EXPECT_NEAR(At().x, there.x, 1e-4f);
    EXPECT_NEAR(At().y, there.y, 1e-4f);
    EXPECT_NEAR(Size(), camera().maxZoom, 0.01f);

    camera().MoveTo({home.x - 3.0f, home.y, 0.0f}, 0.5f);
    // Dropped, not queued: otherwise the camera would end at home.x + 5.
    camera().MoveTo({home.x + 5.0f, home.y, 0.0f}, 0.5f);
    Wait(60);
    EXPECT_NEAR(At().x, home.x - 3.0f, 1e-4f) << "a second move while one runs is ignored";
    camera().MoveTo({home.x, home.y + 1.0f, 0.0f}, 0.2f);
    Wait(40);
    EXPECT_NEAR(At().y, home.y + 1.0f, 1e-4f) << "once the first has ended, the next one runs";

    // The last move accepted ran from (home.x - 3, home.y) to (home.x, home.y + 1), so its start
    // is where the camera returns, not home.
    camera().StartCoroutine(camera().BackCamera(0.3f));
    Wait(40);
    EXPECT_NEAR(At().x, home.x - 3.0f, 0.01f) << "back to where the last move began";
    EXPECT_NEAR(At().y, home.y, 0.01f);
    (void)homeSize;
}

TEST_F(MapCamera, FollowsATargetAfterTheApproachAndLetsGoOfOneThatIsDestroyed)
{
    const float size = Size();
    // Room to follow in every direction, whatever the areas' box.
    camera().minXY = Vec3(-1000.0f);
    camera().maxXY = Vec3(1000.0f);
    auto target = SceneObject::Create("Walker");
    target->SetPosition(Vec3(At() + Vec2{2.0f, 0.0f}, 0.0f));
    camera().StartCoroutine(camera().SetTarget(target, 0, 0.3f));
    Wait(10);
    EXPECT_FALSE(camera().isFollow) << "following begins after the approach";
    Wait(40);
    EXPECT_TRUE(camera().isFollow);
    EXPECT_FLOAT_EQ(Size(), size) << "zoom 0 keeps the size";

    target->SetPosition(target->Position() + Vec3{1.0f, 0.5f, 0.0f});
    Wait(120);
    EXPECT_NEAR(At().x, target->Position().x, 0.01f);
    EXPECT_NEAR(At().y, target->Position().y, 0.01f);

    // The camera's reference reads as empty once the object is destroyed, though the test still
    // holds its own.
    DestroyImmediate(target);
    Wait(2);
    EXPECT_FALSE(camera().isFollow);
    EXPECT_FALSE(camera().target);
}

}

TEST_F(MapCamera, EveryOpenAreaCanBeBroughtUpClearOfThePlayButton)
{
    // The zone reaches below the lowest room that the story opens by what the play button takes of the screen at the map's
    // usual zoom, so that no room has to stay half under it: the secret room, lowest of all, least of all. The street and
    // the garden, open from the start, keep the zone that frames the opening.
    const auto zone = camera().cameraZone;
    ASSERT_TRUE(zone);
    const auto play = Controllers::locationMap()->playButton;
    ASSERT_TRUE(play && play->rect);
    // The button breathes, its body swelling and shrinking: held here, so that the test says how far.
    const auto breathe = [&](float scale) {
        for (const auto& breath : play->Owner().GetComponentsInChildren<Animation>())
        {
            // Stopping the animations first keeps them from writing over the scale set here.
            breath->Stop();
            breath->Owner().SetLocalScale(Vec3(scale));
        }
    };
    breathe(1.0f);
    const auto bottomOfZone = [&] {
        float bottom = std::numeric_limits<float>::max();
        for (const auto& path : zone->WorldPaths())
            for (const Vec2& point : path)
                bottom = std::min(bottom, point.y);
        return bottom;
    };
    // Read before the areas are opened here, as the value that the zone's bottom then has to go
    // below.
    const float asMade = bottomOfZone();
    for (const auto& [name, area] : LocationMapController::partMaps)
        if (area && !area->isLoad)
            Play("open " + name);
    const float zoneBottom = bottomOfZone();
    EXPECT_LT(zoneBottom, asMade);
    // An area may open at any moment of the breath: the zone is measured by the button at rest all the same.
    breathe(1.035f);
    camera().ReachBelowOpenAreas();
    EXPECT_FLOAT_EQ(bottomOfZone(), zoneBottom) << "the button's breath moves the bottom of the zone";
    // Back to rest before measuring, as a swollen button could raise its top and widen the band.
    breathe(1.0f);
    const auto canvas = play->Owner().Parent()->GetComponent<RectTransform>();
    ASSERT_TRUE(canvas);
    float playTop = std::numeric_limits<float>::lowest();
    for (const auto& image : play->Owner().GetComponentsInChildren<Image>())
        for (const Vec3& corner : image->GetComponent<RectTransform>()->GetWorldCorners())
            playTop = std::max(playTop, corner.y);
    const float screenBottom = canvas->GetWorldCorners()[0].y;
    // The band is the height, in world units, that the button covers from the bottom of the screen
    // up. With the view resting on a zone bottom of -10 and a band of 2, a room is clear of the
    // button if its lowest cell has its middle at -7.36 or higher, as the diamond reaches 0.64
    // further down.
    const float band = playTop - screenBottom;
    ASSERT_GT(band, 0.0f);
    for (const auto& [name, area] : LocationMapController::partMaps)
    {
        if (!area || area->openFromStart)
            continue;
        const auto [fromX, toX] = area->GetXRange();
        const auto [fromY, toY] = area->GetYRange();
        float lowest = std::numeric_limits<float>::max();
        // The ranges leave out their upper ends, and a zero point is passed over as a coordinate
        // without a cell.
        for (int x = fromX; x < toX; ++x)
            for (int y = fromY; y < toY; ++y)
                if (const Vec3 cell = area->GetPointInXY(x, y); cell != Vec3(0.0f))
                    lowest = std::min(lowest, cell.y);
        // An area where no cell was found has nothing to compare.
        if (lowest == std::numeric_limits<float>::max())
            continue;
        // A cell's diamond reaches half its height below its middle.
        EXPECT_LE(zoneBottom + band, lowest - 0.64f) << name;
    }
}
