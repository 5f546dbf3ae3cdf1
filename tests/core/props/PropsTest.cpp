/*
 * Builds small scene objects from JSON templates, runs the loop for a set time or number of
 * frames, and reads the components back. Most tests go through Place, which hands over one
 * component of the new root; its siblings and children are then reached through Owner. The
 * subjects range from interface effects and camera-scaled props to animator state behaviours and
 * text or scroll widgets. Time passes only when a test steps the loop, so the order of changes and
 * steps decides what each check sees.
 */
#include "core/props/SceneProps.h"
#include "effects/interface/InterfaceEffects.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Selectable.h"
#include "support/Support.h"
#include "ui/widgets/Scrolling.h"
#include "ui/widgets/TextWidgets.h"

namespace game
{
namespace
{

template <class T>
Ref<T> Place(const std::string& json)
{
    // In these templates "." stands for the object itself and other names are looked up below it,
    // so a reference in the JSON needs a matching entry under "children".
    return Instantiate(support::LoadTemplate(json))->GetComponent<T>();
}

TEST(InterfaceEffects, AChestEndsAtItsOwnSizeWithItsFiresLit)
{
    // The template scale of 2 is the size to end at, and Fire starts with its emission off, so
    // that finding it on later proves the burst was lit.
    const auto chest = Place<ChestController>(R"({"scale": 2,
        "components": {"Image": {}, "ChestController": {"image": ".", "lights": ["Light"], "fireBursts": ["Fire"]}},
        "children": {"Light": {"components": {"ParticleSystem": {}}}, "Fire": {"components": {"ParticleSystem": {"emission": false}}}}})");
    chest->StartCoroutine(chest->Appear(1.0f));
    support::StepSeconds(0.4f);
    // At 0.4 of the 1 second the chest is already past its own size of 2, so the growth overshoots
    // and then settles back.
    EXPECT_GT(chest->Owner().LocalScale().x, 2.5f);
    support::StepSeconds(0.7f);
    EXPECT_EQ(chest->Owner().LocalScale().x, 2.0f);
    EXPECT_TRUE(chest->Owner().Find("Fire")->GetComponent<ParticleSystem>()->emission);
    // With a length of zero the whole effect happens inside StartCoroutine, which is why the alpha
    // can be read without a step in between.
    chest->StartCoroutine(chest->Disappear(0.0f));
    EXPECT_EQ(chest->GetComponent<Image>()->color.a, 0.0f);
}

TEST(InterfaceEffects, AnEmitterKeepsToItsLimitAndLeavesNothing)
{
    // Ten particles a frame against a limit of five fills the emitter at once, so the count
    // checked below comes from maxParticles and not from the rate.
    const auto emitter = Place<EmitterUI>(R"({"components": {"EmitterUI": {"autoStart": true, "isLocal": true, "maxParticles": 5,
        "particlesPerFrame": 10, "delay": [0.1, 0.1], "lifeTime": [2, 2], "startSpeed": [1, 1], "sprite": "effects/spark"}}})");
    support::StepSeconds(1.1f);
    ASSERT_EQ(emitter->Owner().ChildCount(), 5);
    // The speed counts per frame, not per second: after the 0.1 s delay about one second is left,
    // and 60 frames at speed 1 give roughly 60 units.
    EXPECT_NEAR(emitter->Owner().Child(0)->LocalPosition().y, 60.0f, 3.0f);
    emitter->SetEmitting(false);
    // The particles live for 2 s and 2.4 s have passed in all by the end of this step, so the last
    // of them is gone. The sum checks that neither the counter nor the children keep a leftover.
    support::StepSeconds(1.3f);
    EXPECT_EQ(emitter->count + emitter->Owner().ChildCount(), 0);
}

TEST(InterfaceEffects, HeartsKeepComingAndEachGoesAway)
{
    // The heart to copy sits under an inactive parent, so the pattern itself does not play; the
    // copies appear under Hearts, which is active.
    const auto source = Place<HeartAnimationController>(
        R"({"components": {"HeartAnimationController": {"shine": ".", "hearts": "Hearts", "heart": "Heart"}},
        "children": {"Hearts": {}, "Hidden": {"active": false, "children": {"Heart": {"components": {"Image": {}, "HeartEffectController": {}}}}}}})");
    support::StepSeconds(2.0f);
    const auto hearts = source->Owner().Find("Hearts");
    EXPECT_GE(hearts->ChildCount(), 5);
    // Disabling the source stops new hearts, while those already out still play to their end and
    // remove themselves, hence the long wait.
    source->SetEnabled(false);
    support::StepSeconds(5.0f);
    EXPECT_EQ(hearts->ChildCount(), 0);
}

