/*
 * Runs a scroll that covers a line of cells and gives them back one by one. InputParameters sets
 * the lives from the length and builds the drawing; then each damage starts a Hit, which shortens
 * the strip, frees the cell behind its end and holds that cell until the end has slid off it.
 * Slides run one after another through a queue, and the counters slidesAsked and slidesFinished
 * tell a hit when its own slide is over. The part indices, the size in MultipleCellGemComponent
 * and the lives must shrink together, because places and depths are worked out from them.
 */
#include "covers/scroll/ScrollGemComponent.h"

#include "board/cells/CellController.h"
#include "board/components/AnimatorGemComponent.h"
#include "board/components/IComponentsGem.h"
#include "board/components/MultipleCellGemComponent.h"
#include "board/files/Parametres.h"
#include "board/gems/GemController.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "covers/base/BlockerEffects.h"
#include "covers/scroll/ScrollTileMap.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{
constexpr float depthOfRollers = 0.0005f;
constexpr float depthAlongRow = 0.000125f;

// Keeps the part's local z, so that placing or sliding it in the plane leaves the depth from
// UpdatePartsZ alone.
Vec3 AtOwnDepth(const Ref<SceneObject>& part, Vec2 position)
{
    return {position, part->LocalPosition().z};
}

void SetWorldDepth(const Ref<SceneObject>& part, float depth)
{
    part->SetPosition(Vec3(Vec2(part->Position()), depth));
}

/// Keeps a cell and its gem out of play while the scroll slides off them, and lets go even if the scroll is destroyed meanwhile.
class Uncovering
{
public:
    // The holds are taken here and dropped in the destructor. As a local of the Hit coroutine,
    // this object also lets go when the coroutine's frame is destroyed before its end. Cell and
    // gem may each be null.
    Uncovering(Ref<GemComponent> scroll, Ref<CellController> freedCell, Ref<GemController> freedGem, float seconds)
        : holder(std::move(scroll)), host(holder->gemController()), cell(std::move(freedCell)), gem(std::move(freedGem))
    {
        if (cell)
            cell->SetBlocked(true, holder);
        if (!gem)
            return;
        gem->SetFrozen(true, host);
        gem->SetBlockDamage(seconds);
    }

    ~Uncovering()
    {
        // The same holder and host that took the holds are named again to release them.
        if (cell)
            cell->SetBlocked(false, holder);
        if (gem)
        {
            gem->SetFrozen(false, host);
            gem->UnsetBlockDamage();
        }
        // Asked for only after the holds are gone, so that the freed gem can count in the search.
        SceneController::RequestMatchSearch();
        SceneController::MarkBoardMoving();
    }

    // A copy would release the same holds a second time.
    Uncovering(const Uncovering&) = delete;
    Uncovering& operator=(const Uncovering&) = delete;

private:
    // Declared first and therefore destroyed last, after the destructor has let go of cell and gem
    // and asked for the match search.
    CollectHold keepsLevelOpen;
    // Has to stand before host, which is initialised from it once the constructor argument has
    // been moved away.
    Ref<GemComponent> holder;
    Ref<GemController> host;
    Ref<CellController> cell;
    Ref<GemController> gem;
};
}

void ScrollGemComponent::Describe(Description<ScrollGemComponent>& d)
{
    using Self = ScrollGemComponent;
    d.Inherit<CoverGemComponent>();
    d.Field("isHorizontal", &Self::isHorizontal);
    d.Field("bottomMovingDuration", &Self::bottomMovingDuration);
    d.Field("bottomMovingEase", &Self::bottomMovingEase);
    d.Field("topPart", &Self::topPart);
    d.Field("topPartOffset", &Self::topPartOffset);
    d.Field("bottomPart", &Self::bottomPart);
    d.Field("bottomPartOffset", &Self::bottomPartOffset);
    d.Field("firstPart", &Self::firstPart);
    d.Field("lastPart", &Self::lastPart);
    d.Field("parentForMiddleParts", &Self::parentForMiddleParts);
    d.Field("middlePartPrefab", &Self::middlePartPrefab);
    d.Field("middlePartsSprites", &Self::middlePartsSprites);
    // For a copy of a live scroll.
    d.Field("currentMiddleParts", &Self::currentMiddleParts);
    d.Field("leaveEmptyArea", &Self::leaveEmptyArea);
    d.Field("maxLives", &Self::maxLives);
}

