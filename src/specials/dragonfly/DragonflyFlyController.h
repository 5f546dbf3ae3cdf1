#pragma once

#include "board/turn/KindBomb.h"
#include "specials/dragonfly/DragonflyFlight.h"

namespace game
{
class CellController;
class GemController;

/// Dresses and removes a dragonfly that flies as an object of its own, and is no special gem.
class DragonflyFlyController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<DragonflyFlyController>& d);

    void SetSprite(KindBomb kind);
    void ActivateParticles();
    void DisactivateParticles();
    /// Hides it at once, and destroys it when its trail has died out.
    void DestroyObject();

    KindBomb kindBomb = KindBomb::None;

private:
    Routine WaitAndDestroy();

    Ref<SpriteRenderer> body;
    /// The two hind wings, then the two fore wings.
    std::array<Ref<SpriteRenderer>, 4> wings;
    Ref<ParticleSystem> particles;
    Ref<TrailRenderer> trail;
};

/// Flies its object from one random waypoint to the next while it watches a cell.
class Dragonfly_Fly_Controller final : public CustomSceneBehaviour, public DragonflyFlight
{
public:
    static void Describe(Description<Dragonfly_Fly_Controller>& d);
    Dragonfly_Fly_Controller() : DragonflyFlight(static_cast<CustomSceneBehaviour&>(*this)) {}

    /// It adds a leg for as long as the cell holds nothing that may be a target.
    Routine FlyToTarget();
    /// Takes the object that is on the cell now as its target; false for none, and for a book or a special that is new there.
    bool CheckTargetGemAndCell();

    /// The start counts as one.
    int countPoints = 0;
    Ref<CellController> targetCell;
    Ref<GemController> targetGem;
};
}
