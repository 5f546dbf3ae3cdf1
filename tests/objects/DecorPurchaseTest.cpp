/*
 * Plays the purchase of decor through the game's menus: a scripted player renovates two garden
 * spots, opens a spot's menu, picks a look and then pays for it, cannot afford it or backs out.
 * The outcome is read from the player's coins, the spot's textureName and the sprite its renderer
 * shows. A preview changes the sprite while textureName stays behind, and that gap is what tells a
 * preview from a purchase. The waits between steps give windows and scenes time to open and close.
 */
#include "boot/loading/Controllers.h"
#include "effects/interface/InterfaceEffects.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/LocationMapController.h"
#include "maphud/variants/MenuSelect.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/variants/ChangingVariants.h"
#include "objects/variants/MenuBuy.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/LuaController.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

using namespace game;

namespace decor_purchase
{

// The result may be null. Showing accepts that and answers "nothing", so a missing spot fails the
// comparison of looks with a readable text; a test that reads the spot's fields has to check it
// first.
Ref<ChangingObjectScriptController> Spot(const std::string& name)
{
    const auto object = FindObject(name);
    return object ? object->GetComponent<ChangingObjectScriptController>() : nullptr;
}

std::string Showing(const Ref<ChangingObjectScriptController>& spot)
{
    return spot && spot->sprite && spot->sprite->sprite ? spot->sprite->sprite->name : "nothing";
}

/// The renovated spot's menu, with the look at that place of its row chosen and its button pressed.
void ChooseInMenu(playtest::Script& script, const std::string& spot, std::size_t place, std::size_t rowLength)
{
    // A failed assertion in this helper returns from the helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(script.Run("menu " + spot + "\nwait 30")) << script.error();
    const auto row = script.Find("WindowSelect(Clone)/Window/Row");
    ASSERT_TRUE(row);
    // The length is checked before place is used as an index into the row's children, and it also
    // catches a look added to or dropped from the spot's content.
    ASSERT_EQ(static_cast<std::size_t>(row->ChildCount()), rowLength);
    script.Click(script.ScreenPointOf(*row->ChildList()[place]));
    ASSERT_TRUE(script.Run("wait 20\ntap WindowSelect(Clone)/Button\nwait 60")) << script.error();
}

// False also stands for a missing row, a place beyond its end or a look without a tag, so a false
// answer says something about the price only while the menu is known to be open.
bool PriceTagShown(playtest::Script& script, std::size_t place)
{
    const auto row = script.Find("WindowSelect(Clone)/Window/Row");
    const auto tag =
        row && place < static_cast<std::size_t>(row->ChildCount()) ? row->ChildList()[place]->Find("Price") : nullptr;
    return tag && tag->ActiveInHierarchy();
}

class DecorPurchase : public testing::Test
{
protected:
    // Both spots start from v1, the look the tests expect to find again wherever nothing was
    // bought.
    void SetUp() override { ASSERT_TRUE(script.Run("start\nrenovate garden_bench v1\nrenovate garden_planter v1\nwait 120")); }

    playtest::Script script;
};

TEST_F(DecorPurchase, ALookForSaleIsBoughtWithCoinsOnceAndStaysOnTheSpot)
{
    // The third look takes 350, so 400 coins pay for it once and leave 50, too few for a second
    // charge to go unnoticed.
    PlayingData::instance().SetCoins(400);
    const auto bench = Spot("garden_bench");
    ASSERT_TRUE(bench);
    ASSERT_NO_FATAL_FAILURE(ChooseInMenu(script, "garden_bench", 2, 3));
    EXPECT_FALSE(WindowManager::instance()->selectWindow) << "the menu steps aside for the purchase window";
    const auto window = FindComponent<MenuBuy>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Showing(bench).ends_with("garden_bench_v3")) << "the look for sale is previewed: " << Showing(bench);
    EXPECT_EQ(bench->textureName.value_or(""), "v1");
    // The look has sprung into the window, and embers rise from it.
    EXPECT_TRUE(window->icon->Enabled());
    EXPECT_EQ(window->icon->Owner().LocalScale(), Vec3(1.0f));
    EXPECT_TRUE(window->icon->Owner().Find("Embers")->GetComponent<ParticleSystem>()->emission);

    const auto buy = window->Owner().Find("Button");
    ASSERT_TRUE(buy && buy->ActiveInHierarchy());
    script.Click(script.ScreenPointOf(*buy));
    // The purchase's scene plays first: the hero comes over and casts the look on; then the price is taken.
    ASSERT_TRUE(support::StepUntil([] { return !Controllers::lua->isEnded(); }, 5.0f)) << "the purchase's scene";
    // The scene is running and the balance is still whole; a price taken at the press of the
    // button would show here as 50.
    EXPECT_EQ(PlayingData::instance().coins(), 400);
    // Both conditions are awaited together, because the balance is to be read after the scene has
    // ended and the price has gone.
    ASSERT_TRUE(support::StepUntil([] { return Controllers::lua->isEnded() && PlayingData::instance().coins() != 400; }, 30.0f));
    // A second Buy on a purchase already paid for must change nothing: the balance below stays at
    // 400 - 350 = 50.
    window->Buy();
    ASSERT_TRUE(script.Run("wait 30")) << script.error();
    EXPECT_EQ(PlayingData::instance().coins(), 50) << "paid once";
    EXPECT_EQ(bench->textureName.value_or(""), "v3");
    EXPECT_TRUE(Showing(bench).ends_with("garden_bench_v3")) << Showing(bench);
    ASSERT_TRUE(support::StepUntil([] { return GameState::saved(); }));

