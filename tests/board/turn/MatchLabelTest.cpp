/*
 * Shows the no-moves and shuffle captions from their templates and checks how their animation
 * clips follow each other. It covers both ways of leaving: after the clip now playing, or at once
 * with the label destroyed.
 */
#include "board/turn/MatchLabelController.h"
#include "engine/animation/Animation.h"
#include "support/Support.h"

namespace game
{
namespace
{
Ref<MatchLabelController> ShowLabel(const std::string& name)
{
    const auto label = Instantiate(Assets::Find<MatchLabelController>("labels/" + name));
    label->Init();
    return label;
}
}

TEST(MatchLabel, EveryLanguageHasBothCaptionsAndEachLeavesWithItsClip)
{
    for (const std::string caption : {"NoMoves_", "Mix_"})
        for (const char* language : {"ru", "en", "de", "es", "fr"})
        {
            const auto label = ShowLabel(caption + language);
            EXPECT_TRUE(label->playing());
            // The shuffle takes a caption away after one second, and it must have come to rest by then.
            support::StepSeconds(1.0f);
            // The appearance is over by now, so the leaving clip starts straight away and the
            // label is gone within half a second.
            label->PlayDisappearQueuedAndDestroy();
            EXPECT_TRUE(label->GetComponent<Animation>()->IsPlaying("LabelDestroying"));
            EXPECT_TRUE(support::StepUntil([&] { return !label; }, 0.5f));
        }
}

TEST(MatchLabel, AQueuedClipWaitsItsTurnUnlessTheLabelIsLeaving)
{
    for (const bool leaves : {false, true})
    {
        const auto label = ShowLabel("Mix_en");
        const auto clips = label->GetComponent<Animation>();
        leaves ? label->PlayDisappearQueuedAndDestroy() : label->PlayDisappearQueued();
        EXPECT_TRUE(clips->IsPlaying("LabelAppearance"));
        // The clips die with their label, so the handle is tested first. A label that leaves
        // during its appearance is destroyed without this clip being seen.
        EXPECT_EQ(support::StepUntil([&] { return clips && clips->IsPlaying("LabelDestroying"); }, 2.0f), !leaves);
        EXPECT_EQ(!label, leaves);
    }
}
}
