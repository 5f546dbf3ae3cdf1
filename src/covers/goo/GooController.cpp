/*
 * Covers a cell with goo, which can take in a gem and the walls it shares with neighbouring goo,
 * and lets them go when it is crushed. While chains are left they take the hits, and only bare goo
 * loses lives. A crush, or a hit after which no chain is left, is reported to the level's goo
 * service so that goo does not flow for that move. SetLives passes the lives on to the animator,
 * the thick layer and the joined sprites.
 */
#include "covers/goo/GooController.h"

#include "board/cells/BorderController.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/files/Kinds.h"
#include "board/gems/NameBase.h"
#include "boot/bundles/Bundles.h"
#include "core/services/Presentation.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "covers/goo/ChainsOnGooController.h"
#include "covers/goo/GooOnLevelController.h"
#include "covers/goo/GooSpritesController.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"

namespace game
{
void GooController::Describe(Description<GooController>& d)
{
    d.Inherit<CoverController>();
    d.Field("maxLives", &GooController::maxLives);
    d.Field("spritesController", &GooController::spritesController);
    d.Field("thickSpritesController", &GooController::thickSpritesController);
    d.Field("chains", &GooController::chains);
    d.Field("bubblesParent", &GooController::bubblesParent);
    d.Field("puddlesParent", &GooController::puddlesParent);
    d.Field("dotsParent", &GooController::dotsParent);
    d.Field("animator", &GooController::animator);
    // For a copy of live goo.
    d.Field("addedObjects", &GooController::addedObjects);
}

std::string GooController::kind() const
{
    return Kinds::Goo;
}

std::string GooController::namebaseName() const
{
    return NameBase::Goo;
}

std::string GooController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::goo();
}

bool GooController::IsGemSuitableGoo(const Ref<GemController>& gem)
{
    // Goes by type and not by kind(), for a bottle has the goo kind too but is not yet goo. Goo
    // that is already destroyed is no friend, so nothing joins it.
    return gem.Is<GooController>() && !gem->destroyed();
}

std::vector<Ref<GemController>> GooController::FriendsAround(const Ref<CellController>& cell)
{
    std::vector<Ref<GemController>> friends;
    if (cell)
        for (const auto& neighbour : cell->cellAroundForMatch.GetCellsAroundCrossed())
            if (const auto gem = cell->board->GetGem(neighbour); IsGemSuitableGoo(gem))
                friends.push_back(gem);
    return friends;
}

bool GooController::Init(bool anyway, bool useLaunchAnimation)
{
    if (const auto service = GooOnLevelController::Enable())
        service->AddToGooList(this, true);
    if (!CoverController::Init(anyway, useLaunchAnimation))
        return false;
    ClearBubbles();
    SetBubbles();
    // Named outright because the cauldron overrides SetLives with an empty body; a virtual call
    // would leave its animator and sprites unset. The value equals the present lives, so no crack
    // plays.
    GooController::SetLives(lives);
    if (chains)
        chains->Init();
    if (mySpriteRenderer)
        mySpriteRenderer->SetEnabled(false);
    return true;
}

void GooController::AbsorbGem(const Ref<GemController>& gem)
{
    constexpr Vec3 deepInside{0.0f, 0.0f, 0.5f};
    if (!gem)
        return;
    // The gem is brought to rest before the base takes it in, so no wave or animation goes on
    // moving it inside the goo.
    gem->isUnderWave = gem->isUnderLongWave = false;
    gem->StopAnimation();
    CoverController::AbsorbGem(gem);
    if (!ExternalSettingsDefinition::instance()->enableNewChangingZInGooAbsorbing)
        gem->Owner().SetLocalPosition(deepInside);
}

void GooController::SetAbsorbed(bool absorbed)
{
    CoverController::SetAbsorbed(absorbed);
    if (!absorbed)
        SetAnimatorsEnabled(true, true);
}

void GooController::UpdatePosition()
{
    constexpr int rowsBehind = 2;
    CoverController::UpdatePosition();
    // Only the depth changes, to that of two rows further on: goo in row 3 takes the depth of row
    // 5. The cauldron opts out through doZOffset.
    if (doZOffset() && board)
        Owner().SetPosition(Vec3(Vec2(Owner().Position()), GetZPosition(board, row + rowsBehind, board->gemsContainer())));
}

