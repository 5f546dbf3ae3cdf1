/*
 * Checks which sounds the game starts, and how loud its music is, by putting a listening backend
 * in place of the real one. Calls go through SoundManager or a component to an AudioSource, and
 * the backend notes each sound as it begins. Reading that list also empties it, so each check
 * covers what began since the previous one. Many tests step the clock between calls, since a sound
 * repeated too soon is dropped and fades need time to run.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/NavigationController.h"
#include "debug/bot/BotDebug.h"
#include "engine/audio/AudioSource.h"
#include "engine/describe/ClassInfo.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "sound/AudioObjectController.h"
#include "sound/SoundManager.h"
#include "sound/SoundToggles.h"
#include "state/GameState.h"
#include "support/Ear.h"
#include "support/Support.h"
#include "support/TestLevel.h"

#include <fmt/format.h>

namespace game
{
namespace
{
using support::StepSeconds;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using support::Ear;

class Sounds : public testing::Test
{
protected:
    Sounds()
    {
        // The backend takes ownership of the listener, and the fixture keeps a plain pointer to
        // read it, valid while that backend stays installed. It goes in before the manager is
        // asked for, so the list covers the manager's sounds from the start.
        AudioBackend::Install(std::unique_ptr<AudioBackend>(ear));
        GameState::NewGame("");
        // Bundles load over several steps, and clips are looked up in them later. EXPECT is used
        // because a constructor cannot contain a fatal assertion.
        EXPECT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
        manager = SoundManager::instance();
    }

    /// How many sounds have begun since the last question.
    std::size_t Heard() { return std::exchange(ear->heard, {}).size(); }

    /// Which of these clips have begun since the last question, in their order of playing.
    std::vector<std::string> HeardOf(const std::string& bundle, const std::vector<std::string>& names)
    {
        // The listener's entries are not clip names, so each named clip is played once on a probe
        // to learn its entry. The recorded sounds are taken out first, or the probes would mix
        // with them.
        const auto sounds = std::exchange(ear->heard, {});
        const auto probe = SceneObject::Create("Probe")->AddComponent<AudioSource>();
        std::map<std::string, std::string> nameOf;
        for (const std::string& name : names)
        {
            probe->PlayOneShot(Assets::Find<AudioClip>(fmt::format("{}/{}", bundle, name)));
            // A clip that starts no sound leaves the list empty, and at(0) then throws instead of
            // giving a wrong match.
            nameOf[std::exchange(ear->heard, {}).at(0)] = name;
        }
        std::vector<std::string> found;
        found.reserve(sounds.size());
        // A sound outside the given names turns into an empty name, so it shows up as a mismatch
        // in the caller's comparison instead of vanishing.
        for (const std::string& sound : sounds)
            found.push_back(nameOf[sound]);
        return found;
    }

    Ear* ear = new Ear;
    Ref<SoundManager> manager;
};

TEST_F(Sounds, EveryEventHasItsClip)
{
    const auto own = SceneObject::Create("Own")->AddComponent<AudioSource>();
    std::map<std::string, std::function<void()>> events;
    // The list comes from the class description, so an operation newly registered there is tested
    // without a change here. It must then start exactly one sound when called without arguments.
    for (const auto& operation : ClassInfo::ByName("SoundManager")->operations)
        events[operation.first] = [&] { manager->CallOperation(operation.first); };
    // Shows that the description really lists the operations; with an empty list the loop above
    // would add nothing and go unnoticed.
    ASSERT_TRUE(events.contains("PlayCrackIce"));
    // The lambdas run after this loop has ended, so the loop variable is copied into them, as are
    // the name and the combo number below.
    for (const KindBomb kind : {KindBomb::Horizontal, KindBomb::Wrapped, KindBomb::Colour, KindBomb::Dragonfly})
        events["bomb " + std::to_string(static_cast<int>(kind))] = [&, kind] { manager->PlayBombExplode(kind); };
    events["amulet"] = [&] { manager->PlayAmuletCharging(own, true); };
    events["mortar"] = [&] { manager->PlayMortarShake(own, true); };
    events["launch"] = [&] { manager->PlayLaunch(); };
    events["title"] = [&] { manager->PlayMusicTitle(); };
    events["map"] = [&] { manager->PlayMusicLocation(); };
    for (const std::string name : {"backmusic_Match_1", "background_Location_ambient"})
        events[name] = [&, name] { manager->PlayMusic("", "sounds", name); };
    for (int combo = 1; combo <= 6; ++combo)
        events["combo " + std::to_string(combo)] = [&, combo] {
            manager->PlaySound("", "gems", "match_combo_" + std::to_string(combo));
        };

    for (const auto& [name, play] : events)
    {
        play();
        EXPECT_EQ(Heard(), 1u) << name;
        // Events may share a clip, so the pause lets the repeat window of the last one run out
        // before the next is counted.
        StepSeconds(1.1f);
    }
}

TEST_F(Sounds, ACascadeDoesNotStackOneSound)
{
    for (int i = 0; i < 10; ++i)
    {
        manager->PlayCrackIce();
        manager->PlayMatchComboBomb();
    }
    EXPECT_EQ(Heard(), 2u);

    // The pause is longer than the window of the cracking ice but shorter than that of the combo
    // bomb, so one is heard again and the other is still held back.
    StepSeconds(0.35f);
    manager->PlayCrackIce();
    EXPECT_EQ(Heard(), 1u);
    manager->PlayMatchComboBomb();
    EXPECT_EQ(Heard(), 0u) << "the settings give it a longer window";
}

TEST_F(Sounds, IceThatCracksTogetherOnTheBoardIsHeardOnce)
{
    // The last string is row 0. Swapping its g at column 2 with the r above makes r r r r, a
    // single match that takes in all three iced cells at once.
    support::TestLevel level({"b       y       p y       b", //
                              "y       p       r y       p", //
                              "r+ice_1 r+ice_1 g r+ice_1 b"});
    StepSeconds(1.0f);
    // Drops whatever the level's start has played, so the recording holds the move alone.
    Heard();
    level.Play({2, 0}, {2, 1});
    ASSERT_EQ(level.Count("Ice"), 0) << "the three ice covers cracked in one match";
    const auto during = std::exchange(ear->heard, {});
    StepSeconds(2.0f);
    // Played by itself, once the repeat window has passed, the ice sound reveals its entry, which
    // is then counted in the recording of the move.
    manager->PlayCrackIce();
    ASSERT_EQ(ear->heard.size(), 1u);
    EXPECT_EQ(std::ranges::count(during, ear->heard.front()), 1);
}

TEST_F(Sounds, ClapsTakeTurns)
{
    // From 1 upwards the clip is (count - 1) % 3 + 1: 2 gives 2, 3 gives 3, 4 gives 1 and 6 gives
    // 3. A count of 0 falls to the first clip.
    for (const int count : {0, 2, 3, 4, 6})
    {
        manager->PlayHeroMatchClap(count);
        // Clips 1 and 3 come up twice, so time must pass or the repeat could be dropped.
        StepSeconds(0.35f);
    }
    EXPECT_THAT(HeardOf("hero_bombs", {"hero_clap_1", "hero_clap_2", "hero_clap_3"}),
                ElementsAre("hero_clap_1", "hero_clap_2", "hero_clap_3", "hero_clap_1", "hero_clap_3"));
}

TEST_F(Sounds, TheBotSearchesInSilenceAndSoundsLeaveTheGamesDiceAlone)
{
    BotDebug::isFast = true;
    manager->PlayCrackIce();
    EXPECT_EQ(Heard(), 0u);

    // The silenced call must not have opened a repeat window, because the same sound is expected
    // again at once as one of the three below.
    BotDebug::isFast = false;
    // Any random choice made for a sound must leave this generator untouched, or the sounds played
    // would change how the board falls.
    const Random::State dice = Random::Play().GetState();
    manager->PlayCrackIce();
    manager->PlayMusicMatch3();
    manager->PlayCharacterStep(manager->source);
    EXPECT_EQ(Heard(), 3u);
    EXPECT_EQ(Random::Play().GetState(), dice);
}

TEST_F(Sounds, TheWinMusicWaitsForTheFadeAndThenRises)
{
    manager->PlayMusicTitle();
    manager->FadeOutMusic();
    manager->PlayFinishLevelAfterWinLoop();
    // The win music is asked for during the fade. After 0.9 seconds the title piece still holds
    // the source, at under a quarter of its volume; by 2.2 seconds the new piece has replaced it
    // and risen fully.
    StepSeconds(0.9f);
    EXPECT_EQ(manager->music->clip->name, "title_music");
    EXPECT_LT(manager->music->volume(), manager->musicVolume / 4);

    StepSeconds(1.3f);
    EXPECT_EQ(manager->music->clip->name, "after_win_music");
    EXPECT_EQ(manager->music->volume(), manager->musicVolume);
}

TEST_F(Sounds, ASceneThatLoadsFasterThanTheFadeIsNotLeftSilent)
{
    manager->PlayMusicTitle();
    manager->StopMusic();
    // The same piece is wanted again straight after the stop, so the stop must not silence it.
    manager->PlayMusicTitle();
    EXPECT_TRUE(manager->music->isPlaying());

    manager->FadeOut();
    // The fade is cut off partway. If it went on after the reset, it would pull both volumes down
    // again, so they are checked well after it would have ended.
    StepSeconds(0.3f);
    manager->SetDefaultParametres();
    manager->StartMusic();
    StepSeconds(2.5f);
    EXPECT_EQ(manager->source->volume(), manager->soundVolume);
    EXPECT_EQ(manager->music->volume(), manager->musicVolume);
}

TEST_F(Sounds, TheTogglesMuteEverythingOfTheirKindAndAreSaved)
{
    const auto before = SceneObject::Create("Before")->AddComponent<AudioSource>();
    const auto after = SceneObject::Create("After")->AddComponent<AudioSource>();
    manager->AddAudioSource(before);
    // As under a loading screen, which the buttons must not take for the player's choice.
    manager->SetParametres(false);
    const auto panel = Instantiate(support::LoadTemplate(R"({"children": {
        "Sound": {"components": {"Image": {}, "SoundButtonUIController":
            {"soundOn": "firstrun_ui/icon_check", "soundOff": "firstrun_ui/icon_lock"}}},
        "Music": {"components": {"Image": {}, "SwitchMusicController":
            {"onImg": "firstrun_ui/icon_check", "offImg": "firstrun_ui/icon_lock"}},
                  "children": {"Icon": {"components": {"Image": {}}}}}}})"));
    // One step lets the new buttons start while the loading mute is on; the saved choice is
    // restored after that.
    Loop::Step(1);
    manager->SetParametresFromSaves();

    panel->GetComponentInChildren<SoundButtonUIController>()->ButtonAction();
    // This source joins after the switch and must take over the mute, while the one added earlier
    // is muted by the switch itself.
    manager->AddAudioSource(after);
    EXPECT_TRUE(manager->source->mute() && before->mute() && after->mute());
    EXPECT_FALSE(manager->music->mute());
    EXPECT_FALSE(GameState::GetGlobalVariable("Sound"));
    EXPECT_EQ(panel->Find("Sound")->GetComponent<Image>()->sprite->name, "icon_lock");

    const auto musicSwitch = panel->GetComponentInChildren<SwitchMusicController>();
    // The music switch is worked by a press and its release, so both are sent.
    musicSwitch->OnPointerDown({});
    musicSwitch->OnPointerUp({});
    EXPECT_TRUE(manager->music->mute());
    EXPECT_FALSE(GameState::GetGlobalVariable("Music"));
}

TEST_F(Sounds, AnAudioObjectPlaysItsTracksByNumberAndReportsMistakes)
{
    // One path uses forward slashes and the other backslashes; both must lead to a clip of the
    // sounds bundle, found by the last part of the path.
    const auto object =
        Instantiate(
            support::LoadTemplate(
                R"({"components": {"AudioObjectController": {"paths": ["Sounds/UI/ui_click", "Sounds\\Location\\object_magic"]}}})"))
            ->GetComponent<AudioObjectController>();
    Loop::Step(1);
    // The text holds a track number counted from 0 and a loop flag, so this loops the second path.
    // The flag is accepted in lower case here and capitalised below.
    object->CallOperation("PlaySoundByOwnSource", std::string("1 true"));
    EXPECT_TRUE(object->source->loop);
    object->PlaySoundByGlobalSource("0 False");
    EXPECT_THAT(HeardOf("sounds", {"ui_click", "object_magic"}), ElementsAre("object_magic", "ui_click"));

    const support::LogWatch log;
    // Lets the repeat windows pass, so the silence below comes from the bad arguments and not from
    // a dropped repeat.
    StepSeconds(1.0f);
    // Two paths make 0 and 1 the valid numbers, so 2 is refused; the next call has a valid number
    // but a flag that is no boolean. Both must be logged and play nothing.
    object->PlaySoundByOwnSource("2 True");
    object->PlaySoundByOwnSource("0 maybe");
    EXPECT_THAT(ear->heard, IsEmpty());
    EXPECT_THAT(log.text, HasSubstr("hasn't 2th path-track!"));
    EXPECT_THAT(log.text, HasSubstr("0 maybe"));

    // The object's own source has to follow the general sound switch too, not just the manager's.
    NavigationController::SetSound(false);
    EXPECT_TRUE(object->source->mute());
}
}
}
