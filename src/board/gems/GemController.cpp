/*
 * Holds the state and looks of a piece on the board. One group of methods tells whether the piece
 * may now be changed, matched, destroyed, absorbed or clicked, by combining its lasting `isCan...`
 * flags with passing states such as moving or frozen; all of them rule out a destroyed piece.
 * Another group derives bundle, sprite and icon names from `gemColor` and applies them to the
 * renderer and its mask. The cell is looked up from `board`, `column` and `row` through `myCell`.
 */
#include "board/gems/GemController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/field/ExceptionsData.h"
#include "board/files/Kinds.h"
#include "board/generation/GenerationController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "covers/base/CoverController.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/AnimationObjectPlayer.h"
#include "effects/pooled/ShineController.h"
#include "effects/pooled/WindController.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

#include <fmt/format.h>

#include <cctype>

namespace game
{
namespace
{
/// A destroyed cell of no board: it tests false, and its fields read as those of a new one.
Ref<CellController> BlankCell()
{
    // One blank cell is shared by all callers, so nothing may be written to it.
    static Ref<CellController> blank;
    // `IsEmpty` asks whether the reference was ever set. A plain truth test would fail for the
    // destroyed cell and build a new one on each call.
    if (blank.IsEmpty())
    {
        const auto carrier = SceneObject::Create("BlankCell");
        carrier->SetActive(false);
        blank = carrier->AddComponent<CellController>();
        DestroyImmediate(carrier);
    }
    return blank;
}
}

void GemController::Describe(Description<GemController>& d)
{
    d.Field("gemColor", &GemController::gemColor);
    d.Field("bombType", &GemController::bombType);
    d.Field("lives", &GemController::lives);
    d.Field("animationObjectPlayer", &GemController::animationObjectPlayer);
    // A copy of a live object brings its trail along, and must not take a second one.
    d.Field("wind", &GemController::wind);

    d.Field("isCanMoveDown", &GemController::isCanMoveDown);
    d.Field("isCanMoveSide", &GemController::isCanMoveSide);
    d.Field("isCanChange", &GemController::isCanChange);
    d.Field("isCanMatch", &GemController::isCanMatch);
    d.Field("isGripped", &GemController::isGripped);
    d.Field("blockCell", &GemController::blockCell);
    d.Field("isCanBeDamaged", &GemController::isCanBeDamaged);
    d.Field("isCanBeCrushed", &GemController::isCanBeCrushed);
    d.Field("indestructible", &GemController::indestructible);
    d.Field("blockDamageForBomb", &GemController::blockDamageForBomb);
    d.Field("canBeDestroyedByDragonflyDirectly", &GemController::canBeDestroyedByDragonflyDirectly);
    d.Field("canInteractWithColourBomb", &GemController::canInteractWithColourBomb);
    d.Field("canBeAbsorbedByIce", &GemController::canBeAbsorbedByIce);
    d.Field("canBeEatenByPredatoryFlower", &GemController::canBeEatenByPredatoryFlower);
    d.Field("canDamageNeighboursWhileMatch", &GemController::canDamageNeighboursWhileMatch);
    d.Field("canDamageNeighbourJelly", &GemController::canDamageNeighbourJelly);
    d.Field("damageCellBeforeCrush", &GemController::damageCellBeforeCrush);
    d.Field("checkAndCollect", &GemController::checkAndCollect);
    d.Field("waitForCrushTime", &GemController::waitForCrushTime);
    d.Field("scalingDownForBomb", &GemController::scalingDownForBomb);
    d.Field("addNamebaseToExceptions", &GemController::addNamebaseToExceptions);
    d.Field("addColorToExceptions", &GemController::addColorToExceptions);
    d.Field("updateCoordinatesIfAbsorbed", &GemController::updateCoordinatesIfAbsorbed);
    d.Field("cloneOnOtherBoard", &GemController::cloneOnOtherBoard);
    d.Field("usePool", &GemController::usePool);
}

std::string GemController::kind() const
{
    return Kinds::Gems;
}

std::string GemController::namebaseName() const
{
    // "Red" gives "RedGem"; a piece without a colour gives just "Gem".
    return gemColor + "Gem";
}

std::string GemController::spriteBundle() const
{
    return Bundles::Match3::gems();
}

std::string GemController::spriteName() const
{
    std::string name = gemColor;
    // The letters pass as `unsigned char` because `std::tolower` is undefined for negative values.
    // "Red" becomes "red", and its icon "red_icon".
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return name;
}

std::string GemController::iconName() const
{
    return spriteName() + "_icon";
}

std::string GemController::ToString() const
{
    return fmt::format("Name = {0}, Color = {1}, Position = {2},{3}, Lives = {4}", Owner().Name(), gemColor, column, row, lives);
}

bool GemController::destroyed() const
{
    // The object is tested first, as the last line goes through it.
    if (!mySceneObject || isDestroyed.Get())
        return true;
    // An inactive object counts as destroyed unless the piece is absorbed: an absorbed one may be
    // hidden and still exist.
    return !isAbsorbed && !mySceneObject->ActiveInHierarchy();
}

Ref<CellController> GemController::myCell() const
{
    // Without a board, or with coordinates that have no cell, callers get the blank cell. They can
    // read its fields without a null check, but must test the reference to know whether the cell
    // is real.
    const auto cell = board ? board->GetCell(column, row) : nullptr;
    return cell ? cell : BlankCell();
}

Ref<CoverController> GemController::GetAbsorber() const
{
    // The absorber is the piece that the board reports for this cell, provided it is a cover. The
    // blank cell tests false and so ends in null.
    const auto cell = isAbsorbed ? myCell() : nullptr;
    return cell && cell->board ? cell->board->GetGem(cell, false).As<CoverController>() : nullptr;
}

bool GemController::CanBeShuffled() const
{
    return !destroyed() && !isGripped && Owner().Tag() == "Gem";
}

bool GemController::CanBeChangedNow(bool ignoreChangeFlag) const
{
    // Adds the passing obstacles to `CanBeChangedUsually`. Only the running change can be waived;
    // moving and `blockedFrozen` always refuse.
    return CanBeChangedUsually() && !isMove && (ignoreChangeFlag || !change()) && !blockedFrozen();
}

bool GemController::CanBeChangedUsually() const
{
    return isCanChange && !destroyed() && !isGripped;
}

bool GemController::CanBeMatched(bool ignoreMove, bool ignoreChange, bool ignoreCrushed, bool ignoreFrozen,
                                 bool ignoreContraction) const
{
    // Each `ignore` argument waives exactly one condition, and `ignoreCrushed` means the
    // `isCanBeCrushed` flag. `contraction` works the other way from the states beside it: it has
    // to be true. Being destroyed or lacking `isCanMatch` can't be waived.
    return !destroyed() && isCanMatch && (ignoreCrushed || isCanBeCrushed) && (ignoreMove || !isMove) &&
           (ignoreChange || !change()) && (ignoreFrozen || !frozen()) && (ignoreContraction || contraction);
}

bool GemController::CanBeDestroyed(bool ignoreMove, bool ignoreChange, bool ignoreCrushed, bool ignoreIndestructible) const
{
    // Unlike in `CanBeMatched`, frozen can't be waived here, and `isCanMatch` plays no part, so a
    // piece that never matches can still be destroyed.
    return !destroyed() && (ignoreCrushed || isCanBeCrushed) && (ignoreMove || !isMove) && (ignoreChange || !change()) &&
           !frozen() && (ignoreIndestructible || !indestructible);
}

bool GemController::RestsUndisturbed() const
{
    // The condition shared by goo and ice: the piece is whole, idle and in its cell.
    return !blockedFrozen() && !destroyed() && !change() && !isMove && !isGripped && IsInCell();
}

bool GemController::CanBeAbsorbedByGoo() const
{
    // Goo chooses by tag, so `canBeAbsorbedByIce` has no say here, nor does the tag for ice.
    return (Owner().Tag() == "Gem" || Owner().Tag() == "Bomb") && RestsUndisturbed();
}

bool GemController::CanBeAbsorbedByIce() const
{
    return canBeAbsorbedByIce && RestsUndisturbed();
}

bool GemController::CanBeClicked() const
{
    if (isMove || destroyed() || change() || blockedFrozen() || animated())
        return false;
    // Where there is no status, nothing forbids the click; otherwise a tutorial or the mortar
    // does.
    const auto status = SceneController::Status();
    return !status || (!status->isTutorial() && !status->isMortar());
}

TrackedCoroutine GemController::Click()
{
    // A refused click gives an empty coroutine, so the caller gets the same type either way.
    return CanBeClicked() ? StartCoroutine(ClickEffect()) : TrackedCoroutine();
}

const ExceptionsData& GemController::GetExceptionsForAutoMatch()
{
    // The container is made on first use and refilled on each call. The reference returned earlier
    // therefore shows the new contents, and a caller that needs the old ones must copy them.
    if (!exceptionsForAutoMatchContainer)
        exceptionsForAutoMatchContainer = std::make_shared<ExceptionsData>();
    exceptionsForAutoMatchContainer->Clear();
    FillListWithExceptionsForAutoMatch(*exceptionsForAutoMatchContainer);
    return *exceptionsForAutoMatchContainer;
}

void GemController::FillListWithExceptionsForAutoMatch(ExceptionsData& list) const
{
    const auto absorber = GetComponent<GemAbsorber>();
    // A piece that holds another one lists the exceptions of the held piece in place of its own.
    // The comparison with `this` prevents endless recursion when the absorber names this very
    // piece.
    if (const auto held = absorber ? absorber->absorbedGem() : nullptr; held && held != this)
    {
        held->FillListWithExceptionsForAutoMatch(list);
        return;
    }
    // A piece without a colour must not add an empty name to the list.
    if (addColorToExceptions && !gemColor.empty())
        list.AddColor(gemColor);
    if (addNamebaseToExceptions)
        list.AddNamebase(namebaseName());
}

std::shared_ptr<GenerationChance> GemController::GetGenerationChance() const
{
    const auto generation = SceneController::Generation();
    // The piece's own chance comes first, then the one for its cell. With neither a chance nor a
    // generation the result is null.
    return generationChance || !generation ? generationChance : generation->GetGenerationChance(myCell());
}

void GemController::SetColor(Color color, bool /*withPartner*/)
{
    // The partner argument has no effect here, though `SetAlpha` passes it on.
    if (mySpriteRenderer)
        mySpriteRenderer->color = color;
}

Color GemController::GetColor() const
{
    // White stands in when there is no renderer, so `SetAlpha` can still compute a colour, which
    // `SetColor` then drops.
    return mySpriteRenderer ? mySpriteRenderer->color : Color::White();
}

void GemController::SetAlpha(float alpha, bool withPartner)
{
    SetColor(GetColor().WithAlpha(alpha), withPartner);
}

void GemController::SetSprite()
{
    // The mask is not touched, so `SetMask` has to run afterwards if it should follow the new
    // picture.
    if (mySpriteRenderer)
        mySpriteRenderer->sprite = AssetBundlesManager::instance()->LoadResource<Sprite>(spriteBundle(), spriteName(), true);
}

AssetRef<Sprite> GemController::GetIcon() const
{
    return AssetBundlesManager::instance()->LoadResource<Sprite>(Bundles::Match3::icons(), iconName(), true);
}

void GemController::SetSpriteDisplay(bool enable)
{
    // The mask is put back to its usual state before the sprite's object goes inactive.
    if (!enable)
        EnableMask(false);
    if (spriteTransform)
        spriteTransform->SetActive(enable);
}

Quat GemController::GetNormalRotation() const
{
    return FromEuler(Vec3(0.0f));
}

void GemController::SetMask()
{
    // The mask is looked up once it is needed and then kept; a piece whose sprite object has none
    // leaves at the next check.
    if (!mask && spriteTransform)
        mask = spriteTransform->GetComponent<SpriteMask>();
    if (!mask)
        return;
    mask->alphaCutoff = 0.5f;
    if (mySpriteRenderer)
        mask->sprite = mySpriteRenderer->sprite;
    // The usual state of the mask follows the shared `isShine`, whatever `EnableMask` set before.
    mask->SetEnabled(ShineController::isShine);
}

void GemController::EnableMask(bool enabled)
{
    // False doesn't simply switch the mask off: it returns it to the state that `SetMask` gives,
    // which is on while `isShine` is set. True without a known mask takes the same way, so that
    // the mask is looked up.
    if (mask && enabled)
        mask->SetEnabled(true);
    else
        SetMask();
}

void GemController::SetMaskInteraction(SpriteMaskInteraction maskInteraction)
{
    for (const auto& renderer : Owner().GetComponentsInChildren<SpriteRenderer>())
        renderer->maskInteraction = maskInteraction;
    // Also while it is hidden, or a gem crushed inside a portal would come back from the pool masked.
    if (mySpriteRenderer)
        mySpriteRenderer->maskInteraction = maskInteraction;
}

void GemController::SetAnimationEnable(bool status)
{
    // Forbidding animation also finishes the one at hand; allowing it again starts nothing.
    if (!status && animationObject)
        animationObject->Finish();
    canBeAnimated = status;
}
}

template class engine::Registered<game::GemController>;
