/*
 * Drives the spots of an area from a ruined look to a chosen one by sending them the events
 * "Preview", "Select", "Set" and "Cancel". MakeSpot builds a spot from a SpotRecord and connects
 * it to the events, Raise sends an event, and Shown reads back the sprite. Looks load and changes
 * play over several frames, so the engine is stepped before a picture is checked. The ChangingSpot
 * fixture first waits for the asset bundles. Other tests cover sorting depths, linked spots,
 * masks, groups and taps.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "core/services/EventManager.h"
#include "core/tween/CurvesAnimationPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Loop.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "objects/changing/ChangingObjectMaskScriptController.h"
#include "objects/doors/DoorsController.h"
#include "objects/variants/ChangingVariants.h"
#include "support/Support.h"

namespace game
{
namespace
{
/// The garden's atlas holds the ruined bench and two looks of grass, which stand in for a spot's looks: the looks of
/// the folder "grass" are "flowers" (grass_flowers) and "tall" (grass_tall).
CharacterOrObject SpotRecord(const std::string& name, ChangeAnimationType kind, int id)
{
    CharacterOrObject record;
    record.name = name;
    record.mapName = "01_Area";
    record.id = id;
    record.Set(CharacterOrObject::type, "ChangingObject");
    // For a ruined spot this is the full name of its sprite. For a renovated one it is only the
    // look, such as "flowers", which together with texturesFolder gives grass_flowers.
    record.Set(CharacterOrObject::textureName, "bench_broken");
    record.Set(CharacterOrObject::folderName, "01_area");
    record.Set(CharacterOrObject::loadSprite, true);
    record.Set(CharacterOrObject::texturesFolder, "grass");
    record.Set(CharacterOrObject::changeAnimationType, static_cast<int>(kind));
    // Names the template that plays the change. Its copy hangs below the spot under this name with
    // "(Clone)" added, and the tests find it by that path.
    record.Set(CharacterOrObject::animationName, kind == ChangeAnimationType::Mask ? "Reveal" : "Standart");
    return record;
}

template <class Spot = ChangingObjectScriptController>
Ref<Spot> MakeSpot(const CharacterOrObject& record, const Ref<SceneObject>& parent = nullptr)
{
    const auto spot = SceneObject::Create("", parent)->AddComponent<Spot>();
    // Init fills in the spot's name and map before InitEventsSystem connects it to the events;
    // until then Raise doesn't reach it.
    spot->Init(record, 1.28f, 0.64f, false, false);
    spot->InitEventsSystem();
    return spot;
}

// A missing renderer or sprite reads as "nothing", so a test can poll a look that is still loading
// without a null check.
std::string Shown(const Ref<SpriteRenderer>& renderer)
{
    return renderer && renderer->sprite ? renderer->sprite->name : "nothing";
}

// The arguments travel as std::any, which keeps the exact type: a name must be wrapped in
// std::string, since a plain literal would arrive as const char*. The first argument names the
// spot that is meant.
void Raise(const std::string& suffix, std::vector<std::any> arguments)
{
    EventManager::Invoke("01_Area" + suffix, arguments);
}

class ChangingSpot : public testing::Test
{
protected:
    void SetUp() override
    {
        // Bundles load while frames pass. A failed ASSERT in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
    }
};

TEST_F(ChangingSpot, EachKindShowsTheFirstChoiceInItsOwnWayAndRemembersThatItHasRun)
{
    struct Case
    {
        ChangeAnimationType kind;
        // The kind that the spot keeps after its first change. Play, Load and Mask turn into
        // NoneWithLoadEffect, so their change doesn't play a second time; the other three stay
        // what they are.
        ChangeAnimationType savedKind;
        /// The change template stays below the spot and shows the look in its place.
        bool templateShowsTheLook;
    };
    const Case cases[] = {
        {ChangeAnimationType::Play, ChangeAnimationType::NoneWithLoadEffect, false},
        {ChangeAnimationType::Load, ChangeAnimationType::NoneWithLoadEffect, true},
        {ChangeAnimationType::Mask, ChangeAnimationType::NoneWithLoadEffect, false},
        {ChangeAnimationType::None, ChangeAnimationType::None, false},
        {ChangeAnimationType::NoneWithLoadEffect, ChangeAnimationType::NoneWithLoadEffect, false},
        {ChangeAnimationType::Layer, ChangeAnimationType::Layer, false},
    };
    int id = 10;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(c.kind)));
        // A layer belongs to the parent named after its look.
        const auto parent = SceneObject::Create("Grass_Flowers");
        const auto spot = MakeSpot(SpotRecord("Bed", c.kind, ++id), parent);
        ASSERT_TRUE(support::StepUntil([&] { return Shown(spot->sprite) == "bench_broken"; }));

        Raise("Preview", {std::string("Bed"), std::string("flowers"), true});
        ASSERT_TRUE(support::StepUntil([&] { return Shown(spot->sprite) == "grass_flowers"; })) << "the menu shows the look";
        EXPECT_EQ(spot->tempSprite ? spot->tempSprite->name : "", "bench_broken") << "and keeps the old one for the change";
        // In Preview and Select the third argument is true here for the first choice of a ruined
        // spot and false for a later one.
        Raise("Select", {std::string("Bed"), std::string("flowers"), true});
        EXPECT_TRUE(spot->isActivated);
        support::StepSeconds(4.0f);

        EXPECT_EQ(spot->changeAnimationType, c.savedKind);
        EXPECT_FALSE(spot->isRun);
        EXPECT_EQ(spot->textureName, "flowers");
        if (c.templateShowsTheLook)
        {
            // The Load change leaves its copied template in place. The part "new" shows the look
            // and the spot's own renderer is off, so the look isn't drawn twice.
            EXPECT_FALSE(spot->sprite->Enabled());
            const auto fresh = spot->Owner().Find("Standart(Clone)/new");
            ASSERT_TRUE(fresh);
            EXPECT_EQ(Shown(fresh->GetComponent<SpriteRenderer>()), "grass_flowers");
        }
        else
        {
            EXPECT_TRUE(spot->sprite->Enabled());
            EXPECT_EQ(Shown(spot->sprite), "grass_flowers");
            EXPECT_EQ(spot->sprite->maskInteraction, SpriteMaskInteraction::None);
            EXPECT_EQ(spot->Owner().ChildCount(), 0) << "the change's template is gone";
        }

        // A later choice only swaps the look.
        Raise("Select", {std::string("Bed"), std::string("tall"), false});
        support::StepSeconds(0.5f);
        // The parent is named Grass_Flowers, so only the look "flowers" belongs to it, and
        // choosing "tall" empties this spot.
        if (c.kind == ChangeAnimationType::Layer)
            EXPECT_EQ(spot->textureName, "") << "the other look is another parent's layer";
        else if (!c.templateShowsTheLook)
        {
            EXPECT_EQ(Shown(spot->sprite), "grass_tall");
            EXPECT_EQ(spot->Owner().ChildCount(), 0);
        }

        // From its record alone, a restart shows the chosen look at once, with no change played again.
        CharacterOrObject saved;
        // The record is taken before the parent is destroyed, since the spot is its child and goes
        // with it.
        saved.InitTo(*spot);
        Destroy(parent);
        // Destroy takes effect as frames pass. Without this step the old spot could still answer
        // to the name "Bed" beside the new one.
        support::StepSeconds(0.05f);
        const auto again = SceneObject::Create("Grass_Flowers");
        const auto restored = MakeSpot(saved, again);
        support::StepSeconds(0.2f);
        EXPECT_TRUE(restored->isActivated);
        EXPECT_EQ(restored->changeAnimationType, c.savedKind);
        if (c.kind == ChangeAnimationType::Layer)
            EXPECT_EQ(restored->textureName, "") << "the layer of another look stays empty";
        else
            EXPECT_EQ(Shown(restored->sprite), "grass_tall");
        // A child here would mean that the change's template had been placed again.
        EXPECT_EQ(restored->Owner().ChildCount(), 0);
        Destroy(again);
        support::StepSeconds(0.05f);
    }
}

TEST_F(ChangingSpot, AMaskChangeOpensARoundOfTheNewLookOverTheOldAtTheSpotsOwnSize)
{
    const auto spot = MakeSpot(SpotRecord("Bed", ChangeAnimationType::Mask, 40));
    ASSERT_TRUE(support::StepUntil([&] { return Shown(spot->sprite) == "bench_broken"; }));
    Raise("Preview", {std::string("Bed"), std::string("flowers"), true});
    ASSERT_TRUE(support::StepUntil([&] { return Shown(spot->sprite) == "grass_flowers"; }));
    Raise("Select", {std::string("Bed"), std::string("flowers"), true});

    // Every frame of the change: the old look stands where the spot does, at its size, and shows outside the round,
    // the new one inside it; the round only grows.
    int frames = 0;
    int wrong = 0;
    float round = 0.0f;
    float oldScale = 1.0f;
    for (int step = 0; step < 300 && spot->isRun; ++step)
    {
        engine::Loop::Step();
        // The change can run for some frames before its mask is there; those frames aren't judged.
        const auto mask = spot->Owner().GetComponentInChildren<SpriteMask>();
        if (!mask)
            continue;
        // The spot's own sprite shows the new look, so another renderer below the spot is taken
        // for the old one.
        Ref<SpriteRenderer> old;
        for (const auto& renderer : spot->Owner().GetComponentsInChildren<SpriteRenderer>())
            if (renderer.Get() != spot->sprite.Get())
                old = renderer;
        ASSERT_TRUE(old) << "the change shows the old look beside the new";
        ++frames;
        oldScale = std::max(oldScale, old->Owner().WorldScale().x);
        // Position and width are compared in world space because the old look hangs below the spot
        // and takes on the scales of its parents.
        const bool placed = Shown(old) == "bench_broken" &&
                            glm::distance(old->Owner().Position(), spot->Owner().Position()) < 1e-4f &&
                            std::abs(old->Owner().WorldScale().x - spot->Owner().WorldScale().x) < 1e-4f;
        const bool masked = old->maskInteraction == SpriteMaskInteraction::VisibleOutsideMask &&
                            spot->sprite->maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
        // A frame is wrong when one of the three conditions fails. The round may rest but not
        // shrink: widths of 0.2, 0.5 and 0.4 would make the third frame wrong. Counting instead of
        // checking here gives one message for the whole change.
        wrong += placed && masked && mask->Owner().WorldScale().x >= round ? 0 : 1;
        round = mask->Owner().WorldScale().x;
    }
    EXPECT_EQ(wrong, 0) << "of " << frames << " frames; the old look grew to " << oldScale
                        << " times the spot's size, or the new one showed outside the round";
    // Without this check a change that placed no mask would pass with 0 wrong of 0 frames.
    EXPECT_GT(frames, 20) << "the round opens over a while";
    EXPECT_GT(round, 1.0f);
    // Leaves time for the template to be removed and the mask setting to be reset.
    support::StepSeconds(1.0f);
    EXPECT_EQ(spot->sprite->maskInteraction, SpriteMaskInteraction::None);
    EXPECT_EQ(Shown(spot->sprite), "grass_flowers");
    EXPECT_EQ(spot->Owner().ChildCount(), 0);
}

TEST_F(ChangingSpot, AChoiceMadeInTheFrameOfItsPreviewEndsOnThatLook)
{
    // A fast rewind of the story opens the menu and chooses its first look at once, before the preview has loaded.
    int id = 40;
    for (const auto kind : {ChangeAnimationType::Play, ChangeAnimationType::Load, ChangeAnimationType::Mask,
                            ChangeAnimationType::None, ChangeAnimationType::NoneWithLoadEffect})
    {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)));
        const auto parent = SceneObject::Create("Beds");
        auto record = SpotRecord("Bed", kind, ++id);
        // The Load change's own template, which plays as it is placed and stays to show the look.
        if (kind == ChangeAnimationType::Load)
            record.Set(CharacterOrObject::animationName, "LoadChange");
        const auto spot = MakeSpot(record, parent);
        ASSERT_TRUE(support::StepUntil([&] { return Shown(spot->sprite) == "bench_broken"; }));
        Raise("Preview", {std::string("Bed"), std::string("flowers"), true});
        // With no frame between the two events, the choice must not take the ruin that is still on
        // the sprite for the new look.
        Raise("Select", {std::string("Bed"), std::string("flowers"), true});
        support::StepSeconds(4.0f);
        EXPECT_FALSE(spot->isRun);
        const auto fresh = spot->Owner().Find("LoadChange(Clone)/new");
        // Picks the renderer that carries the look: the spot's own if it is on, else the one in
        // the template that the Load change leaves behind. With neither, Shown gives "nothing" and
        // the check fails.
        const auto shown = spot->sprite->Enabled() ? spot->sprite : (fresh ? fresh->GetComponent<SpriteRenderer>() : nullptr);
        EXPECT_EQ(Shown(shown), "grass_flowers");
        // A renderer counts as seen only if it is on, its object is active up to the root and its
        // colour isn't faded out. An old look that is left in the tree but invisible is allowed.
        for (const auto& renderer : spot->Owner().GetComponentsInChildren<SpriteRenderer>())
            if (renderer->Enabled() && renderer->Owner().ActiveInHierarchy() && renderer->color.a > 0.01f)
                EXPECT_NE(Shown(renderer), "bench_broken") << "no part shows the ruin: " << renderer->Owner().Name();
        // The next round makes another spot named "Bed", so this one must be gone before events
        // are raised for that name again.
        Destroy(parent);
        support::StepSeconds(0.05f);
    }
}

TEST_F(ChangingSpot, QuickBrowsingEndsOnTheLastLookAskedFor)
{
    const auto spot = MakeSpot(SpotRecord("Bed", ChangeAnimationType::Play, 3));
    ASSERT_TRUE(support::StepUntil([&] { return Shown(spot->sprite) == "bench_broken"; }));
    // Four looks are asked for within one frame. Whatever order they finish loading in, an earlier
    // one must not replace the last.
    for (const char* look : {"flowers", "tall", "flowers", "tall"})
        Raise("Preview", {std::string("Bed"), std::string(look), true});
    support::StepSeconds(1.0f);
    EXPECT_EQ(Shown(spot->sprite), "grass_tall");
}

TEST_F(ChangingSpot, AHiddenSpotShownForRepeatedPreviewsHidesAgainWhenTheyEnd)
{
    // A spot that the story keeps shrunk to nothing until its moment: each preview only shows it for a while.
    const auto spot = MakeSpot(SpotRecord("Bed", ChangeAnimationType::None, 6));
    spot->Owner().SetLocalScale(Vec3(0.0f));
    for (const char* look : {"flowers", "tall", "flowers"})
    {
        // The fourth argument makes the preview show a hidden spot at full scale.
        Raise("Preview", {std::string("Bed"), std::string(look), true, true});
        support::StepSeconds(0.05f);
        EXPECT_EQ(spot->Owner().LocalScale(), Vec3(1.0f));
    }
    // The first preview has to remember the scale 0 before it sets 1. If the second remembered the
    // scale anew it would store 1, and the cancel would leave the spot visible.
    Raise("Cancel", {std::string("Bed"), false});
    support::StepSeconds(0.05f);
    EXPECT_EQ(spot->Owner().LocalScale(), Vec3(0.0f)) << "no later preview remembered the size that the first had forced";
}

TEST_F(ChangingSpot, ALoadChangeShowsTheFirstLookInItsTemplateAndALaterChoiceOnTheSpotItself)
{
    auto record = SpotRecord("Path", ChangeAnimationType::Load, 7);
    record.Set(CharacterOrObject::animationName, "LoadChange");
    const auto spot = MakeSpot(record);
    ASSERT_TRUE(support::StepUntil([&] { return Shown(spot->sprite) == "bench_broken"; }));
    Raise("Preview", {std::string("Path"), std::string("flowers"), true});
    Raise("Select", {std::string("Path"), std::string("flowers"), true});
    support::StepSeconds(1.5f);
    // Looks for the first child that has a part named "new" and returns its look only when it is
    // nearly opaque, above 0.9. A part still fading in and a missing template both give an empty
    // string.
    const auto shownByTemplate = [&] {
        for (const auto& child : spot->Owner().Children())
            if (const auto fresh = child->Find("new"))
                return fresh->GetComponent<SpriteRenderer>()->color.a > 0.9f ? Shown(fresh->GetComponent<SpriteRenderer>()) : "";
        return std::string();
    };
    EXPECT_EQ(shownByTemplate(), "grass_flowers") << "the change's template stays and shows the first look";
    EXPECT_FALSE(spot->sprite->Enabled());

    // Redecorated, the spot shows its new look itself: the first look's template has gone.
    Raise("Preview", {std::string("Path"), std::string("tall"), false});
    Raise("Select", {std::string("Path"), std::string("tall"), false});
    support::StepSeconds(0.5f);
    EXPECT_EQ(shownByTemplate(), "");
    EXPECT_TRUE(spot->sprite->Enabled());
    EXPECT_EQ(Shown(spot->sprite), "grass_tall");
}

/// An area's layer of tiles, standing (each tile sorted on its own) or flat.
Ref<Tilemap> Layer(const Ref<SceneObject>& area, const std::string& name, bool standing,
                   const std::vector<std::pair<Vec2i, std::string>>& tiles)
{
    const auto object = SceneObject::Create(name, area);
    const auto layer = object->AddComponent<Tilemap>();
    object->AddComponent<TilemapRenderer>()->sortsEachTile = standing;
    for (const auto& [cell, tile] : tiles)
        layer->SetTile(cell, std::make_shared<const Tile>(Tile{tile, {}, Vec2{0.0f}}));
    return layer;
}

/// A spot of the area standing on its ruined drawing, as the area's content places it.
Ref<ChangingObjectScriptController> SpotOn(const Ref<SceneObject>& area, const Tilemap& layer, Vec2i cell,
                                           const std::string& drawing)
{
    const auto object = SceneObject::Create(drawing, area);
    // The object stays inactive until its drawing and place are set, so that the component starts
    // on its final cell. Switched on earlier, it could look for its tile with no name and in the
    // wrong place.
    object->SetActive(false);
    const auto spot = object->AddComponent<ChangingObjectScriptController>();
    spot->textureName = drawing;
    object->SetPosition(layer.CellToWorld(cell));
    object->SetActive(true);
    return spot;
}

TEST_F(ChangingSpot, ASpotLyingFlatSortsOverItsLayerAndUnderWhoeverStandsOnItsFarEnd)
{
    const auto area = SceneObject::Create("Area");
    area->SetPosition(Vec3(0, 0, 3));
    // A runner over three cells of the paths, and a crate among the standing things.
    const auto paths = Layer(area, "Paths", false, {{{0, 0}, "carpet"}, {{1, 0}, "carpet_end"}, {{2, 0}, "carpet_end"}});
    const auto objects = Layer(area, "Objects", true, {{{0, 2}, "crate"}});
    const auto carpet = SpotOn(area, *paths, {0, 0}, "carpet");
    const auto crate = SpotOn(area, *objects, {0, 2}, "crate");
    const float crateDepth = crate->Owner().Position().z;
    support::StepSeconds(0.05f);

    EXPECT_TRUE(paths->HasTile({0, 0})) << "a flat layer keeps its tile under the new look";
    const float carpetDepth = carpet->Owner().Position().z;
    // A smaller z lies nearer the viewer. The carpet has a single depth for the three cells it
    // covers, so that depth must lie between DepthOf({2, 0}), where someone may stand, and the
    // SortingDepth() of its layer.
    EXPECT_LT(carpetDepth, paths->GetComponent<TilemapRenderer>()->SortingDepth()) << "the carpet lies over its layer";
    EXPECT_GT(carpetDepth, paths->DepthOf({2, 0})) << "one who stands on the runner's far end is drawn over it";

    EXPECT_FALSE(objects->HasTile({0, 2})) << "a standing spot draws its ruin itself";
    EXPECT_EQ(crate->Owner().Position().z, crateDepth) << "and sorts by its own cell";
}

TEST_F(ChangingSpot, ACancelledFirstPreviewLeavesTheSpotRuinedInItsOldFolder)
{
    auto record = SpotRecord("Bed", ChangeAnimationType::Play, 4);
    record.Set(CharacterOrObject::folderName, "bench_Old");
    const support::LogWatch log; // the folders hold nothing: only their names matter here
    const auto spot = MakeSpot(record);
    Raise("Preview", {std::string("Bed"), std::string("flowers"), true});
    // The folder changes as soon as a preview begins, before a look is chosen, so a cancel has to
    // put the old name back.
    EXPECT_EQ(spot->folderName, "bench_New");
    Raise("Cancel", {std::string("Bed"), true});
    EXPECT_EQ(spot->folderName, "bench_Old") << "a save made now keeps it ruined";
    EXPECT_FALSE(spot->isActivated);

    // A renovated spot that is told to forget its look goes back too.
    Raise("Set", {std::string("Bed"), std::string("tall"), true});
    EXPECT_EQ(spot->folderName, "bench_New");
    // The third argument makes the cancel drop a look that was already set. Without it a renovated
    // spot goes back to its chosen look, as the test of the links shows.
    Raise("Cancel", {std::string("Bed"), false, true});
    EXPECT_FALSE(spot->isActivated);
    EXPECT_EQ(spot->folderName, "bench_Old");
}

TEST_F(ChangingSpot, ASetOnARenovatedSpotShowsItsNewLookAndAnUnforcedOneWaitsForTheStory)
{
    const auto spot = MakeSpot(SpotRecord("Bed", ChangeAnimationType::None, 5));
    // The third argument of Set is force, and it is needed only while the spot is ruined: the last
    // Set of this test passes false and still works.
    Raise("Set", {std::string("Bed"), std::string("flowers"), false});
    EXPECT_FALSE(spot->isActivated) << "without force a ruined spot stays as it is";
    Raise("Set", {std::string("Bed"), std::string("flowers"), true});
    ASSERT_TRUE(support::StepUntil([&] { return Shown(spot->sprite) == "grass_flowers"; }));
    Raise("Set", {std::string("Bed"), std::string("tall"), false});
    EXPECT_TRUE(support::StepUntil([&] { return Shown(spot->sprite) == "grass_tall"; }));
}

TEST_F(ChangingSpot, AChoiceThatTheCatalogueLacksIsToldOfAndLeavesTheSpotAsItWas)
{
    const auto spot = MakeSpot(SpotRecord("Bed", ChangeAnimationType::None, 6));
    // The catalogue gets a single entry, so "tall" is a look that has a sprite but can't be
    // chosen.
    spot->ChangingVariants = std::make_shared<ChangingVariants>();
    spot->ChangingVariants->Variants.emplace_back().VariantName = "flowers";
    ASSERT_TRUE(support::StepUntil([&] { return Shown(spot->sprite) == "bench_broken"; }));
    {
        const support::LogWatch log;
        Raise("Select", {std::string("Bed"), std::string("tall"), true});
        support::StepSeconds(0.5f);
        EXPECT_THAT(log.text, testing::HasSubstr(R"(Select (Bed): there is no variant "tall")"));
    }
    EXPECT_FALSE(spot->isActivated);
    EXPECT_EQ(spot->textureName, "bench_broken");
    EXPECT_EQ(Shown(spot->sprite), "bench_broken");

    // The refused choice must leave the spot able to take a good one, here even without a preview.
    Raise("Select", {std::string("Bed"), std::string("flowers"), true});
    EXPECT_TRUE(support::StepUntil([&] { return Shown(spot->sprite) == "grass_flowers"; }));
    EXPECT_EQ(spot->textureName, "flowers");
}

TEST_F(ChangingSpot, APreviewFollowsTheLinksOnceAndOnlyRenovatedLinksShowIt)
{
    auto master = SpotRecord("WindowWest", ChangeAnimationType::None, 21);
    // The names are split at the comma, and the spaces around them are dropped.
    master.Set(CharacterOrObject::links, " WindowMiddle ,WindowEast");
    auto middle = SpotRecord("WindowMiddle", ChangeAnimationType::None, 22);
    // Following the links without a stop would run from WindowWest to WindowMiddle and back for
    // ever.
    middle.Set(CharacterOrObject::links, "WindowWest"); // round in a circle
    middle.Set(CharacterOrObject::isActivated, true);
    middle.Set(CharacterOrObject::textureName, "flowers");
    const auto west = MakeSpot(master);
    const auto centre = MakeSpot(middle);
    const auto east = MakeSpot(SpotRecord("WindowEast", ChangeAnimationType::None, 23));
    support::StepSeconds(0.5f);
    ASSERT_EQ(Shown(centre->sprite), "grass_flowers");

    Raise("Preview", {std::string("WindowWest"), std::string("tall"), true});
    support::StepSeconds(0.5f);
    EXPECT_EQ(Shown(west->sprite), "grass_tall");
    EXPECT_EQ(Shown(centre->sprite), "grass_tall") << "a renovated link follows";
    EXPECT_EQ(Shown(east->sprite), "bench_broken") << "a ruined link waits for its own first choice";

    Raise("Cancel", {std::string("WindowMiddle"), true});
    support::StepSeconds(0.5f);
    EXPECT_EQ(Shown(centre->sprite), "grass_flowers") << "a cancel brings back the chosen look";
}

TEST_F(ChangingSpot, AMaskWaitsOnlyWhileItsParentChanges)
{
    const auto courtyard = SceneObject::Create("Courtyard");
    const auto parentSpot = MakeSpot(SpotRecord("Fountain", ChangeAnimationType::Play, 31), courtyard);
    auto maskRecord = SpotRecord("FountainFront", ChangeAnimationType::None, 32);
    maskRecord.Set(CharacterOrObject::type, "ChangingObjectMask");
    // Holds the id of the parent spot, 31, as text. The parent is made first so that the mask can
    // find it.
    maskRecord.Set(CharacterOrObject::parentID, "31");
    maskRecord.Set(CharacterOrObject::isActivated, true);
    const auto mask = MakeSpot<ChangingObjectMaskScriptController>(maskRecord, courtyard);
    ASSERT_EQ(mask->parentChangingObject.Get(), parentSpot.Get());
    EXPECT_EQ(mask->Owner().Parent().Get(), parentSpot->OwnerRef().Get()) << "it moves below its parent";

    Raise("Preview", {std::string("Fountain"), std::string("flowers"), true});
    Raise("Preview", {std::string("FountainFront"), std::string("flowers"), true});
    EXPECT_EQ(Shown(mask->sprite), "nothing") << "a preview of the parent hides it";

    Raise("Select", {std::string("Fountain"), std::string("flowers"), true});
    Raise("Select", {std::string("FountainFront"), std::string("flowers"), true});
    support::StepSeconds(0.5f);
    EXPECT_GT(parentSpot->changesRunning, 0);
    EXPECT_EQ(Shown(mask->sprite), "nothing") << "the parent's change plays first";
    ASSERT_TRUE(support::StepUntil([&] { return parentSpot->changesRunning == 0; }));
    // Two seconds lie inside the wait of 2.5, and the next check allows two more, so the look must
    // come between 2 and 4 seconds after the parent's change ends.
    support::StepSeconds(2.0f);
    EXPECT_EQ(Shown(mask->sprite), "nothing") << "then 2.5 s pass";
    EXPECT_TRUE(support::StepUntil([&] { return Shown(mask->sprite) == "grass_flowers"; }, 2.0f));

    // With its parent at rest it does not wait for a change that never comes.
    Raise("Select", {std::string("FountainFront"), std::string("tall"), false});
    // The limit of 0.5 is shorter than the wait of 2.5, so a mask that waited would fail here.
    EXPECT_TRUE(support::StepUntil([&] { return Shown(mask->sprite) == "grass_tall"; }, 0.5f));
}

TEST_F(ChangingSpot, SpotsOfAGroupChangingTogetherLoadTheGroupOnce)
{
    const auto row = SceneObject::Create("Row");
    const auto group = row->AddComponent<ChangingGroupController>();
    group->animationName = "GroupGlow";
    const auto first = MakeSpot(SpotRecord("PaneA", ChangeAnimationType::None, 41), row);
    const auto second = MakeSpot(SpotRecord("PaneB", ChangeAnimationType::Play, 42), row);
    EXPECT_EQ(second->changingGroup.Get(), group.Get());
    // Both coroutines start in the same frame, before the group's effect has loaded, so the second
    // must join the first one's load instead of starting its own.
    first->StartCoroutine(group->Play());
    second->StartCoroutine(group->Play());
    support::StepSeconds(0.1f);
    ASSERT_TRUE(group->animation());
    EXPECT_EQ(row->Find("GroupGlow") ? 1 : 0, 1) << "one copy of the group's effect";
    EXPECT_FALSE(group->isFinish()) << "its clip plays";
    support::StepSeconds(1.5f);
    EXPECT_TRUE(group->isFinish());
    int copies = 0;
    // Find gives one match and can't tell of a second copy, so the children are counted by name.
    for (const auto& child : row->ChildList())
        copies += child->Name() == "GroupGlow";
    EXPECT_EQ(copies, 1);
}

}
}

namespace game
{
namespace
{

TEST_F(ChangingSpot, ATapBouncesARuinedSpotAndLeavesARenovatedOneToTheMenu)
{
    const auto spot = MakeSpot(SpotRecord("Bed", ChangeAnimationType::None, 51));
    spot->onClickAnimationType = SceneObjectScriptController::OnClickAnimationType::CURVES;
    spot->onClickCurvesAnimation = Assets::Find<TransformCurvesContainer>("all/TapBounce");
    ASSERT_TRUE(spot->onClickCurvesAnimation);
    spot->OnClick();
    // Looks in the middle of the bounce: 0.1 seconds after the tap the scale is off 1, and half a
    // second later it is back.
    support::StepSeconds(0.1f);
    EXPECT_NE(spot->Owner().LocalScale(), Vec3(1.0f)) << "it squashes";
    support::StepSeconds(0.5f);
    EXPECT_EQ(spot->Owner().LocalScale(), Vec3(1.0f));

    Raise("Set", {std::string("Bed"), std::string("tall"), true});
    spot->OnLongClick();
    spot->OnClick();
    // The ruined spot was squashed after the same 0.1 seconds, so a bounce would show here.
    support::StepSeconds(0.1f);
    EXPECT_EQ(spot->Owner().LocalScale(), Vec3(1.0f)) << "a renovated spot answers a tap through the menu";
}

}
}
