/*
 * Plays the intro over the title and checks its clock, its subtitles, the skipping by taps and the
 * end that it reports. The shared fixture runs the title through a script, puts a recording sender
 * in place and then launches the intro by hand, so a test can read the outcome as a string of
 * event and result. Tests move time on by stepping or by script commands and read what shows
 * through object paths. A derived fixture puts in another video backend before any of that
 * happens. The last two tests do without the fixture: one changes the movie in the intro's asset,
 * the other calls the subtitle positioner directly.
 */
#include "boot/title/MainMenuCanvasController.h"
#include "cutscenes/StartMovieController.h"
#include "cutscenes/intro/IntroTextController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoBackend.h"
#include "engine/video/VideoPlayer.h"
#include "playtest/script/Script.h"
#include "services/StatisticSenderHandle.h"
#include "services/UniversalAnalyticsController.h"
#include "sound/SoundManager.h"
#include "support/Support.h"

using namespace game;

namespace
{

// Keeps the reported ends in order, so comparing the whole list also proves that an end was
// reported once and not twice.
class IntroSender final : public DummyStatisticSender
{
public:
    std::string ServiceName() const override { return "Recording"; }
    void IntroEnded(const std::string& eventName, const std::string& skipped) override
    {
        ends.push_back(eventName + " " + skipped);
    }

    std::vector<std::string> ends;
};

/// The title opens a new game with the intro.
class Intro : public testing::Test
{
protected:
    void SetUp() override
    {
        // The title skips the intro of the new game; the player asks for it again.
        Play("size 1280 720\ntitle");
        // No intro may be open yet, or the check after the launch could find that one instead of
        // the one launched here.
        ASSERT_FALSE(Movie());
        // The sender is in place before the launch, so an end reported at any moment of the intro
        // is recorded.
        UniversalAnalyticsController::instance().forceEnabled = true;
        UniversalAnalyticsController::instance().AddSender(sender);
        FindComponent<MainMenuCanvasController>()->LaunchIntro();
        ASSERT_TRUE(Movie());
    }

    // A failed ASSERT returns from this helper alone: the calling test is marked as failed but
    // goes on with its next line.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    // The point is the middle of the 1280 x 720 screen that SetUp asks for.
    void Tap() { Play("click 640 360"); }
    // Looks the object up anew at each call and gives an empty reference once it is gone, which is
    // how the tests see that the intro is over.
    static Ref<SceneObject> Movie() { return FindObject("Intro(Clone)"); }
    static float Alpha(const std::string& path) { return FindObject(path)->GetComponent<CanvasGroup>()->alpha; }

    std::shared_ptr<IntroSender> sender = std::make_shared<IntroSender>();
    playtest::Script script;
};

/// With a window: the movie opens on its decoder's thread while the game goes on, and its clock follows the device.
class IntroWithAWindow : public Intro
{
protected:
    void SetUp() override
    {
        struct FollowsTheDevice final : VideoBackend
        {
            bool followsDevice() const override { return true; }
        };
        // Must come before the base's SetUp, which launches the intro: the movie has to meet this
        // backend when it starts to open.
        VideoBackend::Install(std::make_unique<FollowsTheDevice>());
        Intro::SetUp();
    }
    // Takes the backend out again for the tests that follow; googletest calls this even when SetUp
    // has failed an assertion.
    void TearDown() override { VideoBackend::Install(nullptr); }
};

}

