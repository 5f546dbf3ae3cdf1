/*
 * Puts figures through vanishing, returning, pausing, walking, removal and costume changes, and
 * checks the state each step leaves behind. The first group shares a fixture with one figure in
 * one area, while the later tests build their own, either in a test manor or inside a scripted
 * session with a window open. A fade of zero duration takes hold within the call, whereas a longer
 * one advances as frames are stepped, so the tests alternate a call, a stretch of stepped time and
 * a check. Checks pair the figure's own flags and routine handles with the colour and renderer
 * state of its pictures, because the two can drift apart when one routine cuts across another.
 */
#include "characters/TestManor.h"
#include "characters/appearance/ChangeCharacterAppearanceTrack.h"
#include "characters/appearance/CharacterAppearancesController.h"
#include "characters/behaviours/BaseBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/sprite/CharacterSpriteScriptController.h"
#include "core/services/EventManager.h"
#include "cutscenes/timeline/TimelineControllerBase.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{

class Appearing : public testing::Test
{
protected:
    // The area comes first because the figure is then placed into it by name.
    void SetUp() override
    {
        manor.Area("01_Area", {0.0f, 0.0f, 0.0f}, 5, 5);
        wren = manor.Put("wren/Wren", "Wren", "01_Area", {2, 2});
        figure = wren->GetComponent<Figure>();
    }

    // Declared first, so it is destroyed last, after the two references below.
    TestManor manor;
    Ref<CharacterScriptController> wren;
    Ref<Figure> figure;
};

TEST_F(Appearing, ACutscenesForcedVanishingHoldsUntilItsForcedReturn)
{
    // With no duration the routine is over by the time the call returns, which is why the checks
    // below need no stepping.
    ASSERT_TRUE(wren->StartDisappear(0.0f, true).IsRunning() == false);
    EXPECT_TRUE(wren->isHidden());
    EXPECT_TRUE(wren->isForceHidden());
    EXPECT_EQ(figure->color.a, 0.0f);
    EXPECT_FALSE(figure->Enabled());
    // The shadow has a colour of its own, so it has to be faded along with the figure.
    EXPECT_EQ(wren->shadow->color.a, 0.0f);

    // The refusal shows as an empty handle. Only the second argument, which forces the return,
    // lifts a forced vanishing.
    EXPECT_FALSE(wren->StartAppear(1.0f)) << "an ordinary return is refused";
    const RoutineHandle back = wren->StartAppear(0.5f, true);
    ASSERT_TRUE(back.IsRunning());
    EXPECT_FALSE(wren->StartAppear(0.5f, true)) << "one fade at a time";
    // A quarter of a second into a half-second fade puts alpha near 0.5; the bounds of 0.3 and 0.7
    // leave room for uneven frames.
    support::StepSeconds(0.25f);
    EXPECT_GT(figure->color.a, 0.3f);
    EXPECT_LT(figure->color.a, 0.7f);
    EXPECT_TRUE(figure->Enabled());
    // Brings the total to 0.65 seconds, past the end of the 0.5-second fade.
    support::StepSeconds(0.4f);
    EXPECT_EQ(figure->color, Color(1.0f, 1.0f, 1.0f, 1.0f));
    // The shadow returns to its own resting alpha, not to 1 as the figure does.
    EXPECT_NEAR(wren->shadow->color.a, CharacterScriptController::shadowAlpha, 1e-6f);
    EXPECT_FALSE(wren->appearingCoroutineInstance) << "a fade's handle goes with it";
}

