#pragma once

#include "board/cells/Direction.h"
#include "board/gems/BoardConnecter.h"
#include "board/gems/InfoOwner.h"
#include "core/frame/CustomSceneBehaviour.h"
#include "covers/portals/PortalCellController.h"

namespace game
{

class CellController;
class ParticlesParentController;
struct PortalTileMap;

/// One end of a pair through which gravity jumps across the board.
class PortalController final : public CustomSceneBehaviour, public BoardConnecter, public InfoOwner
{
public:
    static void Describe(Description<PortalController>& d);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override;
    std::string iconName() const override;

    void IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) override;
    /// Portals come only from the level file.
    void AddToBoard(int, int, const Ref<SceneObject>&, bool) override {}
    void LoadOnBoard(int column, int row, const Ref<SceneObject>& container, Vec3 localPosition, bool ignoreConnect) override;
    void InitByTileMap(Vec3 position, int rotation);
    void InputParametres(const PortalTileMap& portalData);

    /// One more object is passing.
    void Activate();
    void Disactivate();
    void SetAlpha(float alpha);
    TrackedCoroutine Fading(float time, float targetAlpha, bool withPartner, bool smooth);

    PortalType type = PortalType::In;
    /// The way objects move through it.
    Direction direction = Direction::None;
    int id = 0;
    Ref<CellController> myCell;
    Ref<PortalController> pairPortal;

private:
    Routine FadingCoroutine(float time, float targetAlpha, bool smooth);
    void ShowIdleEffect(bool shown) const;

    Ref<SpriteRenderer> spriteRenderer;
    /// Hides what is behind the portal while something passes.
    Ref<SpriteMask> mask;
    Ref<ParticlesParentController> idleEffect;
    int activationCounter = 0;
    TrackedCoroutine fadingCoroutine;
};

}