void GooController::AbsorbBorders(const Ref<CellController>& cell, bool absorb)
{
    if (!cell)
        return;
    for (const auto& neighbour : cell->cellAroundForMatch.GetCellsAroundCrossed())
    {
        const Direction side = DirectionOfOffset(neighbour->coordinates() - cell->coordinates());
        const auto wall = cell->GetBorder(side);
        // The wall must be one and the same border seen from both cells. Taking it in needs live
        // goo on the far side; letting go does not, so a wall is released whatever lies beyond it.
        if (wall && wall == neighbour->GetBorder(OppositeDirection(side)) &&
            (!absorb || IsGemSuitableGoo(cell->board->GetGem(neighbour))))
            wall->SetGooAbsorbed(absorb);
    }
}

bool GooController::hasChains() const
{
    return chains && !chains->destroyed();
}

void GooController::SetLives(int value)
{
    // Has to come before the assignment, as the crack is that of the layer being lost: a drop from
    // 3 to 2 plays the one for 3.
    if (value < lives)
        PlayCrackAnimation(lives);
    lives = std::clamp(value, 0, maxLives);
    if (animator)
        animator->SetInteger("Lives", value);
    // The thick layer shows from two lives upwards, and goes when the last life is reached.
    if (thickSpritesController)
        thickSpritesController->SetEnable(lives > 1);
    UpdateOwnAndNeighbourSprites();
}

void GooController::DecreaseLives()
{
    // Must see the chains as they were before the hit. If Damage had already broken the last one,
    // the same hit would cost a life as well.
    if (!hasChains())
        CoverController::DecreaseLives();
}

void GooController::ReportHit(std::optional<int> relatedMove)
{
    if (const auto service = GooOnLevelController::Enable())
        service->SetDontFlow(true, relatedMove);
}

void GooController::DamageActions(DestroyType /*type*/, std::optional<int> relatedMove)
{
    Counters::instance()->goo().AddDamage(1);
    if (hasChains())
        chains->Damage();
    else
        SoundManager::instance()->PlayCrackGoo();
    // Asked again because Damage may just have broken the last chain. With one chain left the hit
    // breaks it and is reported; with two, the goo may still flow after this move.
    if (!hasChains())
        ReportHit(relatedMove);
}

bool GooController::ConditionToCrush(DestroyType type, KindBomb bombType) const
{
    // Goo in the middle of flowing cannot be crushed until the flow is over.
    return CoverController::ConditionToCrush(type, bombType) && !isFlow;
}

void GooController::BeforeCrushActions(std::optional<int> relatedMove)
{
    ReportHit(relatedMove);
    CoverController::BeforeCrushActions(relatedMove);
}

Routine GooController::CrushCoroutine(DestroyType type, std::optional<int> relatedMove)
{
    constexpr float secondsToTear = 0.05f;
    constexpr float tearsNearer = 3.0f;

    BeforeCrushActions(relatedMove);
    if (const auto service = GooOnLevelController::Enable())
    {
        // Taken off both lists before the first wait, so that dying goo is not listed while its
        // animations run.
        service->DeleteFromGooList(this, true);
        service->DeleteFromPureGooList(this);
    }

    if (!Presentation::silent())
    {
        for (const auto& neighbour : FriendsAround(myCell()))
            PlayOnEdge("FriendDestruct", myCell(), neighbour->myCell(), tearsNearer, neighbour->lives);
        co_await Seconds(secondsToTear);
        // A flow may have begun during the short pause above, and it must finish before the goo is
        // taken apart.
        if (isFlow)
            co_await flowCoroutine;
        SoundManager::instance()->PlayCrackGoo();
        PlayCrackAnimation(1);
    }

    UpdateOwnAndNeighbourSprites();
    // The gem and the walls are let go before the destroy animation, so they do not have to wait
    // for it, and while the goo still has its cell, from which the walls are found.
    ReleaseAbsorbedGemToBoard();
    AbsorbBorders(myCell(), false);
    co_await Presentation::Look(Destroying(type));

    AfterCrushActions();
    Counters::instance()->goo().AddCrush(1);
    Destruct();
}

Routine GooController::CrushToPositionCoroutine(Vec3 /*targetPosition*/, DestroyType type)
{
    // Goo does not travel: it is crushed in place, and the hit is tied to no move.
    return CrushCoroutine(type, std::nullopt);
}
}

template class engine::Registered<game::GooController>;