TEST_F(Appearing, OnTheWayInAnOpaqueMaterialKeepsItsColourToTheEndWhileASeeThroughOneFades)
{
    // A second drawing on the figure, in an opaque material.
    const auto opaque = SceneObject::Create("Cloak", wren->OwnerRef())->AddComponent<Figure>();
    // The cloak borrows the figure's rig, and joins both of the figure's lists below so that the
    // fades reach it.
    opaque->rig = figure->rig;
    opaque->OwnMaterial().SetFloat(CharacterScriptController::renderQueueProperty, CharacterScriptController::opaqueQueue);
    wren->materialList.push_back(opaque);
    wren->objectMeshRendererList.push_back(opaque);
    EXPECT_TRUE(CharacterScriptController::IsTransparent(figure)) << "a figure that names no queue is a see-through cut-out";
    EXPECT_FALSE(CharacterScriptController::IsTransparent(opaque));

    // The darkness is set before vanishing, yet halfway through the return the cloak is still
    // plain white. The 0.5 reaches its colour when the fade ends.
    wren->SetDark(0.5f);
    wren->StartDisappear(0.0f);
    // An opaque drawing cannot show a partial alpha, so it vanishes by having its renderer
    // switched off, while the figure vanishes by its alpha.
    EXPECT_FALSE(opaque->Enabled());
    EXPECT_EQ(figure->color.a, 0.0f);
    wren->StartAppear(1.0f);
    support::StepSeconds(0.5f);
    EXPECT_NEAR(figure->color.a, 0.5f, 0.1f);
    EXPECT_TRUE(opaque->Enabled());
    EXPECT_EQ(opaque->color, Color(1.0f, 1.0f, 1.0f, 1.0f)) << "the colour it vanished in, shown whole";
    // 0.5 plus 0.6 seconds outlasts the one-second fade, so both drawings must have settled on the
    // darkened colour.
    support::StepSeconds(0.6f);
    EXPECT_EQ(figure->color, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(opaque->color, Color(0.5f, 0.5f, 0.5f, 1.0f)) << "and the figure's own colour at the end";

    // On the way out both take the colour, and the opaque one goes with its renderer at the end.
    wren->StartDisappear(1.0f);
    support::StepSeconds(0.5f);
    EXPECT_NEAR(figure->color.a, 0.5f, 0.1f);
    EXPECT_EQ(opaque->color.a, 1.0f);
    // Red began this fade at 0.5, so a value above 0.6 halfway through shows it moving towards the
    // white in which the cloak vanished earlier, while alpha stays at 1.
    EXPECT_GT(opaque->color.r, 0.6f);
    support::StepSeconds(0.6f);
    EXPECT_FALSE(opaque->Enabled());
}

TEST_F(Appearing, AFadeWithNothingToDoLeavesNoHandleForThePauseToWaitFor)
{
    EXPECT_FALSE(wren->StartAppear(0.3f)) << "it is in sight already";
    EXPECT_FALSE(wren->appearingCoroutineInstance);
    wren->StartDisappear(0.0f);
    EXPECT_FALSE(wren->disappearingCoroutineInstance);

    // Pause waits for a vanishing in progress. A finished one that left its handle behind would
    // send the pause down the waiting path, so the empty handles above are what let it act at
    // once.
    wren->Pause();
    EXPECT_FALSE(wren->waitForDisappearAndPauseBehavioursCoroutineInstance) << "the pause took hold at once";
    EXPECT_TRUE(wren->isPaused);
}

TEST_F(Appearing, AFadeOfNoTimeLeavesNoHandleOnceItIsOver)
{
    wren->StartDisappear(0.0f);
    ASSERT_TRUE(wren->isHidden());
    wren->StartAppear(0.0f);
    EXPECT_FALSE(wren->isHidden());
    EXPECT_EQ(figure->color.a, 1.0f) << "whole at once";
    // The handle is looked at after some stepped time, so the test does not require it to be
    // cleared within the call itself.
    support::StepSeconds(0.1f);
    EXPECT_FALSE(wren->appearingCoroutineInstance) << "no handle outlives its fade";

    // Nor one that the way through a door starts, when the figure comes back into sight where it stands.
    wren->StartDisappear(0.0f);
    // This goes through the tracked variant, which has to leave the same empty handle as the
    // direct call above.
    wren->StartTrackedAppear(0.0f);
    support::StepSeconds(0.1f);
    EXPECT_FALSE(wren->isHidden());
    EXPECT_FALSE(wren->appearingCoroutineInstance);
}

TEST_F(Appearing, APauseWaitsForTheVanishingAndAnUnpauseInTheSameFrameCancelsIt)
{
    // Paused twice over, as by the map and by its area going out of sight, one unpause cancels both.
    for (const int pauses : {1, 2})
    {
        // Adds the number of pauses to any failure message, since both rounds run the same lines.
        SCOPED_TRACE(pauses);
        // The first round ends with its half-second vanishing played out, so the second needs the
        // figure forced back into sight before it can vanish again.
        wren->StartAppear(0.0f, true);
        wren->StartDisappear(0.5f);
        for (int i = 0; i < pauses; ++i)
            wren->Pause();
        // The pause is pending here: its routine is waiting for the half-second fade, which has
        // not advanced yet.
        EXPECT_TRUE(wren->waitForDisappearAndPauseBehavioursCoroutineInstance.IsRunning());
        wren->unPause();
        EXPECT_FALSE(wren->isPaused);
        EXPECT_FALSE(wren->waitForDisappearAndPauseBehavioursCoroutineInstance);
        // 0.6 seconds outlasts the 0.5-second fade, so a pause that was still waiting would have
        // taken hold by now.
        support::StepSeconds(0.6f);
        EXPECT_FALSE(wren->isPaused) << "the cancelled pause never took hold";
    }
}

TEST_F(Appearing, DarknessCarriesIntoTheNextAppearanceAndPropsLeftOffStayOff)
{
    wren->SetDark(0.5f);
    const auto prop = SceneObject::Create("Broom", wren->OwnerRef())->AddComponent<Figure>();
    prop->rig = figure->rig;
    wren->objectMeshRendererList.push_back(prop);
    // Switched off before the vanishing, so the return has to tell renderers that were on from
    // those that were already off. Turning on everything in the list would make the broom pop up.
    prop->SetEnabled(false);

    wren->StartDisappear(0.0f);
    wren->StartAppear(0.2f);
    support::StepSeconds(0.3f);
    // The return ends at the darkened 0.5 rather than full white, with alpha at 1.
    EXPECT_EQ(figure->color, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(figure->Enabled());
    EXPECT_FALSE(prop->Enabled());
}

TEST_F(Appearing, AReturnBegunWhileAVanishingOfItsOwnPlaysIsNotUndoneByItsEnd)
{
    // The way through a door fades the figure out by its own routine, which no call to appear can stop: a window that
    // closes meanwhile brings the figure back, and the fade out that ends after it must leave it in sight.
    const RoutineHandle out = wren->StartCoroutine(wren->Disappear(0.5f));
    support::StepSeconds(0.2f);
    // The figure counts as hidden from early in the fade, 0.2 seconds into 0.5, not just at its
    // end. That is what allows the return below to begin while the vanishing still plays.
    ASSERT_TRUE(wren->isHidden());
    wren->StartAppear(0.2f);
    // The return runs from 0.2 to 0.4 seconds and the vanishing would end at 0.5, after it.
    // Stepping to 1.2 seconds covers both, so the last routine to finish is the one that must not
    // win.
    support::StepSeconds(1.0f);
    EXPECT_FALSE(out.IsRunning());
    EXPECT_FALSE(wren->isHidden());
    EXPECT_TRUE(figure->Enabled()) << "its renderers are on";
    EXPECT_EQ(figure->color, Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_NEAR(wren->shadow->color.a, CharacterScriptController::shadowAlpha, 1e-6f);
}

TEST_F(Appearing, ADelayedVanishingIsCalledOffByAReturn)
{
    wren->StartWaitAndDisappear(2.0f, 0.3f);
    support::StepSeconds(1.0f);
    // At one second the vanishing is still in its two-second wait and the figure is in sight. The
    // call has no fade to play, but it must still cancel the wait.
    wren->StartAppear(0.2f);
    // Reaches three seconds in total, beyond the 2.3 at which the delayed vanishing would have
    // been complete.
    support::StepSeconds(2.0f);
    EXPECT_FALSE(wren->isHidden());
}

TEST_F(Appearing, ASwitchedOffFigureStopsWhereItStandsAndComesBackStill)
{
    // The walk is requested by an event that names the figure, the same way for each walk in these
    // tests.
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Wren"), PointInArray{5, 2});
    support::StepSeconds(1.5f);
    // Guards the rest of the test: without a path left to walk, standing still afterwards would
    // prove nothing.
    ASSERT_TRUE(wren->IsPathNotEmpty());
    const Vec3 stopped = wren->Owner().Position();
    wren->Disable();
    EXPECT_FALSE(wren->Owner().ActiveSelf());
    // Disabling empties the path, so enabling has nothing to resume.
    EXPECT_FALSE(wren->IsPathNotEmpty());
    wren->Enable();
    support::StepSeconds(1.0f);
    // An exact comparison, because even one leftover step of the walk would shift the position.
    EXPECT_EQ(wren->Owner().Position(), stopped);
    EXPECT_TRUE(wren->isActive);
    EXPECT_FALSE(wren->isPaused);
}

TEST_F(Appearing, AFigureTakenOffTheMapLeavesTheListAtOnceAndGoesAfterItsFade)
{
    const auto director = SceneObject::Create("StageDirector")->AddComponent<StageDirector>();
    // The director must know the figure before the events below can find it in its list.
    director->AddCharacter(Ref<CharacterBaseScriptController>(wren));
    // The duration is passed as text that cannot be read as a number, so the request is dropped
    // whole instead of being treated as a fade of no time.
    EventManager::Invoke("DestoyObject", std::string("Wren"), std::string("soon"));
    EXPECT_EQ(director->characterList.size(), 1u) << "a duration that is no number leaves the figure";

    // The name carries a numeric suffix here and still finds the figure.
    EventManager::Invoke("DestoyObject", std::string("Wren_0"), 0.4f);
    // Checked before any stepping: the list lets go of the figure within the event, while the
    // object itself lives on for its fade.
    EXPECT_TRUE(director->characterList.empty());
    // Halfway through the 0.4-second fade the reference is still good; at 0.6 seconds the object
    // is gone and the reference tests false.
    support::StepSeconds(0.2f);
    EXPECT_TRUE(wren) << "it fades first";
    support::StepSeconds(0.4f);
    EXPECT_FALSE(wren);
}

TEST_F(Appearing, EffectsHangOnTheFigureAndGoByTheirNameWithOrWithoutTheCopysMark)
{
    for (const char* name : {"Sparkles", "Sparkles(Clone)", "Lantern"})
        SceneObject::Create(name, wren->OwnerRef());
    // One plain name has to remove both the plain child and the marked one, and leave the
    // unrelated lantern alone.
    EventManager::Invoke("DeleteEffect", std::string("Wren"), std::string("Sparkles"));
    support::StepSeconds(0.1f);
    EXPECT_FALSE(wren->Owner().Find("Sparkles"));
    EXPECT_FALSE(wren->Owner().Find("Sparkles(Clone)"));
    EXPECT_TRUE(wren->Owner().Find("Lantern"));
}

}
}

namespace game
{

// Figures created while a window covers the map must stay hidden, then fade in when it closes. Two
// kinds are tried, since the sprite kind draws itself through a sprite renderer.
TEST(AppearingUnderAWindow, FiguresAddedUnderAWindowComeIntoSightOnceItClosesAndTheSpriteKindIsSeenToo)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nshop\nwait 60")) << script.error();
    ASSERT_TRUE(WindowManager::instance()->IsOpened(true));
    std::vector<Ref<CharacterBaseScriptController>> added;
    for (const auto& [address, name, cell] : std::vector<std::tuple<const char*, const char*, PointInArray>>{
             {"glimmer/Glimmer", "Glimmer", {-5, -5}}, {"students/Student", "Student", {-6, -5}}})
    {
        const auto object = Instantiate(Assets::Find<SceneObject>(address));
        object->SetName(name);
        const auto figure = object->GetComponent<CharacterBaseScriptController>();
        figure->currentMapName = "01_Area";
        figure->Init(0, name, cell, 0.3f, 0, "Default", LocationMapController::engineTileWidth,
                     LocationMapController::engineTileHeight);
        figure->SetPosition(cell.x, cell.y);
        added.push_back(figure);
    }
    // Relies on the order of the list above: the sprite kind is its first entry.
    const auto glimmer = added[0].As<CharacterSpriteScriptController>();
    // Longer than the 0.3 given to Init, so a figure that ignored the window would have had time
    // to come into sight.
    support::StepSeconds(1.0f);
    for (const auto& figure : added)
        EXPECT_TRUE(figure->isHidden()) << figure->name() << " waits while the window covers the map";
    // The picture is checked besides the flag, because a figure can count as hidden while its
    // sprite still shows, or the reverse.
    EXPECT_NEAR(glimmer->sprite->color.a, 0.0f, 1e-5f);

    ASSERT_TRUE(script.Run("closewindows\nwait 60")) << script.error();
    for (const auto& figure : added)
        EXPECT_FALSE(figure->isHidden()) << figure->name() << " comes into sight, and counts as seen";
    EXPECT_NEAR(glimmer->sprite->color.a, 1.0f, 1e-5f);
}

}