TEST_F(IntroWithAWindow, SubtitlesAndTheFadeOutKeepToTheMoviesOwnClockFromItsFirstPicture)
{
    const auto movie = FindObject("Video/Picture")->GetComponent<VideoPlayer>();
    const auto picture = FindObject("Video/Picture")->GetComponent<Image>();
    ASSERT_TRUE(movie->isPreparing());
    // The movie takes two seconds to open: its player takes nothing from the decoder's thread meanwhile.
    movie->SetEnabled(false);
    support::StepSeconds(2);
    EXPECT_FLOAT_EQ(Alpha("Subtitles/Line"), 0) << "the first line waits for the movie's first second, not the play call's";
    EXPECT_FLOAT_EQ(picture->color.a, 0) << "the picture, which has nothing to show yet, stays clear";
    movie->SetEnabled(true);
    // The opening is completed here and not whenever the decoder's thread is done, so the quarter
    // second below is counted from a known start.
    movie->FinishPreparing();
    support::StepSeconds(0.25f);
    EXPECT_GT(picture->color.a, 0.3f);
    EXPECT_LT(picture->color.a, 0.7f) << "it fades in from the first picture";
    ASSERT_TRUE(support::StepUntil([&] { return Alpha("Subtitles/Line") > 0; }, 3));
    EXPECT_NEAR(movie->time(), 1.0, 0.05);

    // The movie stands still for a minute of the game (a device that has fallen behind): the intro waits with it.
    movie->SetEnabled(false);
    // A minute is longer than the whole movie, so an intro that kept to the game's clock would
    // have faded out and reported its end by now.
    support::StepSeconds(60);
    EXPECT_TRUE(sender->ends.empty());
    EXPECT_FLOAT_EQ(picture->color.a, 1);
    movie->SetEnabled(true);
    ASSERT_TRUE(support::StepUntil([&] { return movie->time() >= 29.4; }, 40));
    EXPECT_FLOAT_EQ(picture->color.a, 1) << "the fade-out begins half a second before the movie's last picture";
    ASSERT_TRUE(support::StepUntil([] { return !Movie(); }, 3));
    EXPECT_THAT(sender->ends, testing::ElementsAre("Intro_Finished watched"));
}

TEST_F(Intro, SubtitlesFadeInOnTheirWholeSecondAndOutAgain)
{
    // The first line fades in from 1 s over 20 frames (two thirds of a second) and out from 5 s.
    const auto movie = FindObject("Video/Picture")->GetComponent<VideoPlayer>();
    ASSERT_TRUE(support::StepUntil([&] { return Alpha("Subtitles/Line") > 0; }, 3));
    EXPECT_NEAR(movie->time(), 1.0, 0.05) << "the subtitles keep to the movie's clock from its play";
    EXPECT_THAT(FindObject("Subtitles/Line")->GetComponent<Text>()->text, testing::HasSubstr("Lumenfold"));
    // This reading falls at about 2 s, after the fade-in that ends near 1.67 s. The next 3.6 s
    // lead to about 5.6 s, just past the fade-out that runs from 5 s to 5.5 s.
    support::StepSeconds(1);
    EXPECT_FLOAT_EQ(Alpha("Subtitles/Line"), 1);
    support::StepSeconds(3.6f);
    EXPECT_FLOAT_EQ(Alpha("Subtitles/Line"), 0) << "faded out over half a second from 5 s";
}

TEST_F(Intro, OneTapShowsTheHintWhichFadesWithoutASecond)
{
    Tap();
    support::StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Alpha("Subtitles/Skip"), 1);
    // The second reading comes 2.6 s after the tap, by when the hint must have faded completely
    // without ending the intro.
    support::StepSeconds(2);
    EXPECT_FLOAT_EQ(Alpha("Subtitles/Skip"), 0);
    EXPECT_TRUE(Movie()) << "the intro plays on";
    EXPECT_TRUE(sender->ends.empty());
}

TEST_F(Intro, TwoTapsSkipAndTheIntroGoesWithinASecond)
{
    Tap();
    // Half a second keeps the second tap within the time in which the hint of the first still
    // shows.
    support::StepSeconds(0.5f);
    Tap();
    // The limit is the second in which the intro has to go, with a fifth of a second to spare.
    ASSERT_TRUE(support::StepUntil([] { return !Movie(); }, 1.2f));
    EXPECT_THAT(sender->ends, testing::ElementsAre("Intro_Finished skipped"));
}

