/*
 * Passes a board object's operations on to the components in `gemComponents`, which OnWake fills
 * along with `mechanic`. Commands go through UntilClaimed, queries through LastAnswer and routines
 * through InTurn, and these three stop at the first member that claims the call. Some operations
 * also turn to the base, either when nobody has claimed or in any case. Hooks may add members
 * during a call, so the list is walked by index or as a copy.
 */
#include "board/components/ComponentsCoverController.h"
#include "board/components/ComponentsGemController.h"

#include "engine/describe/Description.h"
#include "mechanics/base/MechanicsInfo.h"

namespace game
{
namespace
{
using Members = std::vector<Ref<GemComponent>>;

/// Whether a member has claimed the command. One that is added meanwhile waits for the next call.
template <class Ask>
bool UntilClaimed(const Members& members, Ask ask)
{
    // The count is taken once and the list is read by index, because a hook may reach
    // AddGemComponent, whose push_back can move the storage and would invalidate iterators. If the
    // second of three members adds a fourth and nobody claims, indexes 0 to 2 are asked and 3 is
    // not.
    for (std::size_t i = 0, count = members.size(); i < count; ++i)
        if (members[i] && ask(*members[i]) == GemComponent::OneCall)
            return true;
    return false;
}

// The lambda stores the answer before its status is looked at, so it is kept whether or not the
// member claims. If the first of three members gives {false, None} and the second {true, OneCall},
// the result is {true, OneCall} and the third is not asked. Without a claim each answer replaces
// the one before; with no members the starting `answer` comes back.
template <class Ask>
auto LastAnswer(const Members& members, Ask ask, std::invoke_result_t<Ask, GemComponent&> answer = {})
{
    UntilClaimed(members, [&](GemComponent& member) { return (answer = ask(member)).status; });
    return answer;
}

// Members and arguments are taken by value because the routine suspends and can outlive the call
// that made it, when references might dangle. The copied list also keeps the loop valid if the
// host gains a member meanwhile; that one takes no part in this run.
template <class Hook, class... Arguments>
Routine InTurn(Members members, Hook hook, Arguments... arguments)
{
    // One status serves the whole run and is read before each member, so a claim made at any point
    // of a routine skips the members behind it.
    const auto status = GemComponent::NewStatus();
    for (const auto& member : members)
        if (member && *status != GemComponent::OneCall)
            co_await std::invoke(hook, *member, arguments..., status);
}
}

template <class Base>
void ComponentsHost<Base>::OnWake()
{
    Base::OnWake();
    mechanic = MechanicsInfo::TryGetMechanicByName(this->namebaseName());
    gemComponents = this->Owner().template GetComponents<GemComponent>();
    std::erase_if(gemComponents, [](const auto& component) { return component->forceDisabled; });
    // Walks a copy, since a PreInit may add members. Such a one has had its PreInit from
    // AddGemComponent and, not being in the copy, does not get a second.
    for (const auto& member : Members(gemComponents))
        member->PreInit(this, mechanic);
}

// Puts the new member last and gives it the PreInit that the others get in OnWake; Init is left to
// the next InitComponents. `componentClass` has to be a GemComponent class, as the result of the
// cast is used unchecked.
template <class Base>
Ref<GemComponent> ComponentsHost<Base>::AddGemComponent(const ClassInfo& componentClass)
{
    const auto member = this->Owner().AddComponent(componentClass).template As<GemComponent>();
    // Listed before its PreInit, so that a TryGetGemComponent for the same class from within it
    // finds this member instead of adding another.
    gemComponents.push_back(member);
    member->PreInit(this, mechanic);
    return member;
}

template <class Base>
void ComponentsHost<Base>::InitComponents()
{
    Base::InitComponents();
    // The copy keeps the loop valid if an Init adds a member; that one is not initialised in this
    // pass.
    for (const auto& member : Members(gemComponents))
        if (member)
            member->Init();
}

template <class Base>
bool ComponentsHost<Base>::OnDestroyActions()
{
    UntilClaimed(gemComponents, [&](GemComponent& member) { return member.BeforeOnDestroyActions(); });
    // A claim only keeps later members from being asked; the base runs in either case and gives
    // the result.
    return Base::OnDestroyActions();
}

template <class Base>
void ComponentsHost<Base>::DamageActions(DestroyType type, std::optional<int> /*relatedMove*/)
{
    UntilClaimed(gemComponents, [&](GemComponent& member) { return member.DamageActions(type); });
    // Counted even when a member has claimed the damage. AddToScore asks the members anew, so one
    // of them may still take the scoring over from the base.
    if (mechanic && mechanic->CounterDependsOnLives())
        AddToScore();
}

template <class Base>
bool ComponentsHost<Base>::CanBeDestroyed(bool ignoreMove, bool ignoreChange, bool ignoreCrushed, bool ignoreIndestructible) const
{
    const auto answer = LastAnswer(gemComponents, [&](GemComponent& member) {
        return member.CanBeDestroyed(ignoreMove, ignoreChange, ignoreCrushed, ignoreIndestructible);
    });
    // An unclaimed value is dropped: a member that returns {false, None} does not prevent the
    // destruction, and the base decides.
    return answer.status == GemComponent::OneCall
               ? answer.value
               : Base::CanBeDestroyed(ignoreMove, ignoreChange, ignoreCrushed, ignoreIndestructible);
}

// The members are reached as non-const although this method is const, so merely asking may change
// them.
template <class Base>
bool ComponentsHost<Base>::ConditionToCrush(DestroyType type, KindBomb bombType) const
{
    const auto answer = LastAnswer(gemComponents, [&](GemComponent& member) { return member.ConditionToCrush(type, bombType); });
    return answer.status == GemComponent::OneCall ? answer.value : Base::ConditionToCrush(type, bombType);
}

template <class Base>
void ComponentsHost<Base>::SetAbsorbed(bool isAbsorbed)
{
    if (!UntilClaimed(gemComponents, [&](GemComponent& member) { return member.SetAbsorbed(isAbsorbed); }))
        Base::SetAbsorbed(isAbsorbed);
}

template <class Base>
void ComponentsHost<Base>::AddToScore()
{
    if (!UntilClaimed(gemComponents, [&](GemComponent& member) { return member.AddToScore(); }))
        Base::AddToScore();
}

template <class Base>
void ComponentsHost<Base>::IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    UntilClaimed(gemComponents,
                 [&](GemComponent& member) { return member.IncludeOnBoard(column, row, container, ignoreConnect); });
}

