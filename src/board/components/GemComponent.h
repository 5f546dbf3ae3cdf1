#pragma once

#include "board/cells/Direction.h"
#include "board/gems/DestroyType.h"
#include "board/turn/KindBomb.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class BaseMechanic;
class CellController;
class GemController;
class GemInPortalController;
class IComponentsGem;

/// One behaviour of a board object that is assembled from components. Each hook stands for the host's operation of that name.
/// The host asks its components in the template's order until one claims the call; ComponentsHost.h has the rules.
class GemComponent : public CustomSceneBehaviour
{
public:
    enum class OverrideStatus
    {
        /// The next component is asked too.
        None,
        /// This one has answered for the host.
        OneCall
    };
    using enum OverrideStatus;

    /// What a query gives: `return {true, OneCall};`
    template <class T>
    struct Answer
    {
        T value{};
        OverrideStatus status = None;
    };
    /// A routine claims its call with `*status = OneCall`, and still runs to its end.
    using StatusHolder = std::shared_ptr<OverrideStatus>;
    using Cells = std::vector<Ref<CellController>>;

    static void Describe(Description<GemComponent>& d);
    static StatusHolder NewStatus() { return std::make_shared<OverrideStatus>(None); }

    const Ref<GemController>& gemController() const { return host; }
    Ref<IComponentsGem> componentsGem() const;
    /// The mechanic that claims the host's name, or null.
    const BaseMechanic* gemMechanic() const { return mechanic; }

    /// Once, when the host wakes; the components behind the host in the template have not woken yet.
    virtual void PreInit(const Ref<GemController>& gemController, const BaseMechanic* gemMechanic);
    /// Runs several times in an object's life, always with the same result.
    virtual void Init() {}

    // Placement

    virtual OverrideStatus OnBoardEnabled() { return None; }
    virtual OverrideStatus OnBoardPrepare() { return None; }
    virtual OverrideStatus AddToBoard(int /*column*/, int /*row*/, const Ref<SceneObject>& /*container*/, bool /*ignoreConnect*/)
    {
        return None;
    }
    virtual OverrideStatus IncludeOnBoard(int /*column*/, int /*row*/, const Ref<SceneObject>& /*container*/,
                                          bool /*ignoreConnect*/)
    {
        return None;
    }
    virtual OverrideStatus IncludeOnBoard(const Ref<SceneObject>& /*container*/, bool /*ignoreConnect*/) { return None; }
    virtual OverrideStatus SetCoordinates(int /*columnLeftDown*/, int /*rowLeftDown*/) { return None; }
    virtual OverrideStatus UpdatePosition() { return None; }
    /// The host's `isAbsorbed` changes only after this.
    virtual OverrideStatus SetAbsorbed(bool /*isAbsorbed*/) { return None; }
    virtual Answer<bool> IsInCell() const { return {}; }
    virtual Answer<Cells> GetTakenCells() const { return {}; }
    virtual Answer<Vec3> GetPositionForHighlight() const { return {}; }
    virtual Answer<Vec3> GetScaleForHighlight() const { return {}; }
    virtual Answer<bool> IsVectorInGem(Vec3 /*position*/) const { return {}; }
    virtual Answer<Ref<GemInPortalController>> PostProcessInPortalCopy(const Ref<GemInPortalController>& controller)
    {
        return {controller};
    }

    // Hits and removal

    virtual Answer<bool> CanBeDestroyed(bool /*ignoreMove*/, bool /*ignoreChange*/, bool /*ignoreCrushed*/,
                                        bool /*ignoreIndestructible*/) const
    {
        return {true};
    }
    /// Not const: some kinds react to the very attempt.
    virtual Answer<bool> ConditionToCrush(DestroyType /*type*/, KindBomb /*bombType*/) { return {}; }
    virtual OverrideStatus DamageActions(DestroyType /*type*/) { return None; }
    // The overrides are routines, which keep their parameters by value.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    virtual Routine DestroyingCoroutine(DestroyType /*type*/, StatusHolder) { return Routine::Done(); }
    virtual OverrideStatus AddToScore() { return None; }
    /// When the object is removed, and again, inactive, when it is destroyed.
    virtual OverrideStatus BeforeOnDestroyActions() { return None; }

    // Looks

    virtual OverrideStatus SetColor(Color /*color*/, bool /*withPartner*/) { return None; }
    virtual OverrideStatus SetAlpha(float /*alpha*/, bool /*withPartner*/) { return None; }
    virtual Answer<Color> GetColor() const { return {Color(0.0f, 0.0f, 0.0f, 0.0f)}; }
    virtual Routine FadingCoroutine(float /*time*/, float /*startAlpha*/, float /*targetAlpha*/, bool /*smooth*/, StatusHolder)
    {
        return Routine::Done();
    }
    virtual Routine NormalizeColor(float /*delay*/, StatusHolder) { return Routine::Done(); }

    // Effects

    virtual Routine HintMainCoroutine(Vec2i /*direction*/, bool /*isIncrease*/, StatusHolder) { return Routine::Done(); }
    virtual Routine HintCoroutine(bool /*isIncrease*/, StatusHolder) { return Routine::Done(); }
    virtual Routine BackToNormalForm(float /*time*/, StatusHolder) { return Routine::Done(); }
    virtual Routine DropAppearance(bool /*changeScale*/, StatusHolder) { return Routine::Done(); }
    virtual OverrideStatus DropShrink(float /*currentSpeed*/, bool /*rotatedGem*/) { return None; }
    virtual Routine DoStop(Vec3 /*direction*/, bool /*rotatedGem*/, StatusHolder) { return Routine::Done(); }
    virtual Routine GetFreedom(StatusHolder) { return Routine::Done(); }
    virtual Answer<TrackedCoroutine> Changing(const Ref<CellController>& /*targetCell*/, bool /*isMain*/) { return {}; }
    virtual Routine MoveBezierTo(Vec3 /*position*/, float /*time*/, StatusHolder) { return Routine::Done(); }
    virtual Routine Burst(Direction /*direction*/, StatusHolder) { return Routine::Done(); }
    virtual OverrideStatus Vibrate(bool /*ignoreDestroyed*/) { return None; }
    virtual Routine ScalingCoroutine(bool /*ignoreDestroyed*/, StatusHolder) { return Routine::Done(); }
    virtual Routine VibrateCoroutine(bool /*ignoreDestroyed*/, StatusHolder) { return Routine::Done(); }
    virtual Routine ClickEffect(StatusHolder) { return Routine::Done(); }
    virtual Routine WobbleByDragonfly(Ref<GemController> /*dragonfly*/, float /*time*/, float /*offset*/, StatusHolder)
    {
        return Routine::Done();
    }
    virtual Routine Wobble(Ref<SceneObject> /*curTransform*/, float /*time*/, Vec2i /*direction*/, float /*offset*/,
                           bool /*smooth*/, StatusHolder)
    {
        return Routine::Done();
    }
    virtual Routine DoWave(Vec3 /*direction*/, bool /*isVibrated*/, float /*timeDurationOn*/, float /*timeDurationOff*/,
                           StatusHolder)
    {
        return Routine::Done();
    }
    // NOLINTEND(performance-unnecessary-value-param)

    /// The host leaves it out, and never calls it.
    bool forceDisabled = false;

protected:
    /// Of the host's own cell, in the world; zero when it has none.
    Vec3 CellPosition() const;

private:
    Ref<GemController> host;
    const BaseMechanic* mechanic = nullptr;
};
}
