#pragma once

#include "board/gems/BoardConnecter.h"
#include "board/gems/InfoOwner.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

class BoardController;
class CellController;
class GemController;

/// A layer that lies on a cell, under its gem, and is hit when something is destroyed there.
/// A kind ends its own life: it sets `isDestroy`, leaves its cell with `RemoveCover` and destroys its object.
class CoverCellController : public CustomSceneBehaviour, public BoardConnecter, public InfoOwner
{
public:
    std::string kind() const override { return ""; }
    std::string namebaseName() const override { return ""; }
    std::string spriteBundle() const override { return ""; }
    std::string spriteName() const override { return ""; }
    std::string iconName() const override { return ""; }
    virtual std::string iconBundle() const;

    void OnDisable() override;
    virtual void Init();
    void IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) override;
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void LoadOnBoard(int column, int row, const Ref<SceneObject>& container, Vec3 localPosition, bool ignoreConnect) override;
    void SetCoordinates(int newColumn, int newRow);
    virtual void UpdatePosition();

    Ref<CellController> myCell() const;
    bool destroyed() const { return isDestroy || !IsAlive() || !Owner().ActiveInHierarchy(); }

    /// The gem is the one whose destruction hits the layer; there may be none. Hits that follow within 0.1 s are lost.
    void Damage(const Ref<GemController>& gem);
    Routine BlockDamage(float timeToAutoReset);
    void SetBlockDamage(bool status) { blockDamage = status; }
    virtual Routine Crush() { return Routine::Done(); }

    /// Whether nothing of it shows.
    virtual bool hide() const;
    Color GetColor() const;
    void SetColor(Color color);
    virtual void SetAlpha(float alpha, bool withPartner);
    /// These two replace the fade that is running.
    virtual TrackedCoroutine Fading(float time, float targetAlpha, bool withPartner, bool smooth);
    virtual TrackedCoroutine Fading(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth);
    /// It never starts below the present alpha, so -1 for both fades from there to nothing.
    virtual Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth);

    /// The one on its own object, found by `Init`.
    Ref<SpriteRenderer> spriteRenderer;
    int column = -1;
    int row = -1;
    Ref<BoardController> board;
    bool isDestroy = false;
    /// For the kinds to use.
    bool isInitialize = false;
    /// A fade is running.
    bool isAnimated = false;
    bool blockDamage = false;

protected:
    virtual bool keepWorldPosition() const { return true; }
    virtual void ConnectToContainer(const Ref<SceneObject>& container);
    virtual void TakeCell(int column, int row);
    virtual void TakeCell(const Ref<CellController>& cell);
    /// Not while a potion stands on its cell.
    virtual bool CanBeDamaged() const;
    virtual void DamageActions(const Ref<GemController>& /*gem*/) {}

    TrackedCoroutine fadingCoroutine;
};

}
