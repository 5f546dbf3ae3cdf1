#pragma once

#include "board/components/tiling/SpritesController.h"
#include "covers/base/CoverController.h"
#include "covers/base/IntegralSpriteOwner.h"

namespace game
{
/// A blocker that is drawn as one shape with its neighbours of the same kind. It would tear that shape if it moved on its own,
/// so waves, blasts and swaps leave it where it is.
template <class Base>
class JoinedBlocker : public Base, public IntegralSpriteOwner
{
public:
    void UpdateSprites() override;
    void UpdateSpritesImmediately() override;
    void UpdateOwnAndNeighbourSprites();
    void SetAvailabilityAsNeighbour(bool enable);

    void UpdatePosition() override;
    void SetColor(Color color, bool withPartner = true) override;
    Color GetColor() const override;
    void SetMask() override {}
    void EnableMask(bool /*enabled*/) override {}

    void SendDestroyEvent(DestroyType /*type*/) override {}
    Routine CrushToPositionCoroutine(Vec3 targetPosition, DestroyType type) override;

    Routine DoWave(Vec3, bool, float, float) override { return Routine::Done(); }
    Routine WobbleByDragonfly(Ref<GemController>, float, float) override { return Routine::Done(); }
    Routine MoveToEpicentr(Vec3, float) override { co_await NextFrame(); }
    TrackedCoroutine Changing(const Ref<CellController>&, bool) override { return {}; }

    Ref<SpritesController> spritesController;
    bool isAvailableAsNeighbour = true;
};

extern template class JoinedBlocker<GemController>;
extern template class JoinedBlocker<CoverController>;
}