template <class Base>
void ComponentsHost<Base>::IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    UntilClaimed(gemComponents, [&](GemComponent& member) { return member.IncludeOnBoard(container, ignoreConnect); });
}

template <class Base>
void ComponentsHost<Base>::AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    UntilClaimed(gemComponents, [&](GemComponent& member) { return member.AddToBoard(column, row, container, ignoreConnect); });
}

template <class Base>
void ComponentsHost<Base>::SetCoordinates(int columnLeftDown, int rowLeftDown)
{
    UntilClaimed(gemComponents, [&](GemComponent& member) { return member.SetCoordinates(columnLeftDown, rowLeftDown); });
}

template <class Base>
void ComponentsHost<Base>::UpdatePosition()
{
    UntilClaimed(gemComponents, [&](GemComponent& member) { return member.UpdatePosition(); });
}

template <class Base>
void ComponentsHost<Base>::OnBoardEnabled()
{
    UntilClaimed(gemComponents, [&](GemComponent& member) { return member.OnBoardEnabled(); });
}

template <class Base>
void ComponentsHost<Base>::OnBoardPrepare()
{
    UntilClaimed(gemComponents, [&](GemComponent& member) { return member.OnBoardPrepare(); });
}

template <class Base>
void ComponentsHost<Base>::SetColor(Color color, bool withPartner)
{
    UntilClaimed(gemComponents, [&](GemComponent& member) { return member.SetColor(color, withPartner); });
}

template <class Base>
void ComponentsHost<Base>::SetAlpha(float alpha, bool withPartner)
{
    UntilClaimed(gemComponents, [&](GemComponent& member) { return member.SetAlpha(alpha, withPartner); });
}

template <class Base>
void ComponentsHost<Base>::DropShrink(float currentSpeed, bool rotatedGem)
{
    UntilClaimed(gemComponents, [&](GemComponent& member) { return member.DropShrink(currentSpeed, rotatedGem); });
}

template <class Base>
void ComponentsHost<Base>::Vibrate(bool ignoreDestroyed)
{
    UntilClaimed(gemComponents, [&](GemComponent& member) { return member.Vibrate(ignoreDestroyed); });
}

template <class Base>
bool ComponentsHost<Base>::IsInCell() const
{
    return LastAnswer(gemComponents, [&](GemComponent& member) { return member.IsInCell(); }).value;
}

template <class Base>
Color ComponentsHost<Base>::GetColor() const
{
    // The start value is the same transparent black that GemComponent::GetColor gives, so a host
    // without members answers like one whose members do not override it.
    return LastAnswer(gemComponents, [&](GemComponent& member) { return member.GetColor(); }, {Color(0.0f, 0.0f, 0.0f, 0.0f)})
        .value;
}

template <class Base>
Vec3 ComponentsHost<Base>::GetPositionForHighlight() const
{
    return LastAnswer(gemComponents, [&](GemComponent& member) { return member.GetPositionForHighlight(); }).value;
}

template <class Base>
Vec3 ComponentsHost<Base>::GetScaleForHighlight() const
{
    return LastAnswer(gemComponents, [&](GemComponent& member) { return member.GetScaleForHighlight(); }).value;
}

template <class Base>
std::vector<Ref<CellController>> ComponentsHost<Base>::GetTakenCells() const
{
    // The next member's cells replace an unclaimed list and are not joined to it, so the result
    // comes from one member alone.
    return LastAnswer(gemComponents, [&](GemComponent& member) { return member.GetTakenCells(); }).value;
}

