#pragma once

#include "board/components/IComponentsGem.h"
#include "board/gems/GemController.h"

namespace game
{
/// Hands the operations of a board object to the GemComponents beside it: the one body of ComponentsGemController and
/// ComponentsCoverController. The members are asked in order until one claims the call. Except in the first group below,
/// the base's own operation never runs: the object is placed, coloured and animated only by a member that does it.
template <class Base>
class ComponentsHost : public Base, public IComponentsGem
{
public:
    using Base::SetCoordinates;

    /// The mechanic that claims its name, or null.
    const BaseMechanic* gemMechanic() const { return mechanic; }

    void OnWake() override;
    void InitComponents() override;
    bool OnDestroyActions() override;
    /// Also counts the hit, when its mechanic's goal counts hits.
    void DamageActions(DestroyType type, std::optional<int> relatedMove) override;

    // The base answers when no member claims.

    bool CanBeDestroyed(bool ignoreMove = false, bool ignoreChange = false, bool ignoreCrushed = false,
                        bool ignoreIndestructible = false) const override;
    bool ConditionToCrush(DestroyType type, KindBomb bombType) const override;
    void SetAbsorbed(bool isAbsorbed) override;
    void AddToScore() override;

    // Commands

    void IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) override;
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void SetCoordinates(int columnLeftDown, int rowLeftDown) override;
    void UpdatePosition() override;
    void OnBoardEnabled() override;
    void OnBoardPrepare() override;
    void SetColor(Color color, bool withPartner = true) override;
    void SetAlpha(float alpha, bool withPartner = true) override;
    void DropShrink(float currentSpeed, bool rotatedGem) override;
    void Vibrate(bool ignoreDestroyed) override;

    // Queries: the last member asked answers, also when it has not claimed the call.

    bool IsInCell() const override;
    Color GetColor() const override;
    Vec3 GetPositionForHighlight() const override;
    Vec3 GetScaleForHighlight() const override;
    std::vector<Ref<CellController>> GetTakenCells() const override;
    bool IsVectorInGem(Vec3 position) const override;
    TrackedCoroutine Changing(const Ref<CellController>& targetCell, bool isMain) override;
    Ref<GemInPortalController> PostProcessInPortalCopy(const Ref<GemInPortalController>& controller) override;

    // Routines: each member's runs to its end before the next member is asked.

    Routine DestroyingCoroutine(DestroyType type) override;
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth) override;
    Routine NormalizeColor(float delay) override;
    Routine HintMainCoroutine(Vec2i direction, bool isIncrease) override;
    Routine HintCoroutine(bool isIncrease) override;
    Routine BackToNormalForm(float time) override;
    Routine DropAppearance(bool changeScale) override;
    Routine DoStop(Vec3 direction, bool rotatedGem) override;
    Routine GetFreedom() override;
    Routine MoveBezierTo(Vec3 position, float time) override;
    Routine Burst(Direction direction) override;
    Routine ScalingCoroutine(bool ignoreDestroyed) override;
    Routine VibrateCoroutine(bool ignoreDestroyed) override;
    Routine ClickEffect() override;
    Routine WobbleByDragonfly(Ref<GemController> dragonfly, float time, float offset) override;
    Routine Wobble(Ref<SceneObject> curTransform, float time, Vec2i direction, float offset, bool smooth) override;
    Routine DoWave(Vec3 direction, bool isVibrated, float timeDurationOn, float timeDurationOff) override;

private:
    Ref<GemComponent> AddGemComponent(const ClassInfo& componentClass) final;

    const BaseMechanic* mechanic = nullptr;
};
}
