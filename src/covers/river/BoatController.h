#pragma once

#include "board/gems/BoardConnecter.h"
#include "core/frame/CustomSceneBehaviour.h"
#include "core/frame/IObserverModified.h"

namespace game
{

class BoardController;
class GemController;
class RiverCellController;

/// Carries its gem one cell downstream whenever the moves left change and the board has come to rest.
/// Unturned, its bow points left.
class BoatController final : public CustomSceneBehaviour, public BoardConnecter, public IObserverModified<int>
{
public:
    static void Describe(Description<BoatController>& d);

    void OnEnable() override;
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;

    /// Only puts it in its place; the board launches it with AddToBoard once the river is linked.
    void LoadOnBoard(int column, int row, const Ref<SceneObject>& container, Vec3 localPosition, bool ignoreConnect) override;
    void IncludeOnBoard(int, int, const Ref<SceneObject>&, bool) override {}
    void IncludeOnBoard(const Ref<SceneObject>&, bool) override {}
    /// A boat that is not on a river is logged and removed.
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;

    Routine Fading(float time);
    bool hide() const;

    Ref<RiverCellController> myCell;
    bool isMove = false;

private:
    Routine MakeTurn();
    Routine Sail();
    Routine MoveNextCell();
    /// From the river's end back to its beginning: a likeness sails out as the boat sails in.
    Routine MoveToPortal();
    /// Whether the cell ahead is free, or will be once the boats ahead have moved.
    bool CanSail() const;
    void SetConnection();
    void OrderInDepth() const;
    void PlaceAt(Vec2 point) const;
    void CarryPassengerTo(Vec2 point) const;
    /// Shows on the renderer only that part of the boat which lies beyond the border, seen along the way.
    void CutAt(SpriteRenderer& renderer, Vec2 border, Vec2 way) const;

    Ref<SpriteRenderer> mySpriteRenderer;
    AssetRef<Sprite> wholeSprite;
    float timeMoving = 0.2f;
    Ref<BoardController> board;
    Ref<GemController> myGem;
    /// The moves left at its last turn.
    std::optional<int> lastCount;
};

}
