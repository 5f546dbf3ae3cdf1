/*
 * Starts the game once and walks through the looks of the spots on the map, inactive ones
 * included, checking each look's icon, picture, price and translated name. Catalogues are gathered
 * by name so that a shared one is examined once, and the totals counted on the way are checked
 * after the loop.
 */
#include "boot/resources/AtlasManager.h"
#include "locale/LocaleController.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/changing/ChangingPrefabController.h"
#include "objects/variants/ChangingVariants.h"
#include "playtest/script/Script.h"
#include "support/Support.h"

#include <algorithm>
#include <set>

using namespace game;

namespace spot_looks
{

TEST(SpotLooks, EveryLookOfEverySpotHasItsPictureItsIconAndItsNameInEachLanguage)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    std::set<std::string> catalogues;
    int pricedSpots = 0;
    int offered = 0;
    for (const auto& spot : FindComponents<ChangingObjectScriptController>(true))
    {
        // The set's insert reports false for a name it already holds, so a catalogue is checked
        // through the first spot that carries it; a spot without one is passed over.
        if (!spot->ChangingVariants || !catalogues.insert(spot->ChangingVariants->name).second)
            continue;
        SCOPED_TRACE(spot->Owner().Name());
        const auto& looks = spot->ChangingVariants->Variants;
        // Three of its own; an offer's look comes after them, told apart by its event.
        EXPECT_EQ(std::ranges::count_if(looks, [](const ChangingVariant& look) { return look.GetVariantId() == 0; }), 3);
        int priced = 0;
        for (const ChangingVariant& look : looks)
        {
            SCOPED_TRACE(look.VariantName);
            EXPECT_TRUE(look.GetIcon());
            // An animator-driven spot keeps its looks' pictures in its own template.
            if (!dynamic_cast<ChangingPrefabController*>(spot.Get()))
                EXPECT_TRUE(
                    AtlasManager::instance().GetSprite(spot->folderName.value_or(""), spot->GetSpriteName(look.VariantName)));
            // A non-zero id marks an event's look, which is counted apart and never as priced,
            // though it too is not active by default.
            if (look.GetVariantId() != 0)
            {
                EXPECT_FALSE(look.ActiveDefault) << "only the offer gives it";
                ++offered;
            }
            else if (!look.ActiveDefault)
            {
                ++priced;
                EXPECT_GT(look.Cost, 0) << "a look that is not the player's from the start is for sale";
            }
            for (const auto language : {Locale::en, Locale::ru, Locale::de, Locale::es, Locale::fr})
            {
                LocaleController::instance().ChangeLanguage(language);
                // A lookup that gives back the tag itself counts as a missing translation. The
                // language is switched on the shared controller, so the last of the list stays
                // set.
                EXPECT_NE(LocaleController::instance().GetVariantName(look.Tag), look.Tag) << static_cast<int>(language);
            }
        }
        EXPECT_LE(priced, 1) << "one look for sale at most";
        EXPECT_TRUE(looks.empty() || looks.front().ActiveDefault) << "a rewind of the story puts the first look on";
        pricedSpots += priced;
    }
    // Floors for the totals: without them the loop would also pass if it met no spots, no look for
    // sale or no offer.
    EXPECT_GE(catalogues.size(), 30u);
    EXPECT_GT(pricedSpots, 0);
    EXPECT_GT(offered, 0);
}

}
