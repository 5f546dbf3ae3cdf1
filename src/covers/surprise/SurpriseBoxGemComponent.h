/*
 * Declares the part of a surprise box that supplies the hidden gem and animates it, called by
 * SurpriseBoxController while the box is opened.
 */
#pragma once

#include "covers/base/CoverGemComponent.h"

namespace game
{
/// Chooses and holds what a surprise box hides, and lets it pop out.
class SurpriseBoxGemComponent final : public CoverGemComponent
{
public:
    using CoverGemComponent::StartReleaseOfAbsorbedGem;

    void StartReleaseOfAbsorbedGem() override;
    OverrideStatus DamageActions(DestroyType type) override;
    Routine ClickEffect(StatusHolder status) override;
    Routine VibrateCoroutine(bool ignoreDestroyed, StatusHolder status) override;

private:
    Ref<GemController> GetAbsorbingGemOrCreate(const Ref<GemController>& gem, std::optional<int> column,
                                               std::optional<int> row) override;
    static Routine ShowAbsorbedGem(Ref<GemController> gem);

    // The squash in progress; ClickEffect starts no second one until it has ended.
    TrackedCoroutine squash;
};
}
