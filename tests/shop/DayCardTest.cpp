/*
 * Tests a single day card away from its window: the stages of its animation, the picture and text
 * for each kind of gift, and the counter a collected gift flies to. Cards are made by script from
 * two templates, a narrow one for a single gift and a wide one for two, and the tests then call
 * the controller directly. Animation only moves on during scripted waits, so each check depends on
 * the wait before it.
 */
#include "board/boosters/BoosterIssues.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextFunctions.h"
#include "playtest/script/Script.h"
#include "shop/bank/CardController.h"
#include "support/Support.h"

namespace game
{
namespace
{

/// A day card of the daily gifts, copied from its template onto the started map.
class DayCard : public testing::Test
{
protected:
    void SetUp() override { Play("start"); }
    // Adds no wait of its own, since the tests stop at chosen moments in the middle of an
    // animation.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    Ref<CardController> Show(const std::string& name)
    {
        Play("show firstrun_ui/" + name + "\nwait 2");
        // Cards shown earlier stay on the map, so the last one found is taken as the one just
        // made.
        return FindComponents<CardController>().back();
    }
    static bool In(const CardController& card, const char* state) { return card.animator->CurrentState().IsName(state); }
    static bool Shows(const CardController& card, const char* child)
    {
        // The sides of a card turn by scaling, so being active is not enough: a side scaled to
        // half its width or less counts as turned away.
        return card.Owner().Find(child)->ActiveInHierarchy() && card.Owner().Find(child)->LocalScale().x > 0.5f;
    }

    playtest::Script script;
};

TEST_F(DayCard, OpensOnItsFirstStageHoldsOpenUntilItsSecondAndShowsAnEarlierDayCollected)
{
    // The language is chosen before the card is made, so that its label is written in Russian.
    Play("language ru");
    const auto card = Show("DayCard");
    EXPECT_EQ(card->textCoat->text, "День 1");
    EXPECT_EQ(card->imageCoat->sprite, card->spritePrefs.at(0));
    ASSERT_TRUE(In(*card, "Closed"));
    EXPECT_TRUE(Shows(*card, "Back"));
    EXPECT_FALSE(Shows(*card, "Face"));

    card->NextAnimation();
    Play("wait 20");
    EXPECT_TRUE(In(*card, "Open"));
    EXPECT_FALSE(card->IsFinished()) << "still opening";
    Play("wait 60");
    EXPECT_TRUE(card->IsFinished());
    EXPECT_TRUE(In(*card, "Shown"));
    EXPECT_TRUE(Shows(*card, "Face"));
    EXPECT_FALSE(Shows(*card, "Back"));
    // A long wait shows that the opened stage does not run on into the last one by itself.
    Play("wait 300");
    EXPECT_TRUE(In(*card, "Shown")) << "it waits for the player";

    card->NextAnimation();
    EXPECT_EQ(card->stage, 2);
    Play("wait 60");
    EXPECT_TRUE(In(*card, "Collected"));
    EXPECT_TRUE(card->Owner().Find("Check")->ActiveInHierarchy());

    const auto earlier = Show("DayCard");
    // An earlier day goes straight to its collected state and never passes through the opening, so
    // it does not count as finished.
    earlier->OpenAnimation();
    Play("wait 2");
    EXPECT_TRUE(In(*earlier, "Collected"));
    EXPECT_TRUE(Shows(*earlier, "Face"));
    EXPECT_TRUE(earlier->Owner().Find("Check")->ActiveInHierarchy());
    EXPECT_FALSE(earlier->IsFinished()) << "only an opening shows a gift";
}

TEST_F(DayCard, EachGiftShowsItsOwnPictureAndWhatItGives)
{
    struct Case
    {
        Boosters kind;
        float value;
        std::string text;
    };
    // One card serves all the cases, so each call must replace the picture, text and kind left by
    // the one before.
    const auto card = Show("DayCardWide");
    // Coins are written with a non-breaking space between the thousands. Counts drop their
    // fraction, so 2.7 gives x2 and not x3, and the kinds that last for a time show a duration in
    // place of a count.
    for (const auto& [kind, value, text] :
         {Case{Boosters::Coins, 1500, "1\u00a0500"}, Case{Boosters::Booster2, 2.7f, "x2"}, Case{Boosters::Crystals, 5, "x5"},
          Case{Boosters::Mortar, 1, "x1"}, Case{Boosters::InfinityLives, 1.5f, Functions::GetTime(1.5f)},
          Case{Boosters::DoubleCoins, 1, Functions::GetTime(1.0f)}})
    {
        for (const bool second : {false, true})
        {
            card->SetBonusImage(kind, value, second);
            const auto& image = second ? card->imageBonus2 : card->imageBonus;
            EXPECT_EQ(image->sprite, BoostersConfig::instance()->GetSprite(kind)) << static_cast<int>(kind);
            EXPECT_EQ((second ? card->textLabel2 : card->textLabel)->text, text);
            EXPECT_EQ(second ? card->bonusId2 : card->bonusId, kind);
        }
    }
}

TEST_F(DayCard, TheFirstGiftChoosesTheCounterBothFlyTo)
{
    struct Case
    {
        Boosters first;
        std::optional<Boosters> second;
        int target; // 0 the bonus target, 1 the first counter, 2 the coins' place beside the lives
    };
    const Vec3 bonus(1, 0, 0), lives(2, 0, 0), coins(3, 0, 0);
    // Coins alone fly to the first counter, but coins or double coins with a gift of lives beside
    // them go to the coins' place. Endless lives in front keep the first counter even when coins
    // follow, and every other first gift flies to the bonus target.
    for (const auto& [first, second, target] :
         {Case{Boosters::Coins, {}, 1}, Case{Boosters::Coins, Boosters::Hearts, 2},
          Case{Boosters::DoubleCoins, Boosters::InfinityLives, 2}, Case{Boosters::InfinityLives, Boosters::Coins, 1},
          Case{Boosters::Crystals, Boosters::Coins, 0}, Case{Boosters::Booster1, {}, 0}})
    {
        const auto card = Show(second ? "DayCardWide" : "DayCard");
        // The gifts are set before the target is asked for, because the second one is known to the
        // card alone and is not an argument of the call.
        card->SetBonusImage(first, 1, false);
        if (second)
            card->SetBonusImage(*second, 1, true);
        // The array follows the numbering of the field target, so the two must be changed
        // together.
        const Vec3 expected = std::array{bonus, lives, coins}[target];
        EXPECT_EQ(card->GetTargetPosition(first, bonus, lives, coins), expected) << static_cast<int>(first);
    }
}

}
}