void ScrollGemComponent::PreInit(const Ref<GemController>& gemController, const BaseMechanic* gemMechanic)
{
    CoverGemComponent::PreInit(gemController, gemMechanic);
    multipleCellGemComponent = GetComponent<MultipleCellGemComponent>();
    animatorGemComponent = GetComponent<AnimatorGemComponent>();
}

void ScrollGemComponent::InputParameters(const ScrollTileMap& tileMap)
{
    if (!middlePartPrefab)
        return;
    // The lives must be set before BuildParts, which takes the number of segments from them.
    maxLives = gemController()->lives = isHorizontal ? tileMap.size.x : tileMap.size.y;
    leaveEmptyArea = tileMap.leaveEmptyArea;
    BuildParts();
    // The record gives the lowest row, while the scroll counts from its top one: row 2 with a
    // height of 4 gives 2 + 4 - 1 = 5.
    gemController()->SetCoordinates(tileMap.coordinates.x, tileMap.coordinates.y + tileMap.size.y - 1);
}

GemComponent::OverrideStatus ScrollGemComponent::IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    CoverGemComponent::IncludeOnBoard(gemController()->column, gemController()->row, container, ignoreConnect);
    return None;
}

GemComponent::OverrideStatus ScrollGemComponent::SetCoordinates(int columnLeftDown, int rowLeftTop)
{
    // Columns run to the right and rows downwards from the given corner. A size of 1 by 4 at
    // column 3, row 5 covers column 3 and rows 5, 4, 3, 2. A negative size gives empty lists.
    const Vec2i size = multipleCellGemComponent->GetSize();
    std::vector<int> columns;
    std::vector<int> rows;
    columns.reserve(static_cast<std::size_t>(std::max(size.x, 0)));
    rows.reserve(static_cast<std::size_t>(std::max(size.y, 0)));
    for (int i = 0; i < size.x; ++i)
        columns.push_back(columnLeftDown + i);
    for (int i = 0; i < size.y; ++i)
        rows.push_back(rowLeftTop - i);
    multipleCellGemComponent->SetCoordinates(std::move(columns), std::move(rows));
    return OneCall;
}

GemComponent::OverrideStatus ScrollGemComponent::UpdatePosition()
{
    Owner().SetPosition(gemController()->GetPositionForLocation());
    // The depths are world values, so they are written after the move, which could otherwise shift
    // them along with the parent.
    UpdatePartsZ(true);
    return OneCall;
}

Ref<GemController> ScrollGemComponent::GetAbsorbingGemOrCreate(const Ref<GemController>& gem, std::optional<int> column,
                                                               std::optional<int> row)
{
    // With leaveEmptyArea a null gem is handed back as it is, and the cell stays empty.
    return leaveEmptyArea ? gem : CoverGemComponent::GetAbsorbingGemOrCreate(gem, column, row);
}

// Part 0 lies on the scroll's own cell. From cell (2, 5), part 3 is at (5, 5) along a row and at
// (2, 2) down a column.
Vec2i ScrollGemComponent::PartCoordinates(int part) const
{
    return gemController()->coordinates() + (isHorizontal ? Vec2i(part, 0) : Vec2i(0, -part));
}

GemComponent::OverrideStatus ScrollGemComponent::DamageActions(DestroyType /*type*/)
{
    gemController()->StartCoroutine(Hit(gemController()->lives));
    return None;
}

