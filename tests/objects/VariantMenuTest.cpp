/*
 * Drives the windows that choose, buy or preview a spot's look, and checks what the spot shows and
 * what it keeps afterwards. Helpers build a catalogue, a spot that draws from it and an open menu;
 * the tests then call the window's methods directly and step time so that its coroutines and the
 * change of look can run. The save flag and the map's interface block are static, so the fixture
 * sets them before each of its tests. The test outside the fixture opens the menu on the started
 * map through a script.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "events/GameEvent.h"
#include "map/LocationMapController.h"
#include "maphud/variants/MenuSelect.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/changing/ChangingPrefabController.h"
#include "objects/doors/DoorsController.h"
#include "objects/variants/ChangingVariants.h"
#include "objects/variants/MenuBuy.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{

// A look belongs to the player from the start unless false is passed, which makes it a locked one.
// The cost matters only where a test buys.
ChangingVariant MenuLook(const std::string& name, bool activeDefault = true, int cost = 0)
{
    ChangingVariant look;
    look.VariantName = name;
    look.ActiveDefault = activeDefault;
    look.Cost = cost;
    return look;
}

AssetRef<ChangingVariants> MenuCatalogue(const std::string& name, std::vector<ChangingVariant> looks)
{
    auto catalogue = std::make_shared<ChangingVariants>();
    catalogue->name = name;
    catalogue->Variants = std::move(looks);
    return catalogue;
}

/// A spot of the garden whose looks are grass drawings: "flowers" shows grass_flowers, "tall" grass_tall.
Ref<ChangingObjectScriptController> MenuSpot(const std::string& name, int id, AssetRef<ChangingVariants> looks,
                                             bool activated = false, const std::string& chosen = "")
{
    CharacterOrObject record;
    record.name = name;
    record.mapName = "01_Area";
    record.id = id;
    // Until it is activated the spot carries a broken texture instead of a look, and the chosen
    // argument is ignored.
    record.Set(CharacterOrObject::textureName, activated ? chosen : "bench_broken");
    record.Set(CharacterOrObject::folderName, "01_area");
    record.Set(CharacterOrObject::loadSprite, true);
    record.Set(CharacterOrObject::texturesFolder, "grass");
    record.Set(CharacterOrObject::isActivated, activated);
    // With no change animation a new look is expected on the sprite within the fractions of a
    // second that the tests step.
    record.Set(CharacterOrObject::changeAnimationType, static_cast<int>(ChangeAnimationType::None));
    const auto spot = SceneObject::Create("")->AddComponent<ChangingObjectScriptController>();
    spot->ChangingVariants = std::move(looks);
    spot->Init(record, 1.28f, 0.64f, false, false);
    spot->InitEventsSystem();
    return spot;
}

// Reads the drawing on the renderer, not the stored choice, which is textureName. The two differ
// while a look is only previewed, so tests that care about both check both.
std::string Showing(const Ref<ChangingObjectScriptController>& spot)
{
    return spot->sprite && spot->sprite->sprite ? spot->sprite->sprite->name : "nothing";
}

Ref<MenuSelect> OpenMenu(const Ref<ChangingObjectScriptController>& spot, bool previewLink = false)
{
    const auto menu = SceneObject::Create("WindowSelect")->AddComponent<MenuSelect>();
    menu->Launch(spot, "", spot->isActivated, "", previewLink);
    // Gives the menu time to open on the spot's current look before a test touches it.
    support::StepSeconds(0.5f);
    return menu;
}

class VariantMenu : public testing::Test
{
protected:
    void SetUp() override
    {
        // No spot or window is made until the bundles are in; if they never come, the assertion
        // stops the test here.
        ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
        // An earlier test may have left either of these otherwise. Flags become purchases only
        // with a loaded save, and the checks after a close compare the block with Free.
        GameState::saveIsLoaded = true;
        LocationMapController::blockInterface = BlockInterface::Free;
    }
};

TEST_F(VariantMenu, ALinkTakesTheLookOfTheVariantsOwnNumberPastALockedOne)
{
    // The master's second look is locked, so the menu's second item is the master's third look.
    const auto master = MenuSpot(
        "Gate", 1, MenuCatalogue("gate", {MenuLook("tall"), MenuLook("gold", false), MenuLook("flowers")}), true, "tall");
    // Links are names in one comma-separated string. The spots that bear them are made afterwards,
    // but before the menu opens.
    master->links = "Post, Lamp";
    const auto post =
        MenuSpot("Post", 2, MenuCatalogue("post", {MenuLook("tall"), MenuLook("gold"), MenuLook("b")}), true, "tall");
    const auto lamp = MenuSpot("Lamp", 3, MenuCatalogue("lamp", {MenuLook("tall"), MenuLook("gold")}), true, "tall");
    const auto menu = OpenMenu(master);
    ASSERT_EQ(menu->ActualCount(), 2);
    // Items and looks are numbered apart: looks 0 and 2 are offered as items 0 and 1, so item 1
    // means look 2. That number is carried over to the links. Post has a look 2, "b"; Lamp's list
    // ends at 1, so there is nothing for it to take.
    menu->OnChanged(1);
    support::StepSeconds(0.5f);
    EXPECT_EQ(menu->FactNumber(), 2);
    EXPECT_EQ(Showing(master), "grass_flowers");
    EXPECT_EQ(Showing(post), "grass_b") << "the link's own third look, not its second";
    EXPECT_EQ(MenuSelect::GetCurrentVariant(post, 2), "b");
    EXPECT_EQ(MenuSelect::GetCurrentVariant(lamp, 2), "") << "a shorter list has no such look";
    EXPECT_EQ(MenuSelect::GetCurrentVariant(lamp, -1), "");
}

TEST_F(VariantMenu, AChoiceIsKeptAndACancelOrASystemCloseGivesBackTheLookThatWasThere)
{
    const auto looks = MenuCatalogue("bed", {MenuLook("tall"), MenuLook("flowers")});
    const auto bed = MenuSpot("Bed", 4, looks, true, "tall");
    auto menu = OpenMenu(bed);
    menu->OnChanged(1);
    support::StepSeconds(0.3f);
    EXPECT_EQ(Showing(bed), "grass_flowers") << "the spot shows the look under the cursor";
    menu->Cancel();
    support::StepSeconds(0.5f);
    EXPECT_EQ(Showing(bed), "grass_tall");
    // The stored name is checked beside the drawing, because a cancel must leave the choice itself
    // as it was and not merely redraw the old picture.
    EXPECT_EQ(bed->textureName, "tall");
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::Free);

    menu = OpenMenu(bed);
    menu->OnChanged(1);
    support::StepSeconds(0.3f);
    // Goes through the other way of closing, with the same unchosen preview on the spot, since
    // both have to restore it.
    menu->CloseBySystem();
    support::StepSeconds(0.5f);
    EXPECT_EQ(Showing(bed), "grass_tall") << "a window that the game closes takes no unchosen look with it";

    menu = OpenMenu(bed);
    menu->OnChanged(1);
    menu->Select();
    // A second press before any time has passed must not upset the choice made by the first.
    menu->Select();
    support::StepSeconds(0.5f);
    EXPECT_EQ(bed->textureName, "flowers");
    EXPECT_EQ(Showing(bed), "grass_flowers");
}

TEST_F(VariantMenu, TappingAnotherSpotRebuildsTheMenuForItsOwnLook)
{
    const auto bed =
        MenuSpot("Bed", 5, MenuCatalogue("bed", {MenuLook("tall"), MenuLook("b"), MenuLook("flowers")}), true, "flowers");
    const auto hedge = MenuSpot("Hedge", 6, MenuCatalogue("hedge", {MenuLook("flowers"), MenuLook("tall")}), true, "tall");
    // The path's chosen look is none of its offered ones any more.
    const auto path = MenuSpot("Path", 9, MenuCatalogue("path", {MenuLook("b"), MenuLook("flowers")}), true, "tall");
    // The menu opens at the place of the spot's chosen look: "flowers" is third in the bed's list,
    // hence number 2.
    const auto menu = OpenMenu(bed);
    EXPECT_EQ(menu->currentNumber, 2);
    // The same menu moves to another spot without being closed, so the bed's look has to be given
    // back here and not by a cancel. The new number comes from the hedge's own list, where "tall"
    // is at 1.
    menu->ChangePrefObject(hedge, true, "");
    support::StepSeconds(0.5f);
    EXPECT_EQ(menu->changingObject().Get(), hedge.Get());
    EXPECT_EQ(menu->currentNumber, 1) << "the hedge's own chosen look";
    EXPECT_EQ(Showing(bed), "grass_flowers") << "the bed's preview is taken back";
    EXPECT_EQ(Showing(hedge), "grass_tall");

    menu->ChangePrefObject(path, true, "");
    support::StepSeconds(0.5f);
    // "tall" is not in the path's list, so the number falls back to 0 and "b" is previewed. The
    // cancel below still restores "tall", which therefore cannot come from the list.
    EXPECT_EQ(menu->currentNumber, 0) << "nothing of the hedge's number is kept";
    EXPECT_EQ(Showing(path), "grass_b");
    menu->Cancel();
    support::StepSeconds(0.5f);
    EXPECT_EQ(Showing(path), "grass_tall");
}

TEST_F(VariantMenu, APurchaseChargesOnceAndTakesThePreviewOffTheSpotAndItsLinks)
{
    const auto looks = MenuCatalogue("fountain", {MenuLook("tall"), MenuLook("flowers", false, 30)});
    // The same number as the spot's id, since a purchase is recorded under the spot it belongs to.
    looks->ObjectId = 7;
    const auto fountain = MenuSpot("Fountain", 7, looks, true, "tall");
    fountain->links = "Basin";
    const auto basin = MenuSpot("Basin", 8, MenuCatalogue("basin", {MenuLook("tall"), MenuLook("flowers")}), true, "tall");
    const auto copy = Instantiate(Assets::Find<Template>("ui/WindowBuyDecor")->Get<SceneObject>());
    const auto window = copy->GetComponentInChildren<MenuBuy>();
    ASSERT_TRUE(window);
    int charged = 0;
    int cancels = 0;
    // The price is added up and not just noted, so a second charge would show as 60 instead of 30.
    window->Launch(fountain, looks->Variants[1], true, [&](int price) { charged += price; }, [&] { ++cancels; });
    support::StepSeconds(0.3f);
    EXPECT_EQ(Showing(fountain), "grass_flowers");
    EXPECT_EQ(Showing(basin), "grass_flowers");
    // The look is already on the spot and its link at this point, but showing it must not unlock
    // it.
    EXPECT_FALSE(looks->Variants[1].IsActive(*fountain));

    window->Buy();
    window->Buy();
    support::StepSeconds(0.3f);
    EXPECT_EQ(charged, 30) << "a second press charges nothing";
    EXPECT_TRUE(looks->Variants[1].IsActive(*fountain));
    // The purchase also sets a global flag named after the spot and the look, joined by an
    // underscore.
    EXPECT_TRUE(GameState::GetGlobalVariable("Fountain_flowers"));
    EXPECT_EQ(Showing(fountain), "grass_tall") << "bought, not chosen yet";
    EXPECT_EQ(Showing(basin), "grass_tall") << "the link too";
    EXPECT_GE(cancels, 1);
}

TEST_F(VariantMenu, AnAnimatorDrivenSpotWithNoChosenLookCancelsBackToWhatItShowed)
{
    const auto gate = SceneObject::Create("Gate")->AddComponent<ChangingPrefabController>();
    gate->ChangingVariants = MenuCatalogue("gate", {MenuLook("a"), MenuLook("b")});
    gate->isSprites = true;
    const auto renderer = SceneObject::Create("Look", gate->OwnerRef())->AddComponent<SpriteRenderer>();
    // The sprites are blank; what counts is which of the three the renderer holds. The first is in
    // none of the looks, so a return to it cannot be mistaken for a return to a look.
    const auto ruined = AssetRef<Sprite>(std::make_shared<Sprite>());
    const auto a = AssetRef<Sprite>(std::make_shared<Sprite>());
    const auto b = AssetRef<Sprite>(std::make_shared<Sprite>());
    renderer->sprite = ruined;
    // The sprites stand in the order of the catalogue's looks, so "b", the second name, puts on
    // the second sprite.
    gate->spriteVariants = {{renderer, {a, b}}};
    gate->Preview("b", true, std::nullopt);
    EXPECT_EQ(renderer->sprite, b);
    gate->Cancel(true, false);
    EXPECT_EQ(renderer->sprite, ruined) << "not the first look: the spot was never renovated";

    // Makes "b" the spot's own choice. From here a cancel has a look to go back to, where before
    // it had only the sprite that was there when the preview began.
    gate->SelectWithComplete("b", true, false);
    gate->Preview("a", true, std::nullopt);
    gate->Cancel(true, false);
    EXPECT_EQ(renderer->sprite, b) << "a renovated one returns to its choice";
}

TEST_F(VariantMenu, AnOffersPreviewShowsItsDecorOnTheSpotsThatCarryItAndGivesEachItsLookBack)
{
    // The name alone ties this look to the offer. It is locked as well, so the preview must be
    // able to show a look the player does not have.
    auto offered = MenuLook("SpecialOffer", false);
    const auto benchLooks = MenuCatalogue("bench", {MenuLook("tall"), MenuLook("flowers"), offered});
    const auto bench = MenuSpot("Bench", 11, benchLooks, true, "tall");
    // The hedge has no look for the offer, and no spot carries the third catalogue.
    const auto hedgeLooks = MenuCatalogue("hedge", {MenuLook("tall"), MenuLook("flowers")});
    const auto hedge = MenuSpot("Hedge", 12, hedgeLooks, true, "flowers");
    const auto stray = MenuCatalogue("stray", {offered});
    // A closed preview is destroyed, so each way of closing needs a new window. The list for
    // Launch holds a null and two catalogues that cannot match besides the bench's, and only the
    // bench may end up in the preview.
    const auto open = [&] {
        const auto copy = Instantiate(Assets::Find<Template>("special_offer/WindowVariantsPreview")->Get<SceneObject>());
        const auto preview = copy->GetComponentInChildren<MenuVariantsPreview>();
        preview->Launch({benchLooks, hedgeLooks, nullptr, stray}, GameEvent::SpecialOffer);
        support::StepSeconds(0.5f);
        return preview;
    };

    auto preview = open();
    ASSERT_EQ(preview->currentPreviewObjects().size(), 1u);
    EXPECT_EQ(preview->currentPreviewObjects()[0].Get(), bench.Get());
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::OnlySelectMenu);
    LocationMapController::blockInterface = BlockInterface::OnlySelects;
    preview->Cancel();
    support::StepSeconds(0.5f);
    EXPECT_EQ(preview->currentPreviewObjects().size(), 1u) << "a lesson that allows only the looks keeps it open";
    // The refused cancel left the window open, and the block is put back by hand. With it restored
    // the same call closes the window and frees the interface.
    LocationMapController::blockInterface = BlockInterface::OnlySelectMenu;
    preview->Cancel();
    support::StepSeconds(0.5f);
    // The reference turns false once the window's object is destroyed; it must not be followed
    // again until a new window is assigned to it.
    EXPECT_FALSE(preview) << "closed and gone";
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::Free);
    EXPECT_EQ(Showing(bench), "grass_tall");
    EXPECT_EQ(Showing(hedge), "grass_flowers");
    EXPECT_EQ(bench->textureName, "tall") << "nothing is bought or kept";

    preview = open();
    preview->CloseBySystem();
    support::StepSeconds(0.5f);
    EXPECT_FALSE(preview);
    EXPECT_EQ(Showing(bench), "grass_tall") << "a close by the game gives the look back too";
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::Free);
}

/// The menu's panel at its faintest over so many frames: below 1 while it appears, 0 before.
float FaintestPanel(const Ref<MenuSelect>& menu, int frames)
{
    // Starts at full alpha, so the result falls below 1 only if some frame was fainter. Reading
    // each frame catches a short fade that would be over by the time of a single reading at the
    // end.
    float faintest = 1.0f;
    for (int frame = 0; frame < frames; ++frame)
    {
        support::StepSeconds(1.0f / 60.0f);
        faintest = std::min(faintest, menu->GetComponent<CanvasGroup>()->alpha);
    }
    return faintest;
}

// Unlike OpenMenu, this puts a canvas group on the object, whose alpha the tests read, and
// launches nothing, so a test decides itself when the menu starts to appear.
Ref<MenuSelect> NewMenu()
{
    const auto object = SceneObject::Create("WindowSelect");
    object->AddComponent<CanvasGroup>();
    return object->AddComponent<MenuSelect>();
}

TEST_F(VariantMenu, TheMenuCanWaitToAppearForOtherWindowsAndForTheSpotsChange)
{
    WindowManager::Instantiate();
    const auto windows = WindowManager::instance();
    ASSERT_TRUE(windows);

    // Another window on its way holds it back; its own slot does not.
    auto menu = NewMenu();
    windows->AddSelectMenu(Ref<UIEntityBehavour>(menu.Get()));
    windows->isLoadingUiEntity = true;
    // The coroutine is started by hand, without Launch, so the loading flag set above is the one
    // thing that can hold the menu back.
    menu->StartCoroutine(menu->AwaitToAppear());
    support::StepSeconds(1.0f);
    EXPECT_FALSE(menu->appeared());
    EXPECT_EQ(menu->GetComponent<CanvasGroup>()->alpha, 0.0f);
    windows->isLoadingUiEntity = false;
    support::StepSeconds(0.6f);
    EXPECT_TRUE(menu->appeared());
    EXPECT_EQ(menu->GetComponent<CanvasGroup>()->alpha, 1.0f);
    engine::Destroy(menu->OwnerRef());
    // The slot is emptied along with the object, so that the manager does not go on holding the
    // first menu while the next ones are tried.
    windows->RemoveSelectMenu();
    support::StepSeconds(0.1f);

    // A spot whose masked change still runs: the menu comes back once it is over and the spot rests.
    const auto spot = MenuSpot("Pond", 21, MenuCatalogue("pond", {MenuLook("tall"), MenuLook("flowers")}));
    menu = NewMenu();
    menu->Launch(spot, "", false, "", false);
    support::StepSeconds(0.6f);
    ASSERT_TRUE(menu->appeared());
    // Both reasons to wait are set by hand and lifted one at a time, the mask after 60 frames and
    // the running change after 30 more. While the faintest value stays 1, the menu has not begun
    // to appear again.
    spot->changeAnimationType = ChangeAnimationType::Mask;
    spot->isRun = true;
    menu->StartCoroutine(menu->WaitAndAppearWindow());
    EXPECT_EQ(FaintestPanel(menu, 60), 1.0f) << "still waiting for the mask";
    spot->changeAnimationType = ChangeAnimationType::None;
    EXPECT_EQ(FaintestPanel(menu, 30), 1.0f) << "still waiting for the spot to rest";
    spot->isRun = false;
    // Three frames are enough to see the start of the fade: the panel was full until now, so a
    // value below 1 means it began anew.
    EXPECT_LT(FaintestPanel(menu, 3), 1.0f) << "appearing again";
    support::StepSeconds(0.6f);
    EXPECT_EQ(menu->GetComponent<CanvasGroup>()->alpha, 1.0f);

    // A spot of a group waits for the whole of the group's animation.
    menu->Cancel();
    support::StepSeconds(0.6f);
    const auto group = SceneObject::Create("Windows")->AddComponent<ChangingGroupController>();
    group->animationName = "GroupGlow";
    // Neither a mask nor a running change is left on the spot by now, so only its group can keep
    // the menu waiting.
    spot->changingGroup = group;
    menu = NewMenu();
    menu->Launch(spot, "", false, "", false);
    support::StepSeconds(0.6f);
    menu->StartCoroutine(menu->WaitAndAppearWindow());
    // 66 frames are 1.1 s, just short of the animation's end, so the panel must not have moved
    // yet. The 30 frames after them reach 1.6 s, past the end, and have to contain the fade.
    EXPECT_EQ(FaintestPanel(menu, 66), 1.0f) << "the glow of 1.2 s still plays";
    EXPECT_LT(FaintestPanel(menu, 30), 1.0f) << "and then the menu comes back";
}

}

TEST(VariantMenuOnTheMap, TheChosenLooksHaloStandsBehindItsRoundAndFollowsIt)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nclosewindows\nmenu garden_bench\nwait 90")) << script.error();
    const auto menu = FindComponent<MenuSelect>();
    ASSERT_TRUE(menu && menu->clipTransform);
    const SceneObject& halo = menu->clipTransform->Owner();
    const auto row = script.Find("WindowSelect(Clone)/Window/Row");
    ASSERT_TRUE(row);
    // Drawn before the row, it rings the round and leaves the look's picture clear.
    EXPECT_LT(halo.SiblingIndex(), row->SiblingIndex());
    // The round is looked up by the menu's current number, so the check holds whichever look is
    // chosen. Positions are floats, hence the small tolerance.
    const auto chosen = menu->GetPrevImage(menu->currentNumber);
    ASSERT_TRUE(chosen);
    EXPECT_NEAR(halo.Position().x, chosen->Owner().Position().x, 1e-3f);
}

}
