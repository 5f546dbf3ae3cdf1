#pragma once

#include "covers/base/CoverGemComponent.h"
#include "engine/animation/Tween.h"

#include <deque>

namespace game
{
class AnimatorGemComponent;
class MultipleCellGemComponent;
struct ScrollTileMap;

/// A strip over a line of cells, with a life for each. Every hit rolls it up by one cell, towards its top or left end.
/// Its parts always hang downwards; the template turns them for a scroll along a row.
class ScrollGemComponent final : public CoverGemComponent
{
public:
    using CoverGemComponent::IncludeOnBoard;

    static void Describe(Description<ScrollGemComponent>& d);

    void PreInit(const Ref<GemController>& gemController, const BaseMechanic* gemMechanic) override;
    void InputParameters(const ScrollTileMap& tileMap);
    OverrideStatus IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) override;
    /// Its own cell is the top left one.
    OverrideStatus SetCoordinates(int columnLeftDown, int rowLeftTop) override;
    OverrideStatus UpdatePosition() override;
    OverrideStatus OnBoardPrepare() override;
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth, StatusHolder status) override;
    OverrideStatus DamageActions(DestroyType type) override;
    // These two give back the gem under its last cell.
    Routine DestroyingCoroutine(DestroyType type, StatusHolder status) override;
    OverrideStatus BeforeOnDestroyActions() override;

private:
    Ref<GemController> GetAbsorbingGemOrCreate(const Ref<GemController>& gem, std::optional<int> column,
                                               std::optional<int> row) override;
    Routine Hit(int currentLives);
    Vec2i PartCoordinates(int part) const;

    // The drawing
    Vec2 PartPosition(int part) const;
    void BuildParts();
    void MoveEnd(Vec2 lastPartPosition);
    void LaunchPartsAnimations(Vec2 lastPartPosition);
    void CheckForAnimationQueue();
    void UpdatePartsZ(bool withMiddleParts);
    void ShowLength();

    bool isHorizontal = false;
    float bottomMovingDuration = 0.6f;
    Ease bottomMovingEase = Ease::Linear;
    Ref<SceneObject> topPart;
    Vec2 topPartOffset{0.0f};
    Ref<SceneObject> bottomPart;
    /// From the last segment.
    Vec2 bottomPartOffset{0.0f};
    Ref<SceneObject> firstPart;
    Ref<SceneObject> lastPart;
    Ref<SceneObject> parentForMiddleParts;
    Ref<SpriteRenderer> middlePartPrefab;
    std::vector<AssetRef<Sprite>> middlePartsSprites;

    std::vector<Ref<SpriteRenderer>> currentMiddleParts;
    bool leaveEmptyArea = false;
    int maxLives = 0;

    Ref<MultipleCellGemComponent> multipleCellGemComponent;
    Ref<AnimatorGemComponent> animatorGemComponent;
    Tween currentLastPartTween;
    std::deque<Vec2> bottomPartsMoveQueue;
    int slidesAsked = 0;
    int slidesFinished = 0;
};
}
