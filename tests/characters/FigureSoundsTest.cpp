/*
 * Checks which sounds the figures make by having them walk, talk, stir and cast before an audio
 * backend that notes the clips as they begin. A test empties the ear's list, sets a figure going,
 * steps time and then asks CountOf, which empties the list again, so an answer covers the time
 * since the last question. The fixture installs the ear first, then starts a game, waits for the
 * bundles and builds the hall. Where its camera looks matters, because steps out of its sight are
 * not played.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "characters/TestManor.h"
#include "characters/animator/AnimatorProperties.h"
#include "characters/events/ModelEventController.h"
#include "characters/player/PlayerController.h"
#include "core/services/EventManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "support/Ear.h"

#include <fmt/format.h>
#include <functional>

namespace game
{
namespace
{

using support::Ear;

/// The manor's figures with the game's sounds, and a camera over the hall.
class FigureSounds : public testing::Test
{
protected:
    FigureSounds()
    {
        // The backend takes ownership of the ear; the fixture keeps a plain pointer to read from
        // and must not delete it.
        AudioBackend::Install(std::unique_ptr<AudioBackend>(ear));
        GameState::NewGame("");
        // An EXPECT, since the ASSERT macros return from the function they stand in and cannot be
        // used in a constructor.
        EXPECT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
        // The game's sounds are there before its map.
        SoundManager::instance();
        manor.Area("02_hall", {0.0f, 0.0f, 0.0f}, 8, 8);
        camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
        camera->orthographicSize = 8;
        LookAt("02_hall", {2, 2});
    }

    void LookAt(const std::string& area, PointInArray cell)
    {
        const Vec3 at = TestManor::CellPosition(area, cell);
        camera->Owner().SetPosition({at.x, at.y, -10.0f});
    }

    /// How many of the clips that have begun since the last question are among these, by their bytes.
    int CountOf(const std::vector<std::string>& addresses)
    {
        // The wanted clips are played through a source of their own, so that the ear notes them in
        // the same form as those it heard from the figures.
        const auto probe = SceneObject::Create("Probe")->AddComponent<AudioSource>();
        // Taken out before the probe plays anything, or the probe's own clips would be counted
        // with the rest.
        const auto sounds = std::exchange(ear->heard, {});
        std::set<std::string> wanted;
        for (const std::string& address : addresses)
        {
            probe->PlayOneShot(Assets::Find<AudioClip>(address));
            // Takes out the one entry that the probe has just made. If the ear noted nothing,
            // at(0) throws, so a clip that makes no sound fails the test instead of passing for a
            // count of zero.
            wanted.insert(std::exchange(ear->heard, {}).at(0));
        }
        // Counts the plays, not the different clips: the first step heard twice and the third once
        // make 3.
        return static_cast<int>(std::ranges::count_if(sounds, [&](const std::string& bytes) { return wanted.contains(bytes); }));
    }

    int Steps()
    {
        // All four clips go into one question. Asked one by one, the first question would empty
        // the list and the other three would find nothing.
        return CountOf(
            {"sounds/character_step_1", "sounds/character_step_2", "sounds/character_step_3", "sounds/character_step_4"});
    }

    Ear* ear = new Ear;
    TestManor manor;
    Ref<Camera> camera;
};

TEST_F(FigureSounds, AWalkOnScreenIsHeardStepByStepAndOneOutOfSightIsNot)
{
    const auto orrin = manor.Put("orrin/Orrin", "Orrin", "02_hall", {1, 2});
    ASSERT_TRUE(orrin->modelEventController && orrin->modelEventController->audioSource);
    std::exchange(ear->heard, {});

    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Orrin"), PointInArray{6, 2});
    // Two seconds hold 2.0 / 0.56, about 3.6 passes, or some seven footfalls. Asking for five
    // leaves room for setting off and for arriving early.
    support::StepSeconds(2.0f);
    // Two footfalls in each pass of the walk, of 0.56 s.
    EXPECT_GE(Steps(), 5) << "the steps of its walk are heard";

    // The camera is moved away and the figure walks on as before, so the silence comes from being
    // out of sight and not from standing still.
    camera->Owner().SetPosition(camera->Owner().Position() + Vec3(60.0f, 60.0f, 0.0f));
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Orrin"), PointInArray{1, 6});
    support::StepSeconds(2.0f);
    EXPECT_EQ(Steps(), 0) << "nobody hears a figure that the camera does not show";
}

TEST_F(FigureSounds, AChildsStepsAreSilentAndTheSoundSwitchMutesAFigure)
{
    const auto tilly = manor.Put("tilly/Tilly", "Tilly", "02_hall", {1, 2});
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Tilly"), PointInArray{6, 2});
    support::StepSeconds(2.0f);
    // Tilly takes the same way as Orrin in the test before, in full view of the camera, so neither
    // distance nor sight explains the silence.
    EXPECT_EQ(Steps(), 0);

    const auto wren = manor.Put("wren/Wren", "Wren", "02_hall", {2, 1});
    SoundManager::instance()->SetSound(false);
    // Wren's source existed before the switch was turned, and no time is stepped: the switch has
    // to reach sources already on the map at once.
    EXPECT_TRUE(wren->modelEventController->audioSource->mute());
    SoundManager::instance()->SetSound(true);
    EXPECT_FALSE(wren->modelEventController->audioSource->mute());
}

TEST_F(FigureSounds, ATalkIsSpokenInTheFiguresOwnVoice)
{
    const auto bertram = manor.Put("bertram/Bertram", "Bertram", "02_hall", {2, 2});
    std::exchange(ear->heard, {});
    bertram->SetAnimation("Talk", 0, true);
    support::StepSeconds(1.6f);
    // The three clips are counted together, so which of them falls to which syllable is left open.
    EXPECT_EQ(CountOf({"bertram/voice_bertram_1", "bertram/voice_bertram_2", "bertram/voice_bertram_3"}), 3)
        << "a syllable as its mouth opens, never the same twice in a row, so none is dropped";

    // A character drawn as a flat picture chimes in its talk as well.
    const auto glimmer = manor.Put<CharacterBaseScriptController>("glimmer/Glimmer", "Glimmer", "02_hall", {3, 3});
    glimmer->GetComponent<Animator>()->Play("Talk");
    support::StepSeconds(1.7f);
    EXPECT_EQ(CountOf({"glimmer/voice_glimmer_1", "glimmer/voice_glimmer_2"}), 2);
}

TEST_F(FigureSounds, AStirsLoopPlaysOnThroughItsPassesAndTalkAndEndsWithTheStirOrAStop)
{
    const auto orrin = manor.Put("orrin/Orrin", "Orrin", "02_hall", {2, 2});
    const auto source = orrin->modelEventController->audioSource;
    // StartBoiler is the way into the stir; Spoon is the state that lasts, and the one to wait for
    // before listening to the loop.
    const auto stirred = [&] { return orrin->animator->CurrentState().Is("Spoon"); };
    std::exchange(ear->heard, {});
    orrin->PlayAnimation("StartBoiler", false, 0.05f, 0.0f);
    ASSERT_TRUE(support::StepUntil(stirred, 2));
    support::StepSeconds(3.0f);
    EXPECT_EQ(CountOf({"sounds/object_boiler_simmer"}), 1) << "the loop begins once, not again with each pass of the stir";
    orrin->SetAnimation("Talk", 0, true);
    support::StepSeconds(1.0f);
    EXPECT_TRUE(source->loop && source->isPlaying()) << "a syllable said meanwhile leaves the loop playing";

    orrin->PlayAnimation("EndBoiler", false, 0.05f, 0.0f);
    EXPECT_TRUE(support::StepUntil([&] { return orrin->animator->CurrentState().Is("Idle"); }, 2));
    // Whether the source still plays is not asked here, as the pass under way may go on sounding
    // after the loop is called off.
    EXPECT_FALSE(source->loop) << "the stir's end ends its loop with the present pass";

    // A scene that stops the figure in the middle of its stir takes it out of the stir for good.
    orrin->PlayAnimation("StartBoiler", false, 0.05f, 0.0f);
    ASSERT_TRUE(support::StepUntil(stirred, 3));
    ASSERT_TRUE(source->loop);
    orrin->StopAllAction(false, true, "Idle");
    support::StepSeconds(2.0f);
    // Two seconds have passed since the stop, time enough for an animator with its Spoon flag
    // still set to slip back into the stir. The flag is checked too, as it would cause that later.
    EXPECT_FALSE(stirred());
    EXPECT_FALSE(orrin->animator->GetBool(AnimatorProperties::Spoon));
    EXPECT_FALSE(source->loop);
}

TEST_F(FigureSounds, AClipsSoundIsPlayedOnceByTheCharacterWhetherItIsDrawnFlatOrAsAModel)
{
    const std::string simmer = "sounds/object_boiler_simmer";
    const auto glimmer = manor.Put<CharacterBaseScriptController>("glimmer/Glimmer", "Glimmer", "02_hall", {3, 3});
    const auto orrin = manor.Put("orrin/Orrin", "Orrin", "02_hall", {2, 2});
    // Held by their base type, the flat Glimmer and the modelled Orrin go through the same checks.
    for (const Ref<CharacterBaseScriptController>& figure : {glimmer, Ref<CharacterBaseScriptController>(orrin)})
    {
        const auto source = figure->audioSource;
        ASSERT_TRUE(source) << figure->name() << " plays on its own source";
        // Past the window in which the sound service drops the same clip again.
        support::StepSeconds(1.0f);
        std::exchange(ear->heard, {});
        figure->Owner().SendMessage("PlayLoopSound", simmer);
        figure->Owner().SendMessage("PlayLoopSound", simmer);
        support::StepSeconds(0.2f);
        EXPECT_EQ(CountOf({simmer}), 1) << figure->name() << ": once, however many of its parts hear the event";
        EXPECT_TRUE(source->loop && source->isPlaying());
        // The text is wrapped so that the message carries a std::string, the same type as simmer
        // does in the calls around it.
        figure->Owner().SendMessage("StopLoopSound", std::string("elsewhere/other_clip"));
        EXPECT_TRUE(source->loop) << "another clip's stop leaves the loop";
        figure->Owner().SendMessage("StopLoopSound", simmer);
        EXPECT_FALSE(source->loop);
        EXPECT_TRUE(source->isPlaying()) << "its pass plays to the end";
    }
}

TEST_F(FigureSounds, TheHerosLinesCastsAndFindsAreHeardInHerOwnSoundsAndTheOwlsWingsAsItComesAndGoes)
{
    const auto hero = manor.Put<PlayerController>("hero/Hero", "Player", "02_hall", {2, 2});
    const auto orrin = manor.Put("orrin/Orrin", "Orrin", "02_hall", {3, 2});
    // Put on the map as a figure, she finds her event receiver as the map's placing of her does.
    hero->heroEventController = hero->modelEventController.As<HeroEventController>();
    const auto heard = [&](const char* name) { return CountOf({fmt::format("sounds/{}", name)}); };
    support::StepSeconds(1.0f);
    std::exchange(ear->heard, {});
    struct Case
    {
        std::function<void()> act;
        const char* sound;
        // Seconds to wait after the act before its sound is counted: 1.0 or 1.5 for most, 2.5 for
        // the long cast.
        float seconds;
    };
    const Case cases[] = {
        {[&] { hero->Talk("A joke", "joy", false, false); }, "hero_talk_joke", 1.0f},
        {[&] { hero->Talk("A sad line", "sad", false, false); }, "hero_talk_sad", 1.0f},
        {[&] { hero->PlayAnimation("Down", false, 0.05f, 0.0f); }, "hero_get_object", 1.5f},
        {[&] { hero->PlayAnimation("StartCast_CastFire_0", false, 0.05f, 0.0f); }, "hero_cast", 1.0f},
        {[&] { hero->PlayAnimation("StartCastLong", false, 0.05f, 0.0f); }, "hero_cast_long", 2.5f},
    };
    for (const Case& c : cases)
    {
        c.act();
        support::StepSeconds(c.seconds);
        EXPECT_EQ(heard(c.sound), 1) << c.sound << ": once";
        // Ends the act and lets a second pass, so that it does not run on into the next case. A
        // clip that still begins meanwhile stays in the list, but the next case asks for a
        // different one.
        hero->StopAllAction(false, true, "Idle");
        support::StepSeconds(1.0f);
    }

    // Another figure's joyful line and long cast pass the hero's sounds by.
    orrin->Talk("A joke of his", "joy", false, false);
    orrin->PlayAnimation("StartCastLong", false, 0.05f, 0.0f);
    support::StepSeconds(2.5f);
    EXPECT_EQ(heard("hero_talk_joke") + heard("hero_cast_long"), 0);

    const auto owl = manor.Put("owl/owl", "owl", "02_hall", {4, 4});
    support::StepSeconds(1.0f);
    // The owl's wings are heard as the same clip as the hero's short cast, so the list is emptied
    // right before the charm.
    std::exchange(ear->heard, {});
    owl->PlayAnimation("MagicAppear", false, 0.05f, 0.0f);
    support::StepSeconds(1.5f);
    EXPECT_EQ(heard("hero_cast"), 1) << "its wings beat as it comes";
}

}
}