TEST(InterfaceEffects, ACrystalShowsOnlyInFlight)
{
    const auto crystal = Place<MagicAppearController>(R"({"components": {"Image": {}, "ParticleSystem": {}, "TrailRenderer": {},
        "MagicAppearController": {"image": ".", "particle": ".", "trail": "."}}})");
    // The first argument is the flight time: the check at 0.2 s falls in mid-flight, and the one
    // at 0.5 s comes after the landing at 0.4 s.
    crystal->Launch(0.4f, {-1.5f, 1.5f, 0}, {1.5f, -1.5f, 0}, 6, 1);
    support::StepSeconds(0.2f);
    EXPECT_GT(crystal->GetComponent<Image>()->color.a, 0.9f);
    support::StepSeconds(0.3f);
    EXPECT_EQ(crystal->GetComponent<Image>()->color.a, 0.0f);
    EXPECT_FALSE(crystal->GetComponent<ParticleSystem>()->emission);
}

TEST(SceneProps, FollowTheCameraAndOutliveTheirParent)
{
    // The camera comes first because the effect takes its scale from it. Size 5 is the normal
    // zoom, so size 10 gives a factor of 10 / 5 = 2.
    const auto camera = Place<Camera>(R"({"components": {"Camera": {"orthographicSize": 10}, "PostEffects": {"Gauss": true}}})");
    const auto effect = Place<BlinkEffectController>(R"({
        "components": {"CanvasEffectsScaller": {"particleSystems": ["Jump"]}, "BlinkEffectController": {"jumpSystem": "Jump", "appearSystem": "Stay"},
                       "AnimationEventTransmitter": {"OnInvoke": "Stay:DestroyObject"}},
        "children": {"Jump": {"components": {"ParticleSystem": {}}},
                     "Stay": {"components": {"ParticleSystem": {}, "AutoDestructObject": {"timeBeforeDestroy": 1}}}}})");
    const auto stay = effect->Owner().Find("Stay");
    // Switching the object off and on applies the zoom again. The factor must start from the
    // recorded scale each time, or Jump would grow from 2 to 4 here.
    effect->Owner().SetActive(false);
    effect->Owner().SetActive(true);
    EXPECT_EQ(effect->Owner().Find("Jump")->LocalScale().x, 2.0f) << "the zoom is applied once";
    camera->orthographicSize = 5;
    effect->Owner().SetActive(false);
    effect->Owner().SetActive(true);
    EXPECT_EQ(effect->Owner().Find("Jump")->LocalScale().x, 1.0f) << "back at the normal zoom, back at the recorded scale";
    camera->orthographicSize = 10;
    effect->StartMove();
    EXPECT_FALSE(stay->GetComponent<ParticleSystem>()->emission);

    // The message reaches Stay through the transmitter's OnInvoke entry and starts its countdown
    // of one second. Destroying the effect right after must not take Stay along: it is still there
    // at 0.9 s and gone at 1.1 s.
    effect->Owner().SendMessage("Invoke");
    Destroy(effect->OwnerRef());
    support::StepSeconds(0.9f);
    EXPECT_TRUE(stay);
    EXPECT_EQ(camera->postMaterials.size(), 3u);
    support::StepSeconds(0.2f);
    EXPECT_FALSE(stay);
}

