/*
 * Plays out a colour bomb swapped with another special. With a line, wrapped or dragonfly special,
 * WithSpecial records the combination and runs the base coroutine, which absorbs the pair and lets
 * SpecialDestroyGems beam one colour, turn its gems into specials and set them off. With a twin,
 * the override of WithColourCoroutine merges the two and crushes the board ring by ring instead.
 * Both paths hold the level still while they crush, let it go afterwards and end with
 * DestructWithPair.
 */
#include "specials/colour/ColourBombController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/CellLightController.h"
#include "board/generation/GenerationController.h"
#include "board/turn/TurnController.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "covers/fog/FogOnLevelController.h"
#include "engine/math/Random.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"
#include "specials/base/BombsCounter.h"
#include "specials/base/ComboBombsLibrary.h"
#include "specials/dragonfly/DragonflyController.h"

namespace game
{
namespace
{
constexpr int rowsInTenLines = 6;
constexpr int madeDragonflyPoints = 2;
constexpr float pauseAfterAppearance = 0.1f;
// Caps the extra wait for appearing specials, so an animation that does not finish cannot stall
// the combination.
constexpr float longestAppearance = 2.0f;
constexpr float pauseAfterSpecials = 0.6f;

constexpr float twinsDrawBackSeconds = 0.15f;
constexpr float twinsCrashSeconds = 0.1f;
constexpr float twinsFadeSeconds = 0.2f;
constexpr float twinsFadeScale = 1.2f;
/// The effect "ComboDestruct" bursts at this moment.
constexpr float twinsGatherSeconds = 2.2f;
constexpr float twinsJoltDelay = 0.1f;
constexpr float timeBetweenWaves = 0.05f;

/// Keeps the player's input, falls and new gems off.
void HoldLevelStill(bool hold)
{
    SceneController::Status()->SetBlocked(hold);
    SceneController::Status()->SetFrozen(hold);
}

void ShortenDragonflyFlight(const Ref<GemController>& special)
{
    // Does nothing for a special of another kind, so callers need not test it first.
    if (const auto dragonfly = special.As<DragonflyController>())
        dragonfly->SetCountOfPoints(madeDragonflyPoints);
}
}

Routine ColourBombController::WithStrippedCoroutine(Bomb pair, bool isMoved)
{
    return WithSpecial(ComboBombsLibrary::AmuletLine, std::move(pair), isMoved);
}

Routine ColourBombController::WithWrappedCoroutine(Bomb pair, bool isMoved)
{
    return WithSpecial(ComboBombsLibrary::AmuletRound, std::move(pair), isMoved);
}

Routine ColourBombController::WithDragonflyCoroutine(Bomb pair, bool isMoved)
{
    return WithSpecial(ComboBombsLibrary::AmuletDragonfly, std::move(pair), isMoved);
}

Routine ColourBombController::WithSpecial(std::string comboName, Bomb pair, bool isMoved)
{
    AddToScoreCombination(comboName);
    // The qualified name picks the base version. A plain call would reach this class's override,
    // which is meant for a twin.
    co_await BombCrushController::WithColourCoroutine(pair, isMoved);
}

Routine BombCrushController::WithColourCoroutine(Bomb pair, bool isMoved)
{
    const auto colourBomb = Bomb(this).As<ColourBombController>();
    SceneController::instance()->CheckSelectMarker(column, row);
    isDestroyed.Set(Ref<GemController>(this));
    StopMovingImmediate();
    pair->SetDestroyed(true);
    pair->SetContraction(false);
    IncreaseWorkCounter();

    const std::string pairColor = GeneratePairColor(pair->gemColor);
    // Noted before the absorb, so the covers damaged after it are those of the cells where the two
    // stood at the start.
    const std::array cells{myCell(), pair->myCell()};
    ShortenDragonflyFlight(pair);
    co_await PairAbsorb(pair, isMoved);

    for (const auto& cell : cells)
        cell->DamageCover(this);
    // Stays null in silent mode, hence the test before it is switched off at the end.
    const auto highlight =
        Presentation::silent() ? nullptr : SceneController::Turn()->HighlightCell(column, row, true, blastLight);
    HoldLevelStill(true);
    bombPlacer.BlockCell(this);
    // Started on its own, so that the level is let go even if it fails.
    co_await StartCoroutine(colourBomb->SpecialDestroyGems(pair, pairColor, pair->bombType));

    // The explosion is only started here. The cell is unblocked, the target bomb created and the
    // event sent before the wait for its end.
    const TrackedCoroutine explosion = Destroying(DestroyType::None);
    bombPlacer.UnblockCell(this);
    bombPlacer.CreateTargetBomb();
    SendDestroyEvent(DestroyType::Match);
    if (explosion)
        co_await explosion;
    CheckAndCollect();
    if (pair)
        pair->CheckAndCollect();
    // Balances the increase at the start. A return added between the two would leave the counter
    // raised.
    DicreaseWorkCounter();
    co_await Presentation::Pause(pauseAfterSpecials);

    SceneController::MarkBoardMoving();
    HoldLevelStill(false);
    if (highlight)
        highlight->Disactive();
    DestructWithPair(pair);
}

Routine ColourBombController::SpecialDestroyGems(Bomb pair, std::string pairColor, KindBomb targetType)
{
    // FindTargets works from targetColor, so the pair's colour has to be set first. With no
    // targets the routine ends before any beam, and the caller still carries on with its own
    // explosion.
    targetColor = pairColor;
    FindTargets();
    if (targets.empty())
        co_return;
    co_await Charging(targetType);
    // The beams take time and the board's pieces may change meanwhile, so the list is pruned after
    // the flight and before the loop uses its gems.
    RemoveFrozenGemsFromList();

    // Only pieces tagged as plain gems are replaced. The other targets stay in the list as they
    // are and are destroyed along with the new specials.
    for (Target& target : targets)
        if (target.gem->Owner().Tag() == "Gem")
            target = TurnIntoSpecial(target.gem, targetType);
    CarryFog(myCell());

    if (!Presentation::silent())
    {
        // First the fixed appearance time plus 0.1 seconds, then at most 2 seconds more for
        // stragglers.
        co_await Seconds(appearanceTime + pauseAfterAppearance);
        co_await CommonOperations::WaitUntilWithTimer([this] { return !IsThereInListAnimatedElements(); }, longestAppearance);
    }
    bombPlacer.Copy(pair->bombPlacer);
    SceneController::Turn()->FastDestroy(GetListOfGems(), DestroyType::Bomb, bombType, true, false);
}

ColourBombController::Target ColourBombController::TurnIntoSpecial(const Ref<GemController>& gem, KindBomb kind)
{
    // The direction of a line is drawn anew for each gem, whatever the pair's own was: 0 to 5
    // gives horizontal and 6 to 9 vertical, about six to four.
    if (kind == KindBomb::Horizontal || kind == KindBomb::Vertical)
        kind = Random::Play().Range(0, 10) < rowsInTenLines ? KindBomb::Horizontal : KindBomb::Vertical;
    const Vec2i place = gem->coordinates();
    const auto special = SceneController::Generation()->GenerateBomb(place.x, place.y, kind, board, true);
    // If no special could be made, the plain gem remains the target and goes with the rest.
    if (!special)
        return {gem, gem->lifeId()};

    SoundManager::instance()->PlayMatchBomb();
    // Blocked and frozen before it is put on the board, so that it is already held when it takes
    // its place.
    special->SetBlocked(true, this);
    special->SetFrozen(true, this);
    // The special takes the place before the old gem is destructed, so the place is not left empty
    // in between.
    board->SetGem(place, special);
    ShortenDragonflyFlight(special);
    gem->Destruct();
    return {special, special->lifeId()};
}

bool ColourBombController::IsThereInListAnimatedElements() const
{
    // An object that the pool has handed out again is skipped, or its new animation would prolong
    // the wait.
    return std::ranges::any_of(targets, [](const Target& target) { return target.IsSamePiece() && target.gem->animated(); });
}

Routine ColourBombController::WithColourCoroutine(Bomb pair, bool /*isMoved*/)
{
    HoldLevelStill(true);
    BeforeCrushActions(pair);
    Counters::instance()->bombs().AddCrushes(bombType, 2);
    if (!Presentation::silent())
        co_await MergeWithTwin(pair);

    // The receiver speaks for both, here and in the events.
    CheckAndCollect();
    CheckAndCollect();
    AddToScoreCombination(ComboBombsLibrary::AmuletAmulet);
    DamageCellBeforeCrush(pair);
    if (!Presentation::silent())
    {
        SoundManager::instance()->PlayBombExplode(bombType);
        // Halfway between the two and 2 units nearer in z: bombs at x 3 and 4 give x 3.5.
        TakeEffect("ComboDestruct", (Owner().Position() + pair->Owner().Position()) / 2.0f - Vec3(0.0f, 0.0f, 2.0f));
        co_await Seconds(twinsGatherSeconds);
        SetSpriteDisplay(false);
        pair->SetSpriteDisplay(false);
        board->PlayBombExplode(twinsJoltDelay);
    }
    SendDestroyEvent(DestroyType::Match);
    SendDestroyEvent(DestroyType::Match);
    co_await StartCoroutine(DestroyGemsDoubleColour(pair));

    // Released only after the last ring, so nothing falls into places that the wave has already
    // passed.
    HoldLevelStill(false);
    AfterCrushActions(pair);
    DestructWithPair(pair);
}

Routine ColourBombController::MergeWithTwin(Bomb pair)
{
    co_await AbsorbTheBoth(pair, twinsDrawBackSeconds, twinsCrashSeconds);
    // Not awaited: the growing fade runs on while the twin is hidden and the caller proceeds to
    // the burst.
    StartCoroutine(ExpandAfterAbsorb());
    pair->Owner().SetActive(false);
}

Routine ColourBombController::ExpandAfterAbsorb()
{
    const Vec3 startScale = Owner().LocalScale();
    const float startAlpha = GetColor().a;
    // The lambda refers to locals of this coroutine, so the tween must be awaited here. From scale
    // 1 and alpha 1, halfway gives scale 1.1 and alpha 0.5.
    co_await CommonOperations::EachFrame(twinsFadeSeconds, [&](float ratio) {
        Owner().SetLocalScale(Lerp(startScale, Vec3(twinsFadeScale), ratio));
        SetAlpha(startAlpha * (1.0f - ratio));
    });
}

int ColourBombController::CalclulateRadiusForComboExplode() const
{
    const Vec2i size = SceneController::instance()->boardSize();
    // No cell's column and row distances from this bomb add up to more than this. On a 9 by 9
    // board at column 4, row 2, the farthest edge is 6 away, so the result is 12.
    return 2 * std::max({column, size.x - 1 - column, row, size.y - 1 - row});
}

Routine ColourBombController::DestroyGemsDoubleColour(Bomb pair)
{
    const auto fog = SceneController::AddOns()->Get<FogOnLevelController>();
    const int maxRadius = CalclulateRadiusForComboExplode();
    for (int radius = 1; radius <= maxRadius; ++radius)
    {
        const auto ring = TurnController::GetDoubleCrossCircleLineOfGems(coordinates(), pair->coordinates(), radius);
        // A radius without a ring counts as an empty one, and the wave simply moves on.
        for (const Vec2i& place : ring.value_or(TurnController::Coords()))
        {
            const auto cell = board->GetCell(place);
            // A gem is crushed, while a cell without one has its cover damaged directly. Places
            // with neither are passed over.
            if (const auto gem = board->GetGem(place))
                gem->Crush(DestroyType::Bomb, bombType);
            else if (cell)
                cell->DamageCover(nullptr);
            if (fog && cell)
                fog->creator().CreateFogForBomb(myCell(), cell);
        }
        // Empty rings pause as well, so a largest radius of 12 takes about 0.6 seconds.
        co_await Presentation::Pause(timeBetweenWaves);
    }
}
}