// currentLives is the count left after the hit. Going from 4 to 3, the end moves to part 2 and the
// cell of part 3 is freed. The count is passed by value, so later hits don't change it for this
// one.
Routine ScrollGemComponent::Hit(int currentLives)
{
    Ref<SceneObject> rolledUp;
    if (!currentMiddleParts.empty())
    {
        // The segment leaves the list at once, so that the next hit takes the one before it, but
        // it is destroyed only after the slide, staying in view until the end has passed over it.
        // A scroll of two cells has no middle segment left to take.
        rolledUp = currentMiddleParts.back()->OwnerRef();
        currentMiddleParts.pop_back();
    }
    MoveEnd(PartPosition(currentLives - 1));

    const Vec2i freed = PartCoordinates(currentLives);
    const auto cell = multipleCellGemComponent->FreeCell(freed.x, freed.y);
    multipleCellGemComponent->SetSize(multipleCellGemComponent->GetSize() - (isHorizontal ? Vec2i(1, 0) : Vec2i(0, 1)), false);
    // Long enough for a queue of one slide per life: with 0.6 seconds and 5 lives, 3 seconds. It
    // also bounds the wait if a slide never reports its end.
    const float secondsAtMost = bottomMovingDuration * static_cast<float>(maxLives);
    const Uncovering uncovering(this, cell, ReleaseAbsorbedGemToBoard(freed), secondsAtMost);
    // Needs the reduced size and lives, so it follows SetSize.
    UpdatePartsZ(false);

    // MoveEnd has just counted this hit's slide, so slidesAsked is its number. After two quick
    // hits the first waits for 1 finished slide and the second for 2. In silent mode no slide is
    // counted and there is nothing to wait for.
    if (!Presentation::silent())
        co_await CommonOperations::WaitUntilWithTimer([this, own = slidesAsked] { return slidesFinished >= own; }, secondsAtMost);
    UpdatePartsZ(false);
    Destroy(rolledUp);
}

Routine ScrollGemComponent::DestroyingCoroutine(DestroyType /*type*/, StatusHolder /*status*/)
{
    if (!absorbed())
        co_return;
    multipleCellGemComponent->FreeCells();
    StartReleaseOfAbsorbedGem();
}

GemComponent::OverrideStatus ScrollGemComponent::BeforeOnDestroyActions()
{
    // Steps in when the scroll is destroyed while it still holds something. The loop relies on
    // each release bringing absorbed() closer to false.
    if (!absorbed() || !gemController()->isDestroyed.Get())
        return None;
    multipleCellGemComponent->FreeCells();
    while (absorbed())
        ReleaseAbsorbedGemToBoard();
    return None;
}

GemComponent::OverrideStatus ScrollGemComponent::OnBoardPrepare()
{
    ShowLength();
    return None;
}

// Not a coroutine itself, so ShowLength runs at the call, before the routine of the base class is
// even returned.
Routine ScrollGemComponent::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth, StatusHolder status)
{
    ShowLength();
    return CoverGemComponent::FadingCoroutine(time, startAlpha, targetAlpha, smooth, std::move(status));
}

void ScrollGemComponent::ShowLength()
{
    if (const auto animator = animatorGemComponent ? animatorGemComponent->GetAnimator() : nullptr)
    {
        // A scroll of one cell never slides down to its last life, which is what sets off the
        // squeeze in LaunchPartsAnimations, so it has to start out squeezed.
        animator->SetBool("squeezeBoundaryPartsInstantly", maxLives == 1);
        animator->SetBool("isHorizontal", isHorizontal);
    }
}

// Measured downwards in local space even along a row, where the cell width is the step.
Vec2 ScrollGemComponent::PartPosition(int part) const
{
    return {topPartOffset.x, -Parametres::cellSizeUnits[isHorizontal ? 0 : 1] * static_cast<float>(part)};
}