TEST(SceneProps, ABlinkTakesItsShapeFromANamedMeshInRedToMagenta)
{
    const auto effect = Place<BlinkEffectController>(R"({
        "components": {"BlinkEffectController": {"jumpSystem": "Jump", "appearSystem": "Stay", "appearChildSystems": ["Spark"]}},
        "children": {"Jump": {"components": {"ParticleSystem": {"startColor": "#00ff00", "maxParticles": 50}}},
                     "Stay": {"components": {"ParticleSystem": {"shape": "Box"}}},
                     "Spark": {"components": {"ParticleSystem": {}}}}})");
    const auto systemOf = [&](const char* name) { return effect->Owner().Find(name)->GetComponent<ParticleSystem>(); };
    const auto jump = systemOf("Jump");
    const auto stay = systemOf("Stay");
    // Asks for a mesh that does not exist. The message still counts as received, and the log names
    // the path that was tried. It runs once before and once after a good mesh is set, to show that
    // a failed request leaves the present look alone.
    const auto missing = [&] {
        const support::LogWatch log;
        EXPECT_TRUE(effect->Owner().SendMessage("SetMesh", std::string("Nowhere")));
        EXPECT_THAT(log.text, testing::HasSubstr("GlobalMap/Meshes/Nowhere"));
    };

    missing();
    // Jump names no shape, so Circle is the default, while Stay keeps the Box from its template.
    EXPECT_EQ(jump->shape, ParticleSystem::Shape::Circle);
    EXPECT_EQ(stay->shape, ParticleSystem::Shape::Box);
    EXPECT_EQ(jump->startColor.color(), Color(0, 1, 0));
    EXPECT_FALSE(jump->mesh || jump->startColor.gradient);

    effect->Owner().SendMessage("SetMesh", std::string("Lantern"));
    missing();
    const auto lantern = Assets::Find<MeshAsset>("resources/GlobalMap/Meshes/Lantern");
    ASSERT_TRUE(lantern);
    // Red holds for the first half, then blue rises in a straight line to 1 at the end, so at 0.75
    // it is halfway, 0.5.
    const std::pair<float, Color> along[] = {{0, {1, 0, 0}}, {0.5f, {1, 0, 0}}, {0.75f, {1, 0, 0.5f}}, {1, {1, 0, 1}}};
    for (const auto& system : {jump, stay})
    {
        EXPECT_EQ(system->shape, ParticleSystem::Shape::Mesh);
        EXPECT_EQ(system->mesh, lantern);
        ASSERT_TRUE(system->startColor.gradient);
        for (const auto& [time, colour] : along)
            EXPECT_EQ(system->startColor.gradient->Evaluate(time), colour) << time;
    }
    EXPECT_FALSE(systemOf("Spark")->mesh) << "only the two systems themselves take the mesh";

    // The template's limit of 50 leaves room for the whole burst. Blue is left out of the check
    // because it differs with the place on the gradient, while red, green and alpha are the same
    // all along it.
    jump->Emit(50);
    EXPECT_TRUE(std::ranges::all_of(jump->particles, [](const Particle& particle) {
        return particle.color.r == 1 && particle.color.g == 0 && particle.color.a == 1;
    }));
}

TEST(SceneProps, StateBehavioursSetSwitchesOnTheWayInAndOut)
{
    // "inside" follows the stay in Glow, "after" turns true on leaving it, and "lit" is set on
    // entry and stays set. Out lasts 0.1 s, or 6 frames, before it goes on to Idle.
    const auto lamp = Instantiate(support::LoadTemplate(R"({"components": {"Animator": {"controller": {
        "parameters": {"inside": false, "after": false, "lit": false, "go": "trigger", "leave": "trigger"},
        "states": {"Idle": {"clip": {"length": 9, "wrap": "Loop"}, "transitions": [{"to": "Glow", "when": "go"}]},
                   "Glow": {"clip": {"length": 9, "wrap": "Loop"}, "transitions": [{"to": "Out", "when": "leave"}],
                            "behaviours": [{"class": "AnimationController", "onEnterState": "inside", "onExitState": "after"},
                                           {"class": "ResetOnEnterTriger", "trigers": ["lit"], "trigersForReset": ["leave"], "value": true}]},
                   "Out": {"clip": {"length": 0.1}, "next": "Idle", "behaviours": [{"class": "DisableAnimatorOnExit"}]}}}}}})"));
    const auto animator = lamp->GetComponent<Animator>();
    const auto switches = [&] {
        return std::array{animator->GetBool("inside"), animator->GetBool("after"), animator->GetBool("lit")};
    };

    // "leave" is raised first on purpose. Idle has no use for it, so it would still be waiting on
    // arrival and send Glow straight on to Out if the entry behaviour did not reset it.
    animator->SetTrigger("leave");
    animator->SetTrigger("go");
    Loop::Step(2);
    EXPECT_TRUE(animator->CurrentState().Is("Glow")) << "the early trigger was reset on the way in";
    EXPECT_EQ(switches(), (std::array{true, false, true}));

    animator->SetTrigger("leave");
    Loop::Step(2);
    EXPECT_EQ(switches(), (std::array{false, true, true}));
    EXPECT_TRUE(animator->Enabled());
    // Ten frames outlast the 6 of Out, and its exit behaviour then disables the animator.
    Loop::Step(10);
    EXPECT_FALSE(animator->Enabled()) << "leaving its last state switches the animator off";
}

