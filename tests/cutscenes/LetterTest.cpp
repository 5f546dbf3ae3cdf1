/*
 * Opens letters from data built by hand and checks their texts, their fly-in and closing, their
 * seal and how they lie on a canvas. Open makes the chapter and the letter's info, creates an
 * instance of the view and launches it, and the tests then read its parts by paths below the
 * letter's own object. Stepping time carries the letter through its fly-in and, after closing, to
 * its removal, which shows as the reference turning false.
 */
#include "cutscenes/letters/Letter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/chapters/Chapter.h"
#include "support/Support.h"
#include "support/TestCanvas.h"

using namespace game;

namespace
{

class LetterWindow : public testing::Test
{
protected:
    Ref<Letter> Open(int coins, const std::string& tag = "letter_welcome", const std::string& seal = "",
                     const Ref<SceneObject>& parent = nullptr)
    {
        auto chapter = std::make_shared<Chapter>();
        chapter->number = 1;
        auto info = std::make_shared<LetterInfo>();
        info->letterChapter = chapter;
        info->letterTag = tag;
        info->coins = coins;
        // Without a name the info gets no seal from here, which is how the test of the seals asks
        // for the manor's.
        if (!seal.empty())
            info->seal = Assets::Find<Sprite>(seal);
        const auto letter = Instantiate(Assets::Find<SceneObject>("firstrun_ui/LetterView"), parent)->GetComponent<Letter>();
        letter->Launch(info);
        return letter;
    }

    static std::string TextOf(const Ref<Letter>& letter, const std::string& path)
    {
        return letter->Owner().Find(path)->GetComponent<Text>()->text;
    }
};

}

TEST_F(LetterWindow, FliesInWithItsChaptersTextsAndGoesAtATapPayingWhatItCarries)
{
    GameState::NewGame("");
    GameState::SetPlayerName("Mira", false);
    const int before = GameState::GetVariable(TypesOfVariable::Coin);
    const auto letter = Open(0);
    EXPECT_EQ(TextOf(letter, "Sheet/Heading"), "Welcome to Lumenfold");
    EXPECT_THAT(TextOf(letter, "Sheet/Body"), testing::StartsWith("Dear Mira, I wrote this down"));
    EXPECT_EQ(TextOf(letter, "Sheet/Sign"), "Orrin");
    // Just past the 0.65 s of the fly-in, so that position and scale are read at rest.
    support::StepSeconds(0.7f);
    const auto sheet = letter->Owner().Find("Sheet")->GetComponent<RectTransform>();
    EXPECT_NEAR(sheet->anchoredPosition().x, 0, 0.01f) << "the fly-in of 0.65 s has set the sheet down";
    EXPECT_NEAR(sheet->Owner().LocalScale().x, 1, 0.001f);

    letter->Close();
    // The second call, made while the letter is already closing, must neither keep it open nor
    // change the balance.
    letter->Close();
    ASSERT_TRUE(support::StepUntil([&] { return !letter; }, 1));
    EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Coin), before);
}

TEST_F(LetterWindow, BadLetterDataEndsTheLetterAtOnce)
{
    // The watch starts before the letter is opened, so that a complaint made during the launch is
    // caught too.
    support::LogWatch log;
    const auto letter = Open(0, "");
    support::StepSeconds(0.1f);
    EXPECT_FALSE(letter);
    EXPECT_THAT(log.text, testing::HasSubstr("letterInfo has null or empty letterTag"));
}

TEST_F(LetterWindow, ALetterCarriesTheManorsSealUnlessItsWriterHasWaxOfTheirOwn)
{
    GameState::NewGame("");
    const auto manorsWax = Assets::Find<Sprite>("firstrun_ui/letter_seal");
    const auto varnishWax = Assets::Find<Sprite>("firstrun_ui/letter_seal_green");
    // If a lookup gave nothing, the comparison below could pass for a letter that shows no seal.
    ASSERT_TRUE(manorsWax && varnishWax) << "both seals are drawn";
    const auto sealOf = [](const Ref<Letter>& letter) {
        return letter->Owner().Find("Sheet/Seal")->GetComponent<Image>()->sprite;
    };
    EXPECT_EQ(sealOf(Open(0)), manorsWax);
    EXPECT_EQ(sealOf(Open(0, "letter_varnish_sale", "firstrun_ui/letter_seal_green")), varnishWax);
}

TEST_F(LetterWindow, OpenedInsideTheStorysCanvasItDimsAllOfItAndSaysHowToGoOn)
{
    GameState::NewGame("");
    LocaleController::instance().LoadBundlesLocalization(Locale::en);
    const auto canvas = support::ShowCanvas("");
    const auto letter = Open(0, "letter_welcome", "", canvas);
    support::StepSeconds(0.1f);
    const auto dim = letter->GetComponent<RectTransform>();
    const auto whole = canvas->GetComponent<RectTransform>()->size();
    EXPECT_EQ(dim->size(), whole) << "the dim covers the canvas, not only what lies under the sheet";

    const auto cue = letter->Owner().Find("Sheet/Bottom/ContinueText")->GetComponent<Text>();
    EXPECT_EQ(cue->text, "Tap to continue");
    const auto bottom = letter->Owner().Find("Sheet/Bottom")->GetComponent<CanvasGroup>();
    EXPECT_LT(bottom->alpha, 0.5f) << "the cue waits for the sheet to land";
    // Together with the first 0.1 s this makes 0.8 s, past the fly-in, when the cue must be fully
    // shown.
    support::StepSeconds(0.7f);
    EXPECT_EQ(bottom->alpha, 1);
    const auto sheet = letter->Owner().Find("Sheet")->GetComponent<RectTransform>();
    const auto cueRect = cue->Owner().GetComponent<RectTransform>();
    // Takes the cue's position into the sheet's own space and adds half its height to get its
    // upper edge, which holds for pivots in the middle. With a sheet 600 high, whose lower edge is
    // at -300, a cue 40 high has to have its middle below -320.
    const float cueTop = sheet->Owner().InverseTransformPoint(cueRect->Owner().Position()).y + cueRect->size().y / 2;
    EXPECT_LT(cueTop, -sheet->size().y / 2) << "it stands under the sheet, clear of the writing";
}