    // Bought, it is the player's own: the menu offers it without a price, and choosing it charges nothing.
    ASSERT_TRUE(script.Run("menu garden_bench\nwait 30")) << script.error();
    EXPECT_FALSE(PriceTagShown(script, 2));
    const auto menu = FindComponent<MenuSelect>();
    ASSERT_TRUE(menu);
    // Places count from 0, so 2 is v3: the menu opens on the look the spot now wears, and Select
    // below confirms it without a click on the row.
    EXPECT_EQ(menu->currentNumber, 2);
    menu->Select();
    ASSERT_TRUE(script.Run("wait 60")) << script.error();
    EXPECT_FALSE(FindComponent<MenuBuy>());
    EXPECT_EQ(PlayingData::instance().coins(), 50);
}

TEST_F(DecorPurchase, TheChosenLooksNameStandsOverItAndClearOfTheMenusCross)
{
    ASSERT_TRUE(script.Run("menu garden_bench\nwait 60")) << script.error();
    const auto row = script.Find("WindowSelect(Clone)/Window/Row");
    ASSERT_TRUE(row);
    const auto name = script.Find("WindowSelect(Clone)/Description")->GetComponent<RectTransform>();
    const auto cross = script.Find("WindowSelect(Clone)/Close")->GetComponent<RectTransform>();
    for (std::size_t place = 0; place < static_cast<std::size_t>(row->ChildCount()); ++place)
    {
        script.Click(script.ScreenPointOf(*row->ChildList()[place]));
        ASSERT_TRUE(script.Run("wait 30")) << script.error();
        // Corner 0 gives the left edge and corner 2 the right one. They are read again after every
        // click, since the name has to fit beside the cross and over its look at each place of the
        // row.
        const auto label = name->GetWorldCorners();
        const auto corner = cross->GetWorldCorners();
        EXPECT_LE(label[2].x, corner[0].x) << "the name of look " << place << " runs under the cross";
        const auto look = row->ChildList()[place]->Position();
        EXPECT_GT(look.x, label[0].x) << "the name of look " << place << " stands over it";
        EXPECT_LT(look.x, label[2].x) << "the name of look " << place << " stands over it";
    }
}

TEST_F(DecorPurchase, WithoutTheCoinsTheWindowOnlyShowsThePriceAndTheSpotKeepsItsLook)
{
    PlayingData::instance().SetCoins(100);
    const auto planter = Spot("garden_planter");
    ASSERT_TRUE(planter);
    ASSERT_TRUE(script.Run("menu garden_planter\nwait 30")) << script.error();
    const auto sparkles = script.Find("WindowSelect(Clone)/Window/Frame/Sparkles");
    ASSERT_TRUE(sparkles);
    EXPECT_GT(sparkles->GetComponent<EmitterUI>()->count, 0) << "sparks rise from the chosen look";
    EXPECT_FALSE(PriceTagShown(script, 0));
    EXPECT_TRUE(PriceTagShown(script, 1)) << "the second look costs 250";
    EXPECT_FALSE(PriceTagShown(script, 2));
    // The menu opened for the price tags is closed first, as ChooseInMenu opens it anew.
    ASSERT_TRUE(script.Run("key Escape\nwait 60")) << script.error();

    ASSERT_NO_FATAL_FAILURE(ChooseInMenu(script, "garden_planter", 1, 3));
    const auto window = FindComponent<MenuBuy>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->Owner().Find("Button")->ActiveSelf()) << "no buy button for a price out of reach";
    EXPECT_EQ(window->price->color, window->priceColorCantBuy);
    // The button is hidden, so Buy is called directly: the refusal has to come from the purchase
    // itself, and the 100 coins must still be there after the window is gone.
    window->Buy();
    ASSERT_TRUE(script.Run("key Escape\nwait 90")) << script.error();
    EXPECT_FALSE(FindComponent<MenuBuy>());
    EXPECT_EQ(PlayingData::instance().coins(), 100);
    EXPECT_EQ(planter->textureName.value_or(""), "v1");
    EXPECT_TRUE(Showing(planter).ends_with("garden_planter_v1")) << Showing(planter);
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::Free);
}

TEST_F(DecorPurchase, TheOffersDecorIsPreviewedOnTheGardensSpotsAndEscapeGivesThemTheirLooksBack)
{
    const auto bench = Spot("garden_bench");
    ASSERT_TRUE(script.Run("preview SpecialOffer\nwait 60")) << script.error();
    EXPECT_TRUE(Showing(bench).ends_with("garden_bench_SpecialOffer")) << Showing(bench);
    EXPECT_TRUE(Showing(Spot("garden_lantern_gate")).ends_with("garden_lantern_gate_SpecialOffer"));
    EXPECT_TRUE(Showing(Spot("street_bench")).ends_with("bench_broken")) << "a spot without the offer's look keeps its own";
    // While the preview is up the interface is narrowed to OnlySelectMenu; the last check expects
    // Free again, or the player would be left with a blocked map after the Escape.
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::OnlySelectMenu);

    ASSERT_TRUE(script.Run("key Escape\nwait 60")) << script.error();
    EXPECT_FALSE(FindComponent<MenuVariantsPreview>());
    EXPECT_FALSE(WindowManager::instance()->IsOpened(true)) << "the Escape that ends the preview does not also ask to quit";
    EXPECT_TRUE(Showing(bench).ends_with("garden_bench_v1")) << Showing(bench);
    EXPECT_EQ(bench->textureName.value_or(""), "v1") << "nothing is bought or kept";
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::Free);
}

}
