/*
 * Looks after a dragonfly's target and its state between uses. The target finder chooses the gem
 * and cell, SetBlockOnTargetCell holds them on the board, and HighlightTarget marks them on the
 * screen. Both of these undo their previous work first, so they can be called again when the
 * target changes. Effects and marks come through ShowEffect, and a mark is remembered with its
 * life id because its object may be reused.
 */
#include "specials/dragonfly/DragonflyController.h"

#include "board/cells/CellController.h"
#include "board/components/IComponentsGem.h"
#include "board/field/BoardController.h"
#include "board/generation/GenerationController.h"
#include "board/goals/LimitationController.h"
#include "core/services/Presentation.h"
#include "covers/fog/FogOnLevelController.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "engine/describe/Description.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "specials/dragonfly/DragonflySpritesController.h"

#include <fmt/format.h>

namespace game
{
void DragonflyController::Describe(Description<DragonflyController>& d)
{
    d.Inherit<BombCrushController>();
    d.Field("sprites", &DragonflyController::sprites);
    d.Field("standingLook", &DragonflyController::standingLook);
    d.Field("flyingLook", &DragonflyController::flyingLook);
    d.Field("maxTimeToWaitForMovingGem", &DragonflyController::maxTimeToWaitForMovingGem);
}

std::string DragonflyController::PlaceText(Vec2i place)
{
    return fmt::format("({}, {})", place.x, place.y);
}

void DragonflyController::ResetFields()
{
    // Lets go of the pieces it holds from its own fields, so this works whether or not a finder
    // exists.
    SetBlockOnTargetCell(false);
    targetFinderController.reset();
    isCompleteFly = isCrossedDestroyComplete = isDestroyTargetGem = isFly = false;
    kindOfPairBomb = KindBomb::None;
    countOfPoints = 0;
    BombCrushController::ResetFields();
}

void DragonflyController::SetInitialState()
{
    // It may have been taken off in mid-flight.
    UnpinTrail();
    HideTargetMark();
    flyingLook->SetLocalPosition(Vec3(0.0f));
    DisableFlyMode();
    BombCrushController::SetInitialState();
}

bool DragonflyController::OnDestroyActions()
{
    SetBlockOnTargetCell(false);
    // Tested directly, because targetFinder() would create a finder just to release it.
    if (targetFinderController)
        targetFinderController->Release();
    return BombCrushController::OnDestroyActions();
}

DragonflyFindTarget& DragonflyController::targetFinder()
{
    // Made on first use. ResetFields destroys it, so a reference to it must not be kept beyond
    // that.
    return targetFinderController ? *targetFinderController : targetFinderController.emplace(*this);
}

void DragonflyController::SetBlockOnTargetCell(bool blocked)
{
    // The field is emptied as it is read, so a second release does nothing. Calling with true
    // again moves the hold from the old target to the new one.
    if (const Gem gem = std::exchange(frozenTarget, nullptr))
        gem->SetFrozen(false, this);
    if (const Cell cell = std::exchange(blockedCell, nullptr))
        cell->SetBlocked(false, this);
    if (!blocked)
        return;

    frozenTarget = targetFinder().targetGem();
    if (frozenTarget)
        frozenTarget->SetFrozen(true, this);
    // A cell that is already blocked is not recorded, so the later release leaves that block
    // alone.
    if (const Cell cell = targetFinder().targetCell(); cell && !cell->blocked())
    {
        blockedCell = cell;
        cell->SetBlocked(true, this);
    }
}

void DragonflyController::InitializeDestroying()
{
    // The target must be chosen first, since the mark is placed from what the finder holds.
    targetFinder().SetTarget();
    HighlightTarget();
}

bool DragonflyController::CheckTargetGemAndCell()
{
    // True means there was nothing to change: it is not flying, the target is already destroyed,
    // or the finder kept its choice. False means the mark has been set anew. The finder is not
    // asked in the first two cases.
    if (!isFly || isDestroyTargetGem || targetFinder().CheckTargetAndChangeIfNeed())
        return true;
    HighlightTarget();
    return false;
}

void DragonflyController::HighlightTarget()
{
    // The old mark goes even when the new target has no cell or the game is silent.
    HideTargetMark();
    const Cell cell = targetFinder().targetCell();
    if (!cell || Presentation::silent())
        return;

    const auto assembled = targetFinder().targetGem().As<IComponentsGem>();
    // A target made of several components gets no light on its single cell; its mark is scaled to
    // suit it instead.
    if (!assembled)
        cell->ActivateLight(false, blastLight);

    // One unit in front of the covers, so that they do not hide the mark: covers at z -3 put it at
    // -4.
    const Vec3 position(Vec2(targetFinder().GetTargetPosition()), board->coversContainer()->Position().z - 1.0f);
    const auto mark = ShowEffect("CellTarget", position);
    targetMark = mark ? mark->GetComponent<AnimatedEffectController>() : nullptr;
    if (!targetMark)
        return;
    const Vec3 scale = assembled ? assembled->GetScaleForHighlight() : Vec3(1.0f);
    targetMark->SetScale(scale.x, scale.y, scale.z);
    targetMarkLife = targetMark->lifeId();
}

void DragonflyController::HideTargetMark()
{
    // A mark that has ended by itself may already be in use elsewhere, and finishing it then would
    // cut off another effect. The field is cleared in either case.
    if (const auto mark = std::exchange(targetMark, nullptr); mark && mark->lifeId() == targetMarkLife)
        mark->Finish();
}

void DragonflyController::BeginWork()
{
    isDestroyed.Set(Gem(this));
    StopMovingImmediate();
    // The freeze and the raised work counter outlast this call, so whoever begins the work must
    // also see to its end.
    SetFrozen(true, this);
    IncreaseWorkCounter();
}

void DragonflyController::SpreadFog(const Cells& cells) const
{
    // Fog is carried along only if the dragonfly's own cell has it. On a level without fog nothing
    // happens.
    if (const auto fog = SceneController::AddOns()->Get<FogOnLevelController>(); fog && fog->creator().IsCellWithFog(myCell()))
        fog->creator().CreateFogForCellList(cells);
}

int DragonflyController::MovesMade()
{
    return SceneController::Panel()->limit()->madeMoves();
}

Ref<SceneObject> DragonflyController::ShowEffect(const std::string& name, Vec3 position, float degrees)
{
    return SceneController::Generation()->GetSceneObjectWithInstantiate(effectsKind, name, position,
                                                                        FromEuler(Vec3(0.0f, 0.0f, degrees)), true);
}

Ref<SceneObject> DragonflyController::AttachEffect(const std::string& name, float depth)
{
    const auto effect = ShowEffect(name, Vec3(0.0f, 0.0f, depth));
    if (effect)
    {
        // Keeping the local values turns the position given above into an offset from the
        // dragonfly, so depth is measured from it and not from the scene's origin. The scale is
        // set afterwards, relative to the new parent.
        effect->SetParent(OwnerRef(), SceneObject::Keep::Local);
        effect->SetLocalScale(Vec3(1.0f));
    }
    return effect;
}
}

template class engine::Registered<game::DragonflyController>;
