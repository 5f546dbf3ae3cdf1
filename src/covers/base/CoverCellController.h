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
class CoverCellController : public CustomSceneBehaviour, public BoardConnecter, public InfoOwner
{
public:
    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override;
    std::string iconName() const override;

    void IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) override;
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void LoadOnBoard(int column, int row, const Ref<SceneObject>& container, Vec3 localPosition, bool ignoreConnect) override;

    Ref<CellController> myCell() const;
    bool destroyed() const;
    /// The gem is the one whose destruction hits the layer; there may be none.
    void Damage(const Ref<GemController>& gem);

    virtual void SetAlpha(float alpha, bool withPartner);
    virtual TrackedCoroutine Fading(float time, float targetAlpha, bool withPartner, bool smooth);
    /// With -1 for both alphas it fades from the present alpha to nothing.
    virtual Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth);

    int column = -1;
    int row = -1;
    Ref<BoardController> board;
};

}
