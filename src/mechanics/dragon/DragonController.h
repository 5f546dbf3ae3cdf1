#pragma once

#include "board/gems/BoardConnecter.h"
#include "board/gems/InfoOwner.h"
#include "core/frame/CustomSceneBehaviour.h"

#include <array>

namespace game
{
class BoardController;
class CellController;
class DragonInPanelController;
class GemController;
class GrassController;

/// A dragon that lies under the grass of several cells, and leaves for the goal panel when the last of it is gone.
class DragonController final : public CustomSceneBehaviour, public BoardConnecter, public InfoOwner
{
public:
    using Cells = std::vector<Ref<CellController>>;

    static void Describe(Description<DragonController>& d);

    std::string kind() const override { return "Backing"; }
    std::string namebaseName() const override { return "Dragon"; }
    std::string spriteBundle() const override;
    std::string spriteName() const override { return "dragon"; }
    std::string iconName() const override { return "dragon_icon"; }

    /// Before it is turned.
    void SetSizeInCell(Vec2i size) { sizeInCells = size; }
    void IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) override;
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void LoadOnBoard(int, int, const Ref<SceneObject>&, Vec3, bool) override {}

    /// Counter-clockwise degrees about its anchor cell.
    int rotation() const { return static_cast<int>(std::lround(Owner().LocalEuler().z)); }
    bool hide() const;
    bool destroyed() const { return isDestroyed || !IsAlive() || !Owner().ActiveInHierarchy(); }
    /// The lowest and the highest corner of what it would cover if anchored there.
    std::array<Vec2i, 2> GetBorders(int column, int row) const;
    /// Column by column, also where the board has no cell.
    std::vector<Vec2i> GetEmployedCoordinates() const;
    Cells GetEmployedCells() const;
    std::vector<Ref<GrassController>> GetGrassOver() const;

    /// Wakes it if none of its grass is left.
    void CheckCovers();

    // Its partners are its grass.
    void SetAlpha(float alpha, bool withPartner);
    /// The first fade starts only when all the grass over it has asked.
    TrackedCoroutine RequestFading(float time, float targetAlpha, bool withPartner, bool smooth);
    TrackedCoroutine Fading(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth);

    Ref<BoardController> board;
    std::vector<Ref<GrassController>> myGrass;
    /// A fade is running.
    bool isAnimated = false;

private:
    void ConnectToContainer(const Ref<SceneObject>& container);
    void UpdatePosition();
    /// Cells are wider than high, so a picture that lies on its side needs this factor.
    Vec2 ScaleCorrection() const { return rotation() % 180 == 90 ? horizontalScaleOffset : Vec2(1.0f); }
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth);
    Routine Crush();
    Routine Collect();
    Routine CrushGemsAbove(Cells cells);
    Ref<DragonInPanelController> GetDragonInPanel() const;

    float delayBeforeFadeOut = 0.0f;
    float additionalFadeOutDuration = 0.0f;
    Vec2 horizontalScaleOffset{0.9f, 1.1f};

    Vec2i sizeInCells{0};
    /// Known once it has been included; from then on its position is its middle.
    std::optional<Vec2i> anchor;
    Ref<SpriteRenderer> spriteRenderer;
    bool isDestroyed = false;
    TrackedCoroutine fadingCoroutine;
    int fadeRequests = 0;
};
}
