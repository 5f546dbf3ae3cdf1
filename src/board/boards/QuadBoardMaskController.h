#pragma once

#include "core/Game.h"

namespace game
{

/// The window through which the boards show while the view travels between them.
class QuadBoardMaskController final : public Component
{
public:
    static void Describe(Description<QuadBoardMaskController>& d);
    void OnWake() override;

    /// In world units.
    void SetSize(Vec2 size);
    Routine ChangeSize(float time, Vec2 startSize, Vec2 targetSize);
    /// Its edges count as inside.
    bool IsPointInside(Vec2 point) const;

private:
    Vec2 ImageSize() const;

    Ref<SpriteMask> mask;
};

}