TEST(SceneProps, TwoPicturesTakeAsManyImagesAsBothHave)
{
    const auto effect = Place<DoubleDinamicImageEffectController>(R"({
        "components": {"DoubleDinamicImageEffectController": {"sprites": ["Before", "After"]}},
        "children": {"Before": {"components": {"SpriteRenderer": {}}}, "After": {"components": {"SpriteRenderer": {}}}}})");
    const auto sprite = [](const char* name) { return Assets::Find<Sprite>(std::string("effects/") + name); };
    // Missing sprites would compare equal to each other, so the comparisons below mean something
    // only once all three are known to exist.
    ASSERT_TRUE(sprite("glow") && sprite("dot") && sprite("spark"));
    const auto shown = [&] {
        return std::array{effect->Owner().Find("Before")->GetComponent<SpriteRenderer>()->sprite,
                          effect->Owner().Find("After")->GetComponent<SpriteRenderer>()->sprite};
    };
    effect->SetImages({sprite("glow"), sprite("dot"), sprite("spark")});
    // There are two renderers, so the third image is ignored. With one image, as in the next call,
    // the second renderer keeps what it showed before.
    EXPECT_EQ(shown(), (std::array{sprite("glow"), sprite("dot")}));
    effect->SetImages({sprite("spark")});
    EXPECT_EQ(shown(), (std::array{sprite("spark"), sprite("dot")}));
}

TEST(SceneProps, AnInsetIsAControlThatContentTunes)
{
    // The template names no Selectable, so the lookup by base type has to find the
    // InsetAnimationController, with its pressedScale read from the JSON.
    const auto inset = Place<Selectable>(
        R"({"components": {"RectTransform": {}, "Image": {}, "InsetAnimationController": {"pressedScale": 0.8}}})");
    ASSERT_TRUE(inset);
    EXPECT_EQ(inset->pressedScale, 0.8f);
}

TEST(Widgets, ACountdownShowsItsLargestUnits)
{
    const auto countdown = Place<TimeShow>(R"({"components": {"Text": {}, "TimeShow": {}}})");
    // 3725 s is 1 h 2 min 5 s, and the minutes form drops the hour. 172799.4 s is just short of 48
    // h: hours run on past 24 and nothing is rounded up. Time below zero shows as zero.
    const std::tuple<TimeShowType, float, const char*> cases[] = {{TimeShowType::MinSecColon, 3725.0f, "02:05"},
                                                                  {TimeShowType::HourMinColon, 172799.4f, "47:59"},
                                                                  {TimeShowType::MinSecColon, -3.0f, "00:00"}};
    for (const auto& [type, time, shown] : cases)
    {
        countdown->type = type;
        countdown->time = time;
        // The text is written while the loop runs, not when the fields are set.
        Loop::Step(6);
        EXPECT_EQ(countdown->GetComponent<Text>()->text, shown);
    }
}

TEST(Widgets, AScoreMovesWithItsLengthAndAListScrollsToARow)
{
    const auto score = Place<ScoreInTextChanger>(R"({"components": {"RectTransform": {"size": 200}, "Text": {},
        "ScoreInTextChanger": {"textArea": ".", "constStart": "×", "leftOffsetsByDigits": [1, 2, 3, 4, 5]}}})");
    score->AddScore(250);
    // The offset is picked by the length of the score: for 250 it is 4, the entry at index 3.
    EXPECT_FLOAT_EQ(score->GetComponent<RectTransform>()->offsetMin().x, 4.0f);

    // Content 2000 high in a view of 400 leaves 1600 to scroll, so the row can be brought into
    // place without meeting an end.
    const auto list = Place<ScrollView>(R"({"components": {"RectTransform": {"size": 400}, "ScrollView": {"content": "Rows"}},
        "children": {"Rows": {"components": {"RectTransform": {"size": [400, 2000]}},
                              "children": {"Row": {"components": {"RectTransform": {"position": [0, -700], "size": 100}}}}}}})");
    const auto row = list->Owner().Find("Rows/Row");
    ScrollRectFunctions::ScrollTo(list, row->GetComponent<RectTransform>(), ScrollRectFunctions::ScrollType::Top);
    EXPECT_NEAR(row->Position().y, list->Owner().Position().y, 1e-3f);
}

}
}
