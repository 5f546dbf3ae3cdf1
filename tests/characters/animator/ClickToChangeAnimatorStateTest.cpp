/*
 * Checks that letting go of the left mouse button, and not pressing it, fires the triggers of the
 * Animator a component points at. The first test wires the two together by hand and reads the
 * parameters back; the second takes a ready-made object and follows its states after the release.
 * Both queue a button change first and then step time, so the checks see what those frames made of
 * it.
 */
#include "characters/animator/AnimatorProperties.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "support/Support.h"

namespace game
{

TEST(ClickToChangeAnimatorState, AReleaseFiresEveryTriggerOfItsAnimatorAndLeavesTheOtherParametersAlone)
{
    const auto object = SceneObject::Create("Clicked");
    const auto animator = object->AddComponent<Animator>();
    animator->SetController(Assets::Find<AnimatorController>("figures/Figure"));
    ASSERT_TRUE(animator->Controller());
    object->AddComponent<ClickToChangeAnimatorState>()->animator = animator;
    // One with no animator to drive is there too, and does nothing.
    SceneObject::Create("Unset")->AddComponent<ClickToChangeAnimatorState>();

    Input::QueueMouseButton(MouseButton::Left, true);
    support::StepSeconds(0.1f);
    // GetBool reads triggers as well as bools: a trigger that has fired and not been taken reads
    // true.
    EXPECT_FALSE(animator->GetBool(AnimatorProperties::CastStart)) << "a press is not a release";

    Input::QueueMouseButton(MouseButton::Left, false);
    support::StepSeconds(1.0f / 60.0f);
    // Triggers that no transition of the graph takes stay fired; a bool is no trigger.
    EXPECT_TRUE(animator->GetBool(AnimatorProperties::CastStart));
    EXPECT_TRUE(animator->GetBool(AnimatorProperties::CastEnd));
    EXPECT_FALSE(animator->GetBool(AnimatorProperties::Sit));
}

TEST(ClickToChangeAnimatorState, TheFlareOfGlimmersTapPopsAtTheNextReleaseAndComesToRest)
{
    const auto tap = Instantiate(Assets::Find<SceneObject>("figures/GlimmerTap"));
    const auto flare = tap->Find("GlimmerFlare");
    ASSERT_TRUE(flare);
    flare->SetActive(true);
    const auto animator = flare->GetComponent<Animator>();
    ASSERT_TRUE(animator && flare->GetComponent<ClickToChangeAnimatorState>());
    support::StepSeconds(0.3f);
    // The flare must still be swelling here, or the release below would not show that it cuts the
    // swell short.
    ASSERT_TRUE(animator->CurrentState().Is("Swell"));

    Input::QueueMouseButton(MouseButton::Left, true);
    support::StepSeconds(0.1f);
    Input::QueueMouseButton(MouseButton::Left, false);
    EXPECT_TRUE(support::StepUntil([&] { return animator->CurrentState().Is("Pop"); }, 0.2f)) << "it pops at once";
    EXPECT_TRUE(support::StepUntil([&] { return animator->CurrentState().Is("Rest"); }, 1.0f));
    // Half a second more gives a leftover trigger time to pull the state out of Rest.
    support::StepSeconds(0.5f);
    EXPECT_TRUE(animator->CurrentState().Is("Rest")) << "and stays at rest, drawn no more";
}

}