namespace game
{

TEST(CostumeTrack, EachClipPutsItsCostumeOnOnceAsTheSceneReachesItAndAgainWhenScrubbedBack)
{
    TestManor manor;
    manor.Area("01_Area", {0.0f, 0.0f, 0.0f}, 6, 6);
    const auto orrin = manor.Put("orrin/Orrin", "Orrin", "01_Area", {2, 2});
    const auto costumes = orrin->GetComponent<CharacterAppearancesController>();
    ASSERT_TRUE(costumes && orrin->animator);
    // Kept as the reference for later: taking a costume off must bring back this very graph.
    const auto own = orrin->animator->Controller();
    const auto cloak = std::make_shared<CharacterAppearance>();
    cloak->name = "Cloak";
    // A copy of the figure's graph is a separate object, so the comparisons below can tell the
    // cloak's graph from the figure's own.
    cloak->overrideAnimator = std::make_shared<AnimatorController>(*own);
    const auto apron = std::make_shared<CharacterAppearance>();
    apron->name = "Apron";
    costumes->appearances.push_back(cloak);
    costumes->appearances.push_back(apron);

    auto timeline = std::make_shared<TimelineAsset>();
    timeline->duration = 3.0f;
    auto track = std::make_shared<ChangeCharacterAppearanceTrack>();
    // The track carries the name of the figure it dresses.
    track->name = "Orrin";
    // The cloak covers seconds 0 to 1 and the apron 1 to 2, which leaves the last second of the
    // timeline without a clip.
    for (const auto& [name, start] : std::vector<std::pair<std::string, float>>{{"Cloak", 0.0f}, {"Apron", 1.0f}})
    {
        auto clip = std::make_shared<ChangeCharacterAppearanceClip>();
        clip->start = start;
        clip->end = start + 1.0f;
        clip->settings.appearanceName = name;
        track->clips.push_back(clip);
    }
    timeline->tracks.push_back(track);
    EXPECT_EQ(track->clips.front()->DisplayName(), "Cloak");
    EXPECT_EQ(ChangeCharacterAppearanceClip().DisplayName(), "No appearance") << "one that takes the costume off says so";
    const auto root = SceneObject::Create("Dressing");
    const auto player = root->AddComponent<PlayableDirector>();
    player->timeline = timeline;
    // The controller gets its player before Init hands it the figures, and playback starts after
    // both.
    root->AddComponent<TimelineControllerBase>()->director = player;
    root->GetComponent<TimelineControllerBase>()->Init({orrin});
    player->Play();

    support::StepSeconds(0.3f);
    EXPECT_EQ(costumes->currentAppearanceName(), "Cloak");
    EXPECT_EQ(orrin->animator->Controller(), cloak->overrideAnimator);
    // Put on once: what changes it meanwhile stays until the next clip.
    costumes->ChangeCharacterAppearanceIfNeed("Apron");
    costumes->ChangeCharacterAppearanceIfNeed("Cloak");
    costumes->ChangeCharacterAppearanceIfNeed("");
    // Now at 0.6 seconds, still inside the cloak's clip. A clip that reapplied its costume on each
    // frame would have put the cloak back on.
    support::StepSeconds(0.3f);
    EXPECT_EQ(costumes->currentAppearanceName(), std::nullopt);
    EXPECT_EQ(orrin->animator->Controller(), own) << "the costume's own graph was not kept as the figure's";
    // Reaches about 1.4 seconds, inside the apron's clip.
    support::StepSeconds(0.8f);
    EXPECT_EQ(costumes->currentAppearanceName(), "Apron");
    // Moves back to 0.5, so the next 0.1 seconds play inside the cloak's clip. Its mark of having
    // been applied must not survive the jump backwards.
    player->SetTime(0.5f);
    support::StepSeconds(0.1f);
    EXPECT_EQ(costumes->currentAppearanceName(), "Cloak") << "scrubbed back, the first clip puts its costume on again";

    // Put on a second time over itself, the costume still keeps the figure's own graph to go back to.
    cloak->Apply(*costumes);
    cloak->Revert(*costumes);
    EXPECT_EQ(orrin->animator->Controller(), own);
}

TEST(SpriteFigureInTheDark, TakesItsAreasDarknessAndKeepsItThroughAWalk)
{
    TestManor manor;
    manor.Area("06_laboratory", {0.0f, 0.0f, 0.0f}, 6, 6);
    // The darkness of an area lives in a global variable named after the area, and is set before
    // the figure reads it.
    GameState::SetFloatGlobalVariable("06_laboratory_color", 0.65f);
    const auto glimmer = manor.Put<CharacterBaseScriptController>("glimmer/Glimmer", "Glimmer", "06_laboratory", {1, 1});
    const auto sprite = glimmer->GetComponent<SpriteRenderer>();
    glimmer->UpdateDarkness();
    EXPECT_NEAR(sprite->color.r, 0.65f, 1e-3f) << "placed in a dark area, it is as dark as the others there";

    // Darkened gradually, then walked: the dissolve and the gathering again both keep to the darkness.
    const auto walk = [&](PointInArray cell) {
        EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Glimmer"), cell);
        // Confirms that the figure set off before the next line waits for it to arrive with an
        // empty path.
        ASSERT_TRUE(support::StepUntil([&] { return glimmer->IsPathNotEmpty(); }, 3));
        ASSERT_TRUE(support::StepUntil([&] { return glimmer->currentPoint == cell && !glimmer->IsPathNotEmpty(); }, 20));
        // Arriving is not the end of it: the sprite still needs time to gather before its renderer
        // and alpha are checked.
        support::StepSeconds(3.0f);
        EXPECT_TRUE(sprite->Enabled());
    };
    walk({4, 4});
    EXPECT_NEAR(sprite->color.r, 0.65f, 1e-3f);
    EXPECT_NEAR(sprite->color.a, 1.0f, 1e-3f);
    // This form takes the duration first and the darkness second: 0.3 seconds, ending at 0.4.
    glimmer->StartCoroutine(glimmer->SetDark(0.3f, 0.4f));
    support::StepSeconds(0.5f);
    EXPECT_NEAR(sprite->color.r, 0.4f, 1e-3f);
    walk({1, 2});
    EXPECT_NEAR(sprite->color.r, 0.4f, 1e-3f) << "after a walk it came back at full light";
    EXPECT_NEAR(sprite->color.a, 1.0f, 1e-3f);
}

TEST(SpriteFigureStopped, PartWayThroughDissolvingItGathersAgainWhileOneThatVanishedStaysUnseen)
{
    TestManor manor;
    manor.Area("06_laboratory", {0.0f, 0.0f, 0.0f}, 6, 6);
    const auto glimmer = manor.Put<CharacterBaseScriptController>("glimmer/Glimmer", "Glimmer", "06_laboratory", {1, 1});
    const auto sprite = glimmer->GetComponent<SpriteRenderer>();
    support::StepSeconds(0.5f);
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Glimmer"), PointInArray{5, 5});
    support::StepSeconds(0.1f);
    // The stop below proves something only if the dissolve has already lowered the alpha.
    ASSERT_LT(sprite->color.a, 0.99f) << "setting off, it had begun to dissolve";

    glimmer->StopAllAction(false, true, "Idle");
    support::StepSeconds(2.0f);
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_NEAR(sprite->color.a, 1.0f, 1e-3f) << "stopped on its way, it stayed half dissolved";

    // Sent out of sight by a scene, a stop does not bring it back.
    glimmer->StartCoroutine(glimmer->Disappear(0.2f));
    support::StepSeconds(0.5f);
    // The same stop as above, with the opposite outcome: a half-finished walking dissolve is
    // repaired, a deliberate vanishing is respected.
    glimmer->StopAllAction(false, true, "Idle");
    support::StepSeconds(2.0f);
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-3f);
}

}