void ScrollGemComponent::BuildParts()
{
    const int last = gemController()->lives - 1;
    // The first and last parts are objects of their own, so only those between are made: 5 lives
    // give parts 1, 2 and 3, and 2 lives or fewer give none. Index i of currentMiddleParts is thus
    // part i + 1, and its back is the one nearest the end.
    for (int part = 1; part < last; ++part)
    {
        const auto segment = Instantiate(middlePartPrefab, parentForMiddleParts);
        segment->Owner().SetLocalPosition(AtOwnDepth(segment->OwnerRef(), PartPosition(part)));
        if (!middlePartsSprites.empty())
            segment->sprite = middlePartsSprites[Random::Looks().Index(middlePartsSprites.size())];
        currentMiddleParts.push_back(segment);
    }
    topPart->SetLocalPosition(AtOwnDepth(topPart, topPartOffset));
    lastPart->SetLocalPosition(AtOwnDepth(lastPart, PartPosition(last)));
    bottomPart->SetLocalPosition(AtOwnDepth(bottomPart, PartPosition(last) + bottomPartOffset));
}

void ScrollGemComponent::MoveEnd(Vec2 lastPartPosition)
{
    if (Presentation::silent())
    {
        lastPart->SetLocalPosition(AtOwnDepth(lastPart, lastPartPosition));
        bottomPart->SetLocalPosition(AtOwnDepth(bottomPart, lastPartPosition + bottomPartOffset));
        return;
    }
    ++slidesAsked;
    // A slide in progress is not cut short; the new target waits its turn in order of arrival.
    if (currentLastPartTween.IsPlaying())
        bottomPartsMoveQueue.push_back(lastPartPosition);
    else
        LaunchPartsAnimations(lastPartPosition);
}

void ScrollGemComponent::LaunchPartsAnimations(Vec2 lastPartPosition)
{
    if (gemController()->lives == 1 && animatorGemComponent && animatorGemComponent->GetAnimator())
        animatorGemComponent->GetAnimator()->SetTrigger("squeezeBoundaryParts");
    Tween::LocalMove(bottomPart, AtOwnDepth(bottomPart, lastPartPosition + bottomPartOffset), bottomMovingDuration)
        .SetEase(bottomMovingEase);
    // Both parts move for the same time, but only the tween of the last part is kept and reports
    // the end, so a slide counts once.
    currentLastPartTween = Tween::LocalMove(lastPart, AtOwnDepth(lastPart, lastPartPosition), bottomMovingDuration)
                               .SetEase(bottomMovingEase)
                               .OnComplete([self = Ref(this)] { self->CheckForAnimationQueue(); });
}

void ScrollGemComponent::CheckForAnimationQueue()
{
    // Counted before the next slide starts, so that the hit waiting for this one can go on while
    // the queue still runs.
    ++slidesFinished;
    if (bottomPartsMoveQueue.empty())
        return;
    LaunchPartsAnimations(bottomPartsMoveQueue.front());
    bottomPartsMoveQueue.pop_front();
}

void ScrollGemComponent::UpdatePartsZ(bool withMiddleParts)
{
    // Along a row the parts get slightly falling depths. With a width of 5 the step is 0.000025,
    // and the last part lies 0.0001 lower than its cell's depth. The width must not be zero.
    const float step = isHorizontal ? depthAlongRow / static_cast<float>(multipleCellGemComponent->GetSize().x) : 0.0f;
    const auto depthOf = [&](int part) {
        return gemController()->GetPositionForLocation(PartCoordinates(part)).z - step * static_cast<float>(part);
    };
    for (int i = 0; withMiddleParts && i < std::ssize(currentMiddleParts); ++i)
        SetWorldDepth(currentMiddleParts[i]->OwnerRef(), depthOf(i + 1));

    const int last = gemController()->lives - 1;
    const float bottom = depthOf(last) - depthOfRollers;
    SetWorldDepth(firstPart, depthOf(0));
    SetWorldDepth(lastPart, depthOf(last));
    SetWorldDepth(bottomPart, bottom);
    // On a single cell both rollers share a place, so the top one goes a further depthOfRollers
    // below the bottom one to keep their depths apart.
    SetWorldDepth(topPart, (last == 0 ? bottom : depthOf(0)) - depthOfRollers);
}
}

template class engine::Registered<game::ScrollGemComponent>;