template <class Base>
bool ComponentsHost<Base>::IsVectorInGem(Vec3 position) const
{
    return LastAnswer(gemComponents, [&](GemComponent& member) { return member.IsVectorInGem(position); }).value;
}

template <class Base>
TrackedCoroutine ComponentsHost<Base>::Changing(const Ref<CellController>& targetCell, bool isMain)
{
    // Each member asked may return a coroutine of its own, but just the last one's is handed back;
    // the caller cannot track the others.
    return LastAnswer(gemComponents, [&](GemComponent& member) { return member.Changing(targetCell, isMain); }).value;
}

template <class Base>
Ref<GemInPortalController> ComponentsHost<Base>::PostProcessInPortalCopy(const Ref<GemInPortalController>& controller)
{
    // Each member asked gets the original `controller`, not the result of the one before. It is
    // also the start value, so without members it comes back unchanged.
    return LastAnswer(gemComponents, [&](GemComponent& member) { return member.PostProcessInPortalCopy(controller); },
                      {controller})
        .value;
}

template <class Base>
Routine ComponentsHost<Base>::DestroyingCoroutine(DestroyType type)
{
    return InTurn(gemComponents, &GemComponent::DestroyingCoroutine, type);
}

template <class Base>
Routine ComponentsHost<Base>::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth)
{
    return InTurn(gemComponents, &GemComponent::FadingCoroutine, time, startAlpha, targetAlpha, smooth);
}

template <class Base>
Routine ComponentsHost<Base>::NormalizeColor(float delay)
{
    return InTurn(gemComponents, &GemComponent::NormalizeColor, delay);
}

template <class Base>
Routine ComponentsHost<Base>::HintMainCoroutine(Vec2i direction, bool isIncrease)
{
    return InTurn(gemComponents, &GemComponent::HintMainCoroutine, direction, isIncrease);
}

template <class Base>
Routine ComponentsHost<Base>::HintCoroutine(bool isIncrease)
{
    return InTurn(gemComponents, &GemComponent::HintCoroutine, isIncrease);
}

template <class Base>
Routine ComponentsHost<Base>::BackToNormalForm(float time)
{
    return InTurn(gemComponents, &GemComponent::BackToNormalForm, time);
}

template <class Base>
Routine ComponentsHost<Base>::DropAppearance(bool changeScale)
{
    return InTurn(gemComponents, &GemComponent::DropAppearance, changeScale);
}

template <class Base>
Routine ComponentsHost<Base>::DoStop(Vec3 direction, bool rotatedGem)
{
    return InTurn(gemComponents, &GemComponent::DoStop, direction, rotatedGem);
}

template <class Base>
Routine ComponentsHost<Base>::GetFreedom()
{
    return InTurn(gemComponents, &GemComponent::GetFreedom);
}

template <class Base>
Routine ComponentsHost<Base>::MoveBezierTo(Vec3 position, float time)
{
    return InTurn(gemComponents, &GemComponent::MoveBezierTo, position, time);
}

template <class Base>
Routine ComponentsHost<Base>::Burst(Direction direction)
{
    return InTurn(gemComponents, &GemComponent::Burst, direction);
}

template <class Base>
Routine ComponentsHost<Base>::ScalingCoroutine(bool ignoreDestroyed)
{
    return InTurn(gemComponents, &GemComponent::ScalingCoroutine, ignoreDestroyed);
}

template <class Base>
Routine ComponentsHost<Base>::VibrateCoroutine(bool ignoreDestroyed)
{
    return InTurn(gemComponents, &GemComponent::VibrateCoroutine, ignoreDestroyed);
}

template <class Base>
Routine ComponentsHost<Base>::ClickEffect()
{
    return InTurn(gemComponents, &GemComponent::ClickEffect);
}

template <class Base>
Routine ComponentsHost<Base>::WobbleByDragonfly(Ref<GemController> dragonfly, float time, float offset)
{
    return InTurn(gemComponents, &GemComponent::WobbleByDragonfly, dragonfly, time, offset);
}

template <class Base>
Routine ComponentsHost<Base>::Wobble(Ref<SceneObject> curTransform, float time, Vec2i direction, float offset, bool smooth)
{
    return InTurn(gemComponents, &GemComponent::Wobble, curTransform, time, direction, offset, smooth);
}

template <class Base>
Routine ComponentsHost<Base>::DoWave(Vec3 direction, bool isVibrated, float timeDurationOn, float timeDurationOff)
{
    return InTurn(gemComponents, &GemComponent::DoWave, direction, isVibrated, timeDurationOn, timeDurationOff);
}

// The method bodies live in this source file, so a host over another base needs its own line here
// or its users will not link.
template class ComponentsHost<GemController>;
template class ComponentsHost<CoverController>;
}

// Written outside `game` because C++ wants an explicit instantiation in a namespace that encloses
// the template's own, here `engine`.
template class engine::Registered<game::ComponentsGemController>;
template class engine::Registered<game::ComponentsCoverController>;