TEST_F(Intro, APressThatMovesMoreThanTenPixelsIsNoTap)
{
    // Far off, then 12.7 px along a diagonal though neither axis passes 10, and last 8.5 px, which is still a tap.
    const struct
    {
        const char* drag;
        float skipAlpha;
    } presses[] = {{"drag 600 300 640 360", 0}, {"drag 631 351 640 360", 0}, {"drag 634 354 640 360", 1}};
    // The presses share one intro, so their order matters: the tap comes last, because a hint that
    // it had brought up could still show when a later press expects none.
    for (const auto& press : presses)
    {
        Play(press.drag);
        support::StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(Alpha("Subtitles/Skip"), press.skipAlpha) << press.drag;
    }
}

TEST_F(Intro, AMovieWatchedToItsEndSaysSo)
{
    // The limit leaves room for the whole movie, which runs for about half a minute.
    ASSERT_TRUE(support::StepUntil([] { return !Movie(); }, 40));
    EXPECT_THAT(sender->ends, testing::ElementsAre("Intro_Finished watched"));
}

TEST(IntroWithoutItsMovie, ADamagedOrMissingMovieIsNamedAndTheTitleGoesOnToItsMusic)
{
    const auto sender = std::make_shared<IntroSender>();
    UniversalAnalyticsController::instance().forceEnabled = true;
    UniversalAnalyticsController::instance().AddSender(sender);
    const auto intro = Assets::Pack(Assets::resources)->Load<StartMovieController>("Video/Intro");
    ASSERT_TRUE(intro);
    const auto player = intro->Owner().Find("Video/Picture")->GetComponent<VideoPlayer>();
    // The player belongs to the loaded asset and not to an instance, so a change to it reaches the
    // intros made from it later. The clip is remembered here and put back after the loop.
    const auto built = player->clip;
    const auto torn = support::OpenPack("torn", {{"Intro.webm", "Dear player, this is not a movie."}});

    const struct
    {
        const char* what;
        AssetRef<VideoClip> clip;
        std::string url;
        const char* named;
    } movies[] = {
        {"damaged", torn->Load<VideoClip>("Intro"), "", "torn/Intro.webm"},
        {"missing", {}, (Application::persistentDataPath() / "Intro.webm").string(), "Intro.webm"},
    };
    for (const auto& [what, clip, url, named] : movies)
    {
        SCOPED_TRACE(what);
        player->clip = clip;
        player->url = url;
        // One sender serves both cases; without this the second would find the end of the first in
        // its list as well.
        sender->ends.clear();
        const support::LogWatch log;
        // A new game's title plays the intro, and its music once the intro is over.
        playtest::Script script;
        ASSERT_TRUE(script.Run("size 1280 720\ntitle")) << script.error();
        // The limit of 20 s is shorter than the movie, so a title that waited out the movie's
        // usual length before its music would fail here.
        ASSERT_TRUE(support::StepUntil(
            [] {
                const auto& music = SoundManager::instance()->music;
                return music && music->clip && music->clip->name == "title_music" && music->isPlaying();
            },
            20));
        EXPECT_FALSE(FindObject("Intro(Clone)"));
        EXPECT_THAT(sender->ends, testing::ElementsAre("Intro_Finished watched")) << "it ended by itself, at once";
        EXPECT_THAT(log.text, testing::HasSubstr(named));
        EXPECT_EQ(log.exceptions, 0);
    }
    player->clip = built;
    player->url.clear();
}

TEST(IntroSubtitles, SitAboveTheBandThatANarrowScreenLeavesBelowTheMovie)
{
    // Both screens are equally high, so the different heights of the line, 75 and 184, come from
    // the width alone: 1440 x 1080 is 4:3 and 1920 x 1080 is 16:9.
    for (const auto [width, height, expected] : {std::tuple{1440.0f, 1080.0f, 75.0f}, std::tuple{1920.0f, 1080.0f, 184.0f}})
    {
        const auto parent = SceneObject::Create("Canvas")->AddComponent<RectTransform>();
        parent->SetSize(Vec2(width, height));
        const auto line = SceneObject::Create("Line", parent->OwnerRef())->AddComponent<RectTransform>();
        IntroTextController::TextPositioner{line, parent}.Position();
        EXPECT_NEAR(line->anchoredPosition().y, expected, 0.01f) << width << " x " << height;
    }
}
