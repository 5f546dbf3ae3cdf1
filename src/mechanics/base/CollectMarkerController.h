#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class CellController;

/// The arrow at the side of a cell through which collected objects leave the board.
class CollectMarkerController final : public CustomSceneBehaviour
{
public:
    void Init(const Ref<CellController>& cell);
    void Play(bool enableSprite);
    void Stop(bool disableSprite);
    void SetAlpha(float alpha);
    /// Fades from the present alpha.
    TrackedCoroutine Fading(float time, float targetAlpha, bool smooth);
};
}