namespace game
{

TEST(SpriteFigureSwitchedOff, ComesBackAsItIsRatherThanWhereItsFadeWasCutOff)
{
    TestManor manor;
    manor.Area("06_laboratory", {0.0f, 0.0f, 0.0f}, 6, 6);
    const auto glimmer = manor.Put<CharacterBaseScriptController>("glimmer/Glimmer", "Glimmer", "06_laboratory", {1, 1});
    const auto sprite = glimmer->GetComponent<SpriteRenderer>();
    glimmer->SetIsHidden(true);
    glimmer->SetColor();

    // Switched off and on a frame into its fade in, as the map does with its people around a scene.
    glimmer->StartCoroutine(glimmer->Appear(0.5f));
    // One frame is enough to start the fade in and far too short to finish its half second.
    engine::Loop::Step();
    glimmer->Disable();
    engine::Loop::Step();
    glimmer->Enable();
    support::StepSeconds(1.0f);
    // The flag alone would pass even with the fade cut off, so the renderer and the alpha are
    // checked too.
    EXPECT_FALSE(glimmer->isHidden());
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_NEAR(sprite->color.a, 1.0f, 1e-3f) << "it counts as seen and stays unseen";

    // Switched off part way through dissolving on a walk, it comes back gathered where it stopped.
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Glimmer"), PointInArray{5, 5});
    // During a walk the dissolve ends by switching the renderer off, so this waits for the deepest
    // point at which the walk can be cut short.
    ASSERT_TRUE(support::StepUntil([&] { return !sprite->Enabled(); }, 3));
    glimmer->Disable();
    engine::Loop::Step();
    glimmer->Enable();
    support::StepSeconds(1.0f);
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_NEAR(sprite->color.a, 1.0f, 1e-3f);

    // A picture switched off comes back with an appearance, and a hidden one comes back unseen.
    glimmer->StartCoroutine(glimmer->Disappear(0.0f));
    // The renderer is now off as well as the figure being hidden, so raising the alpha alone would
    // not show it.
    sprite->SetEnabled(false);
    glimmer->StartCoroutine(glimmer->Appear(0.2f));
    support::StepSeconds(0.5f);
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_NEAR(sprite->color.a, 1.0f, 1e-3f);
    glimmer->StartCoroutine(glimmer->Disappear(0.0f));
    // Off and on with no frame in between, unlike the cases above, and for a figure that is meant
    // to stay hidden.
    glimmer->Disable();
    glimmer->Enable();
    support::StepSeconds(0.5f);
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-3f);
}

}
