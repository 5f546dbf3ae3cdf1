#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace engine
{
class Animation;
}

namespace game
{
class CellController;
class GooBubbleMaterialChanger;

/// The wave of goo that rolls into the next cell. Its clips go right and up, and it turns round for the other two ways.
class GooFlowController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<GooFlowController>& d);

    void Init(const Ref<CellController>& startCell, const Ref<CellController>& targetCell, int lives);
    /// Plays and then removes itself. The routine ends earlier, when the wave has arrived.
    TrackedCoroutine PlayBeforeMarked();
    /// The clips call it as the wave arrives.
    void SetMark() { isMarked = true; }

private:
    bool isPlaying() const;
    Routine WaitForMark();
    Routine DestroyAfterPlay();

    Ref<Animation> animationController;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<GooBubbleMaterialChanger> materialChanger;
    std::string animationName;
    bool isMarked = false;
};
}
