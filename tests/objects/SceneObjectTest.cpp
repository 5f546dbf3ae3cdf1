/*
 * Follows a map object from its saved record through loading, unloading, recolouring, animation
 * and removal. Most tests build it with Restored from BenchRecord, which runs Init and then
 * InitEventsSystem, and then act on it directly or through EventManager. Loads and animations run
 * over frames, so the tests step time and look on both sides of the moment when something should
 * change. Tests that need a real picture wait for the bundles first; those about fading or colour
 * can put in an empty Sprite instead. Atlas uses, events and the save are shared by all objects,
 * so the tests that count on them set up their own starting state.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/resources/AtlasManager.h"
#include "core/services/EventManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "map/LocationMapController.h"
#include "objects/scene/SceneObjectScriptController.h"
#include "state/GameState.h"
#include "state/records/LocationsSetSaveData.h"
#include "state/records/SaveData.h"
#include "support/Support.h"

namespace game
{
namespace
{
/// The drawings of the front garden, whose atlas is its bundle.
constexpr const char* garden = "01_area";

CharacterOrObject BenchRecord()
{
    CharacterOrObject record;
    record.name = "Bench";
    // The map name begins the names of the object's events, as in "01_AreaDestoyObject". It is
    // spelled apart from the atlas folder "01_area", and the two are not interchangeable here.
    record.mapName = "01_Area";
    record.id = 7;
    record.Set(CharacterOrObject::type, "Object");
    record.Set(CharacterOrObject::textureName, "bench_broken");
    record.Set(CharacterOrObject::folderName, garden);
    record.Set(CharacterOrObject::loadSprite, true);
    record.Set(CharacterOrObject::sortingLayerName, "Default");
    return record;
}

Ref<SceneObjectScriptController> Restored(const CharacterOrObject& record, bool isHideMap = false)
{
    // Created without a name, since Init takes it from the record.
    const auto object = SceneObject::Create("")->AddComponent<SceneObjectScriptController>();
    // The last argument is false for a fresh restore and true for refreshing an object that
    // already has content; isHideMap gives the picture the grey of an area that is not loaded.
    object->Init(record, 1.28f, 0.64f, isHideMap, false);
    object->InitEventsSystem();
    return object;
}

// Returns void because ASSERT_TRUE leaves its function with a plain return. A timeout marks the
// test as failed but returns only from this helper.
void WaitForBundles()
{
    ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
}

TEST(SceneObject, ARestoredObjectShowsItsPictureOnceItsAreaLoadsAndIsTappableOnlyThen)
{
    WaitForBundles();
    const auto bench = Restored(BenchRecord());
    EXPECT_EQ(bench->Owner().Name(), "Bench");
    EXPECT_EQ(bench->id, 7);
    EXPECT_EQ(bench->Owner().Tag(), "SceneObject");
    EXPECT_FALSE(bench->sprite->sprite);
    EXPECT_FALSE(bench->GetComponent<PolygonCollider2D>()) << "nothing to tap before the picture";

    bench->Load();
    ASSERT_TRUE(support::StepUntil([&] { return bench->sprite->sprite != nullptr; }));
    EXPECT_EQ(bench->sprite->sprite->name, "bench_broken");
    // The collider gets a wait of its own, as it need not be there in the same frame as the
    // picture.
    EXPECT_TRUE(support::StepUntil([&] { return bench->GetComponent<PolygonCollider2D>() != nullptr; }));
    // The counter is shared by all loads, so a finished load has to bring it back to zero.
    EXPECT_EQ(LocationMapController::countAsyncLoads(), 0);

    bench->Unload();
    EXPECT_FALSE(bench->sprite->sprite);
    bench->Load();
    EXPECT_TRUE(support::StepUntil([&] { return bench->sprite->sprite != nullptr; })) << "the next load brings it back";
}

TEST(SceneObject, UnloadGivesBackOnlyTheAtlasUsesThatItsObjectTook)
{
    WaitForBundles();
    // Someone else holds the garden's atlas once.
    ASSERT_TRUE(AtlasManager::instance().GetSprite(garden, "bench_broken"));
    // Its Unload calls must give back nothing; otherwise they would use up the single use taken
    // above and the atlas would go.
    const auto never = Restored(BenchRecord());
    never->Unload();
    never->Unload();
    EXPECT_TRUE(AtlasManager::instance().GetAtlas(garden)) << "an object that never loaded took nothing";

    const auto shown = Restored(BenchRecord());
    shown->Load();
    ASSERT_TRUE(support::StepUntil([&] { return shown->sprite->sprite != nullptr; }));
    shown->Unload();
    // With the other holder's use there are two while the picture shows. The first Unload brings
    // that to one, and the second must leave it at one.
    shown->Unload();
    EXPECT_TRUE(AtlasManager::instance().GetAtlas(garden)) << "the other holder's use is still there";
}

TEST(SceneObject, RefreshingFromTheSaveKeepsWhatTheSaveLeavesOut)
{
    const auto lamp = SceneObject::Create("Lamp")->AddComponent<SceneObjectScriptController>();
    lamp->Owner().AddComponent<SpriteRenderer>();
    lamp->folderName = "lamps_Old";
    lamp->textureName = "lamp_out";
    CharacterOrObject record;
    record.name = "Lamp";
    record.mapName = "01_Area";
    record.Set(CharacterOrObject::folderName, "lamps_New");
    // The record sets no texture name but does set a folder, so one call shows both outcomes: the
    // missing value keeps "lamp_out", the given one replaces "lamps_Old".
    lamp->Init(record, 1.28f, 0.64f, false, true);
    EXPECT_EQ(lamp->textureName, "lamp_out") << "an empty texture in the record keeps the content's";
    EXPECT_EQ(lamp->folderName, "lamps_New") << "a record in the new folder moves the object there";

    const auto hidden = Restored(BenchRecord(), true);
    EXPECT_EQ(hidden->sprite->color, (Color{0.65f, 0.65f, 0.65f, 1.0f})) << "its area is not loaded";
    EXPECT_EQ(Restored(BenchRecord())->sprite->color, Color::White());
}

TEST(SceneObject, ADestroyEventFadesOrRemovesAndOnlyTheShortFormsAreRemembered)
{
    // The test reads and changes the save's list directly, so the save is marked as loaded first.
    GameState::saveIsLoaded = true;
    struct Case
    {
        // In order: the target, the fade time in seconds, whether to remove at once, and one value
        // more. The bare name, name with id, and id alone all reach the bench. In the third case
        // the true flag overrides the 0.5 s fade; in the fourth the extra argument keeps the
        // removal out of the save.
        std::vector<std::any> arguments;
        // Seconds after the event by which the object must be gone; 0 means before Invoke returns.
        float goneBy;
        bool recorded;
    };
    // Below 0.1 s the object's own 0.3 s fade is used.
    const Case cases[] = {
        {{std::string("Bench"), 0.05f}, 0.3f, true},
        {{std::string("Bench_7"), 0.2f}, 0.2f, true},
        {{std::string("7"), 0.5f, true}, 0.0f, true},
        {{std::string("Bench"), 0.2f, false, std::string("more")}, 0.2f, false},
    };
    for (const Case& c : cases)
    {
        auto& deleted = GameState::saveData().locationsSetSaveData().deletedObjectsList;
        // Cleared for each case, so the size afterwards is this case's own count, 0 or 1.
        deleted.clear();
        const auto bench = Restored(BenchRecord());
        // An empty Sprite gives the object a picture to fade without loading an atlas.
        bench->sprite->sprite = AssetRef<Sprite>(std::make_shared<Sprite>());
        // Holds the scene object rather than the component, because the removal of the whole
        // object is what gets checked.
        const Ref<SceneObject> object = bench->OwnerRef();
        EventManager::Invoke("01_AreaDestoyObject", c.arguments);
        if (c.goneBy == 0)
            EXPECT_FALSE(object) << "at once";
        else
        {
            // Looks 0.05 s before and after the deadline: a 0.2 s fade must still be running at
            // 0.15 s and be over at 0.25 s.
            support::StepSeconds(c.goneBy - 0.05f);
            EXPECT_TRUE(object) << "still fading at " << c.goneBy - 0.05f;
            support::StepSeconds(0.1f);
            EXPECT_FALSE(object) << "gone after " << c.goneBy;
        }
        EXPECT_EQ(deleted.size(), c.recorded ? 1u : 0u) << c.arguments.size() << " arguments";
    }
}

TEST(SceneObject, NamedLooksEndWhereTheyShould)
{
    const auto bench = Restored(BenchRecord());
    bench->sprite->sprite = AssetRef<Sprite>(std::make_shared<Sprite>());
    // Kept to check that the drop of UpAppear ends exactly where the object stood.
    const Vec3 place = bench->Owner().Position();

    bench->PlayAnimation("HalfDisappear", false, 1);
    support::StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(bench->sprite->color.a, 0.15f);

    // Starts from the alpha of 0.15 left by HalfDisappear, so reaching 1 in one short step proves
    // the jump to the end.
    bench->RewindAnimation("Appear", false, 1);
    support::StepSeconds(0.02f);
    EXPECT_FLOAT_EQ(bench->sprite->color.a, 1.0f) << "a rewind reaches the end in its first step";

    bench->PlayAnimation("UpAppear", false, 1);
    support::StepSeconds(0.1f);
    EXPECT_GT(bench->Owner().Position().y, place.y) << "it drops in from above";
    support::StepSeconds(0.5f);
    EXPECT_TRUE(Approximately(bench->Owner().Position(), place));
    EXPECT_EQ(bench->Owner().LocalScale(), Vec3(1.0f));

    bench->PlayAnimation("ToBlueColor", false, 1);
    support::StepSeconds(0.02f);
    EXPECT_EQ(bench->sprite->color, SceneObjectScriptController::blueGrey) << "its own picture greys at once";
    // The object's remembered colour has to change along with the renderer's.
    EXPECT_EQ(bench->currentColor, SceneObjectScriptController::blueGrey);

    // Hide works on the scale: it is still above zero after 0.3 s and zero after 0.6 s.
    bench->PlayAnimation("Hide", false, 1);
    support::StepSeconds(0.3f);
    EXPECT_GT(bench->Owner().LocalScale().x, 0.0f);
    support::StepSeconds(0.3f);
    EXPECT_EQ(bench->Owner().LocalScale(), Vec3(0.0f));
}

TEST(SceneObject, ATapBouncesTheObjectAndPutsItBack)
{
    const auto bench = Restored(BenchRecord());
    const Vec3 place = bench->Owner().Position();
    bench->StartCoroutine(bench->OnClickAnimation());
    support::StepSeconds(0.1f);
    EXPECT_GT(bench->Owner().LocalScale().x, 1.0f) << "it spreads";
    EXPECT_LT(bench->Owner().LocalScale().y, 1.0f);
    support::StepSeconds(0.3f);
    // Scale and place must both come back, or repeated taps would slowly deform or shift the
    // object.
    EXPECT_EQ(bench->Owner().LocalScale(), Vec3(1.0f));
    EXPECT_EQ(bench->Owner().Position(), place);
}

TEST(SceneObject, ClickPointsAreFoundInAnyLetterCase)
{
    const auto bench = Restored(BenchRecord());
    // The names differ only in case and so count as one. InitClickPoints keeps the first, with x
    // 2, whereas AddUPoint below overwrites it with x 6.
    bench->onClickPointsInEditor = {{"OnClickPoint", UPoint(2, 3, 90)}, {"onclickpoint", UPoint(4, 5, 90)}};
    bench->InitClickPoints();
    ASSERT_TRUE(bench->GetUPoint("onClickPoint"));
    EXPECT_EQ(bench->GetUPoint("onClickPoint")->x, 2) << "the first point of a name wins";

    bench->AddUPoint(UPoint(6, 7, 45), "ONCLICKPOINT");
    EXPECT_EQ(bench->GetUPoint("onClickPoint")->x, 6) << "a later one replaces it";
    UPoint nowhere(0, 0, 45);
    // Setting the point from float coordinates takes it off the cells; built with (0, 0) alone it
    // would lie on a cell and be accepted.
    nowhere.SetUPoint(3.0f, 4.0f, 45);
    bench->AddUPoint(nowhere, "onClickPointSecond");
    EXPECT_FALSE(bench->GetUPoint("onClickPointSecond")) << "a point on no cell is ignored";
}

}
}
