/*
 * Dresses the manor's figures in costumes and checks that a costume outlives a save record, and
 * that an ambient scene which puts one on also takes it off. The first test places its figures on
 * a bare map; the other two run the story's start and ask the stage director for the figures
 * already there. WearsCostume judges by what is drawn, and the wardrobe's currentAppearanceName is
 * compared beside it, so that name and picture cannot drift apart unnoticed. Before a scene is
 * queued, the figures of its area are made idle; then time is stepped until it plays.
 */
#include "boot/loading/Controllers.h"
#include "characters/TestManor.h"
#include "characters/appearance/CharacterAppearancesController.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/sprite/CharacterSpriteScriptController.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/CharacterOrObject.h"
#include "playtest/script/Script.h"

namespace game
{
namespace
{

/// A figure of the template brought back from its record, as the map does after a restart.
Ref<CharacterBaseScriptController> RestoredFrom(const std::string& address, const CharacterOrObject& record)
{
    const auto object = Instantiate(Assets::Find<SceneObject>(address));
    // The record must hold a name, as it is read without a check; a missing area merely becomes an
    // empty one. Name, area and position are in place before Init is handed the same record.
    object->SetName(*record.name);
    const auto figure = object->GetComponent<CharacterBaseScriptController>();
    figure->currentMapName = record.mapName.value_or("");
    figure->SetPosition(record.Get(CharacterOrObject::x), record.Get(CharacterOrObject::y));
    figure->Init(record, LocationMapController::engineTileWidth, LocationMapController::engineTileHeight, false);
    return figure;
}

/// Whether the figure shows the costume: a drawn figure its costume's parts, a flat one its costume's pictures or glow.
bool WearsCostume(const Ref<CharacterBaseScriptController>& figure, const std::string& costume)
{
    // For a drawn figure the costume's name is also the name of the part asked for, so the two
    // have to agree in the test's cases.
    if (const auto drawn = figure->GetComponentInChildren<Figure>())
        return drawn->IsPartShown(costume);
    const auto picture = figure->GetComponent<SpriteRenderer>();
    // Kindled changes the material and leaves the picture alone, so the additive shader is its
    // sign. Any other name falls through to the picture's prefix: Moonfire is recognised that way,
    // and a further flat costume would need a test of its own here.
    if (costume == "Kindled")
        return picture->material && picture->material->shader == Shader::Additive;
    return picture->sprite->name.starts_with("glimmer_moon");
}

TEST(Costumes, EveryOneOfTheCastHasACostumeThatComesBackAfterARestart)
{
    TestManor manor;
    manor.Area("01_Area", {0.0f, 0.0f, 0.0f}, 6, 6);
    struct Case
    {
        const char* address;
        const char* name;
        const char* costume;
    };
    for (const Case c : {Case{"bertram/Bertram", "Bertram", "Festive"},
                         {"tilly/Tilly", "Tilly", "Winter"},
                         {"owl/owl", "owl", "Scarf"},
                         {"students/Student", "Student", "Winter"},
                         {"glimmer/Glimmer", "Glimmer", "Moonfire"}})
    {
        const auto figure = manor.Put<CharacterBaseScriptController>(c.address, c.name, "01_Area", {3, 3});
        const auto wardrobe = figure->GetComponent<BaseAppearancesController>();
        ASSERT_TRUE(wardrobe) << c.name;
        // The same pause follows every change in this loop, so that the figure is judged by how it
        // stays and not by the moment of the call.
        support::StepSeconds(0.2f);
        EXPECT_FALSE(WearsCostume(figure, c.costume)) << c.name << " starts in its own clothes";

        wardrobe->ChangeCharacterAppearanceIfNeed(c.costume);
        support::StepSeconds(0.2f);
        EXPECT_TRUE(WearsCostume(figure, c.costume)) << c.name;
        // The record is taken while the costume is on and the figure still exists. The figure is
        // destroyed before its successor is made, so the two do not stand on the map together.
        CharacterOrObject record;
        record.InitTo(*figure);
        Destroy(figure->OwnerRef());

        const auto back = RestoredFrom(c.address, record);
        support::StepSeconds(0.2f);
        // The name alone could come back from the record with nothing shown, hence the look at the
        // drawing as well.
        EXPECT_EQ(back->GetComponent<BaseAppearancesController>()->currentAppearanceName(), c.costume) << c.name;
        EXPECT_TRUE(WearsCostume(back, c.costume)) << c.name << " comes back dressed so";

        back->GetComponent<BaseAppearancesController>()->ChangeCharacterAppearanceIfNeed("");
        support::StepSeconds(0.2f);
        EXPECT_FALSE(WearsCostume(back, c.costume)) << c.name << " takes it off again";
        // Clearing the figure away lets the next case use the same cell, 3, 3, of the same area.
        Destroy(back->OwnerRef());
    }
}

// The manor's people put their costumes on in scenes of their own, where the season or the room gives them a reason, and
// take them off again before the scene ends: nobody is left in a costume, and nobody out of ambient life.
TEST(Costumes, EachAmbientSceneThatPutsACostumeOnTakesItOffAgain)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    struct Case
    {
        const char* scene;
        const char* who;
        const char* costume;
    };
    for (const Case c : {Case{"figures/TillyFeelsTheFrost", "Tilly", "Winter"},
                         {"figures/BertramAirsHisTails", "Bertram", "Festive"},
                         {"figures/ButtonWrapsUp", "owl", "Scarf"},
                         {"figures/GlimmerLightsTheCorners", "Glimmer", "Kindled"},
                         {"figures/StudentsWrapUp2", "Student#4", "Winter"}})
    {
        const auto figure = Controllers::stageDirector->GetCharacter(c.who);
        ASSERT_TRUE(figure) << c.who;
        // The scene's cast leave what they do, so that it begins at once.
        for (const auto& other : Controllers::stageDirector->characterList)
            if (other && other->currentMapName == figure->currentMapName)
            {
                other->StopAllBehaviours();
                other->StopAllAction(false, true, "Idle");
            }
        // The test keeps its own shared pointer, so the behaviour can still be asked whether it
        // plays after the figure's queue has let it go.
        auto scene = std::make_shared<TimelineBehaviour>();
        scene->timelinePrefab = Assets::Find<Template>(c.scene);
        ASSERT_TRUE(scene->timelinePrefab) << c.scene;
        scene->EnqueueForCharacter(figure);
        ASSERT_TRUE(support::StepUntil([&] { return scene->IsPlaying(); }, 10)) << c.scene;
        bool worn = false;
        ASSERT_TRUE(support::StepUntil(
            [&] {
                // A latch: the costume is on for just a part of the scene, and a look after the
                // end would miss it. It is sampled before the question whether the scene is over,
                // on every call.
                worn = worn || WearsCostume(figure, c.costume);
                return !scene->IsPlaying();
            },
            60))
            << c.scene;
        EXPECT_TRUE(worn) << c.scene << ": " << c.who << " puts on " << c.costume;
        // The test steps no further time before this look, so the undressing has to belong to the
        // scene itself and not come some while after it.
        EXPECT_FALSE(WearsCostume(figure, c.costume)) << c.scene << ": and takes it off";
        EXPECT_EQ(figure->GetComponent<BaseAppearancesController>()->currentAppearanceName(), "Everyday") << c.scene;
        EXPECT_FALSE(figure->disableBehaviours()) << c.scene << ": " << c.who << " is free for ambient scenes again";
    }
}

// A scene cut short after it dressed its figure takes the costume off as its own end would have: Bertram is not left in
// his tails for the story. Stopped before it dressed anyone, it leaves the figure as it was.
TEST(Costumes, AnAmbientSceneCutShortTakesItsCostumeOff)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    struct Case
    {
        const char* scene;
        const char* who;
        const char* costume;
        /// The figure is called away rather than the scene stopped.
        bool calledAway;
    };
    for (const Case c : {Case{"figures/BertramAirsHisTails", "Bertram", "Festive", false},
                         {"figures/TillyFeelsTheFrost", "Tilly", "Winter", true},
                         {"figures/GlimmerLightsTheCorners", "Glimmer", "Kindled", false}})
    {
        const auto figure = Controllers::stageDirector->GetCharacter(c.who);
        ASSERT_TRUE(figure) << c.who;
        const auto wardrobe = figure->GetComponent<BaseAppearancesController>();
        // Two passes for each case, six scenes in all: first cut short as soon as it plays, then
        // cut short once the costume shows.
        for (const bool dressed : {false, true})
        {
            for (const auto& other : Controllers::stageDirector->characterList)
                if (other && other->currentMapName == figure->currentMapName)
                {
                    other->StopAllBehaviours();
                    other->StopAllAction(false, true, "Idle");
                }
            // Puts the figure back in its plain state, so that a costume seen further down comes
            // from this pass's scene and not from the one before.
            wardrobe->ChangeCharacterAppearanceIfNeed("Everyday");
            auto scene = std::make_shared<TimelineBehaviour>();
            scene->timelinePrefab = Assets::Find<Template>(c.scene);
            ASSERT_TRUE(scene->timelinePrefab) << c.scene;
            scene->EnqueueForCharacter(figure);
            ASSERT_TRUE(support::StepUntil([&] { return scene->IsPlaying(); }, 10)) << c.scene;
            if (dressed)
                ASSERT_TRUE(support::StepUntil([&] { return WearsCostume(figure, c.costume); }, 60)) << c.scene;
            // Had the scene run out while the test waited for the costume, the costume would be
            // off for another reason and the checks below would prove nothing.
            ASSERT_TRUE(scene->IsPlaying()) << c.scene << ": still under way";
            // Tilly's scene is ended from the figure's side, the other two from the scene's side;
            // both ways have to lead to the same undressing.
            if (c.calledAway)
                figure->StopAllBehaviours();
            else
                scene->Stop();
            support::StepSeconds(0.2f);
            EXPECT_FALSE(scene->IsPlaying()) << c.scene;
            EXPECT_FALSE(WearsCostume(figure, c.costume)) << c.scene << (dressed ? ": cut short" : ": stopped at once");
            EXPECT_EQ(wardrobe->currentAppearanceName(), "Everyday") << c.scene;
            EXPECT_FALSE(figure->disableBehaviours()) << c.scene;
        }
    }
}

}
}
