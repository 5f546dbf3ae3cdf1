#pragma once

#include "covers/dirt/DirtController.h"

namespace game
{
class EmerlandController;

/// Dirt with an emerald buried in it.
class DirtEmerlandedController final : public DirtController
{
public:
    static void Describe(Description<DirtEmerlandedController>& d);

    bool emerlanded() const override { return true; }
    bool Init(bool anyway = false, bool useLaunchAnimation = true) override;
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    Routine DestroyingCoroutine(DestroyType type) override;

    /// The template of the emerald that it leaves.
    Ref<EmerlandController> emerlandPref;
    /// The emerald as it lies in the dirt.
    Ref<SpriteRenderer> emerlandCover;

protected:
    void SetPebbles() override;

private:
    void SetEmerland();
};
}
