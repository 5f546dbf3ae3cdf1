/*
 * Gets a board without moves going again. CheckAndActivateNoMoves starts NoMoreMoves, which swaps
 * the gems' places at once and then shows it as a flight to the middle and back out, with
 * recolouring in between. SetMoves is a separate way to build a move: it finds a pattern that fits
 * the board and brings three gems of one colour to its cells. Both ways exchange gems through
 * SwapGems and use ChangeColor to break up matches that are already complete.
 */
#include "level/scene/SceneController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "board/turn/MatchLabelController.h"
#include "board/turn/TurnController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/flags/Delays.h"
#include "core/tween/CommonOperations.h"
#include "engine/math/Random.h"
#include "engine/ui/EventSystem.h"
#include "level/status/SceneStatusController.h"
#include "locale/LocaleController.h"
#include "sound/SoundManager.h"

namespace game
{

namespace
{

// With a label on show, the waits after the input lock come to 1.0 + 0.5 + 0.4 + 0.1 + 0.4 + 0.5 =
// 2.9 seconds, as the flight counts twice. Keep the sum below longestInputLockSeconds, or the
// pointer returns in the middle of a shuffle.
constexpr float noMovesLabelSeconds = 1.0f;
constexpr float labelChangeSeconds = 0.5f;
constexpr float shuffleFlightSeconds = 0.4f;
constexpr float gatheredSeconds = 0.1f;
/// In front of the board.
constexpr float gatheringDepth = -1.5f;
/// The pointer comes back after this long, even if the shuffle is stopped half way.
constexpr float longestInputLockSeconds = 5.0f;
/// A gem lands at most this many columns and rows from where it was.
constexpr int shuffleReach = 3;
// Limits the attempts per gem, so a gem that matches in each colour it is given cannot hold the
// loop forever.
constexpr int maxRecolourings = 9;

/// Three cells, relative to a first one, whose gems one swap would line up.
struct MovePattern
{
    /// The line that the swap completes runs this way from the first cell.
    Vec2i axis;
    /// A cell that must not repeat the first cell's colour.
    std::optional<Vec2i> other;
    std::array<Vec2i, 3> cells;
};

// In the first row, gems at 0, 1 and 3 line up once the one at 3 swaps with its neighbour at 2. In
// the fourth, the gem at (1, 1) drops into the gap at (1, 0). The table's order is the order of
// preference.
const MovePattern movePatterns[] = {
    {{1, 0}, Vec2i(-1, 0), {{{0, 0}, {1, 0}, {3, 0}}}},  {{1, 0}, Vec2i(-1, 0), {{{0, 0}, {1, 0}, {2, 1}}}},
    {{1, 0}, Vec2i(-1, 0), {{{0, 0}, {1, 0}, {2, -1}}}}, {{1, 0}, Vec2i(-1, 0), {{{0, 0}, {1, 1}, {2, 0}}}},
    {{1, 0}, std::nullopt, {{{0, 0}, {1, -1}, {2, 0}}}}, {{1, 0}, Vec2i(3, 0), {{{0, 1}, {1, 0}, {2, 0}}}},
    {{0, 1}, Vec2i(0, -1), {{{0, 0}, {0, 1}, {0, 3}}}},  {{0, 1}, Vec2i(0, -1), {{{0, 0}, {0, 1}, {1, 2}}}},
    {{0, 1}, Vec2i(0, -1), {{{0, 0}, {0, 1}, {-1, 2}}}}, {{0, 1}, std::nullopt, {{{0, 0}, {1, 1}, {0, 2}}}},
    {{0, 1}, std::nullopt, {{{0, 0}, {-1, 1}, {0, 2}}}}, {{0, 1}, Vec2i(0, 3), {{{1, 0}, {0, 1}, {0, 2}}}},
    {{0, 1}, Vec2i(0, 3), {{{-1, 0}, {0, 1}, {0, 2}}}},
};

// The three cells of the line and the three of the pattern must all hold a plain, loose gem. For
// origin (2, 3) and the first pattern these are (2, 3), (3, 3), (4, 3) and (5, 3), and the gem at
// (1, 3) must differ in colour from the one at (2, 3). The result is then (2, 3), (3, 3) and (5,
// 3).
std::optional<std::array<Vec2i, 3>> FitMovePattern(const SceneController& level, Vec2i origin)
{
    const auto isSettable = [&](Vec2i offset) { return level.CheckGemsForSetting(origin.x + offset.x, origin.y + offset.y); };
    for (const auto& [axis, other, cells] : movePatterns)
    {
        if (!isSettable({0, 0}) || !isSettable(axis) || !isSettable(axis * 2) || !std::ranges::all_of(cells, isSettable))
            continue;
        if (!other || level.CheckGemsForSettingOnHorizontal(origin, origin + *other, origin + cells[2]))
            return std::array{origin + cells[0], origin + cells[1], origin + cells[2]};
    }
    return std::nullopt;
}

} // namespace

// Acts only when a check has found no moves and the board is at rest, and not in a level that is
// stopped or won.
void SceneController::CheckAndActivateNoMoves()
{
    if (isThereMoves || !status->isStaticArea() || status->isStopped() || status->isSuccess())
        return;
    TestNoMoreMoves();
}

void SceneController::TestNoMoreMoves()
{
    StopHintCoroutines();
    StartCoroutine(NoMoreMoves());
    // Set at once, not when the shuffle ends, so that CheckAndActivateNoMoves does not start a
    // second shuffle while this one runs.
    isCheckedForMoves = true;
    isThereMoves = true;
}

Routine SceneController::NoMoreMoves()
{
    co_await Until([this] { return status->isStaticArea(); });
    status->SetPause(true);
    const std::string language = LocaleController::instance().GetCurrentLocale();
    auto label = GetShuffleLabel("NoMoves_" + language);
    EventSystem::SetEnabled(false);
    // A delayed call apart from this routine, so input comes back even if the routine never
    // reaches its end. In a normal run the pointer is already back, and this changes nothing.
    FunctionsDelay::StartMethodDelay([] { EventSystem::SetEnabled(true); }, longestInputLockSeconds, false);
    co_await Seconds(noMovesLabelSeconds);

    if (label)
        label->PlayDisappearQueuedAndDestroy();
    label = GetShuffleLabel("Mix_" + language);
    co_await Seconds(labelChangeSeconds);

    // The gems get their new coordinates before any flight. The first flight only gathers them,
    // and the second takes each to the place it now owns.
    ShuffleGems();
    turnController->ClearChangeableList();
    SoundManager::instance()->PlayBoardShuffle();
    const Gems gems = GetListOfGemsForShuffle();
    co_await FlyGems(gems, GetPositionToGatheringGems());

    // Done while the gems are gathered. Recolouring comes first because it can take a move away,
    // and only then is it worth asking whether one has to be made.
    ChangeColorsForGemsIfNecessary();
    if (!currentBoard()->CheckMoves())
        currentBoard()->GenerateMove();
    co_await Seconds(gatheredSeconds);
    co_await FlyGems(gems, std::nullopt);

    if (label)
    {
        label->PlayDisappearQueuedAndDestroy();
        co_await Seconds(labelChangeSeconds);
    }
    EventSystem::SetEnabled(true);
    needCheckForCombinations = true;
    // Nothing else would ever stir a board that still has no move. Coming to rest anew gets it the next shuffle.
    if (!currentBoard()->CheckMoves())
        status->SetStaticArea(false);
    status->SetPause(false);
}

// Without a gathering point each gem flies to its own place. The flights start together, and the
// routine ends when all of them have.
Routine SceneController::FlyGems(Gems gems, std::optional<Vec3> gatheringPoint)
{
    std::vector<TrackedCoroutine> flights;
    for (const auto& gem : gems)
        if (gem)
            flights.push_back(
                StartCoroutine(gem->MoveBezierTo(gatheringPoint.value_or(gem->GetPositionForLocation()), shuffleFlightSeconds)));
    co_await CommonOperations::WaitCoroutines(std::move(flights));
}

Ref<MatchLabelController> SceneController::GetShuffleLabel(const std::string& labelName)
{
    const auto prefab =
        AssetBundlesManager::instance()->LoadResource<MatchLabelController>(Bundles::Match3::labels(), labelName, true);
    // A missing label is no obstacle: NoMoreMoves tests for null and shuffles without it.
    if (!prefab)
        return nullptr;
    const auto label = Instantiate(prefab);
    label->Init();
    return label;
}

Vec3 SceneController::GetPositionToGatheringGems() const
{
    return {Vec2(currentBoard()->GetMiddleOfBoard()), gatheringDepth};
}

SceneController::Gems SceneController::GetListOfGemsForShuffle() const
{
    return GemsWhere([](const auto& gem) { return gem->CanBeShuffled(); });
}

// The walk changes the board as it goes. A gem sent to a later place is picked up again when the
// walk gets there, so shuffleReach bounds each single swap.
void SceneController::ShuffleGems()
{
    for (const Vec2i& place : Places())
        if (IsThatCoordinatesSuitableForShuffle(place))
        {
            const Vec2i target = GetNewPositionForShuffle(place);
            SwapGems(place.x, place.y, target.x, target.y);
        }
}

bool SceneController::IsThatCoordinatesSuitableForShuffle(Vec2i coordinates) const
{
    const auto gem = GemAt(coordinates);
    return gem && gem->CanBeShuffled() && CheckIsThatCellSuitable(coordinates.x, coordinates.y);
}

// The cell returned serves as a yes and null as a no. It must be gemmed, taken and not blocked.
Ref<CellController> SceneController::CheckIsThatCellSuitable(int column, int row) const
{
    const auto cell = CellAt({column, row});
    return cell && cell->isGemmed && cell->busy() && !cell->blocked() ? cell : nullptr;
}

Vec2i SceneController::GetNewPositionForShuffle(Vec2i startCoordinates) const
{
    return GetRandomSuitablePositionForShuffle(startCoordinates, GetRectForFindNewPositionForShuffle(startCoordinates));
}

// The square is cut off at the board's edges, and both corners belong to it. On a 9 by 9 board,
// (1, 7) gives columns 0 to 4 and rows 4 to 8.
SceneController::CellRect SceneController::GetRectForFindNewPositionForShuffle(Vec2i coordinates) const
{
    return {glm::max(coordinates - shuffleReach, 0), glm::min(coordinates + shuffleReach, boardSize() - 1)};
}

Vec2i SceneController::GetRandomSuitablePositionForShuffle(Vec2i startCoordinates, const CellRect& rect) const
{
    const auto places = GetListOfSuitableCoordsFromRect(startCoordinates, rect);
    // A gem with nowhere to go gets its own place back, and SwapGems then leaves it alone.
    return places.empty() ? startCoordinates : places[Random::Play().Index(places.size())];
}

Vec2i SceneController::GetFirstSuitablePositionForShuffle(Vec2i startCoordinates, const CellRect& rect) const
{
    const auto places = GetListOfSuitableCoordsFromRect(startCoordinates, rect);
    return places.empty() ? startCoordinates : places.front();
}

std::vector<Vec2i> SceneController::GetListOfSuitableCoordsFromRect(Vec2i exception, const CellRect& rect) const
{
    std::vector<Vec2i> places;
    for (int column = rect.min.x; column <= rect.max.x; ++column)
        for (int row = rect.min.y; row <= rect.max.y; ++row)
            if (const Vec2i place(column, row); place != exception && IsThatCoordinatesSuitableForShuffle(place))
                places.push_back(place);
    return places;
}

// Two different places must each hold a cell and a gem, as neither is checked here.
void SceneController::SwapGems(int column1, int row1, int column2, int row2)
{
    if (column1 == column2 && row1 == row2)
        return;
    const auto cell1 = CellAt({column1, row1});
    const auto cell2 = CellAt({column2, row2});
    // Both gems are read before either is written. After the first SetGem, a lookup at the first
    // place would find the other gem.
    const auto gem1 = GemAt({column1, row1});
    const auto gem2 = GemAt({column2, row2});

    gem1->SetCoordinates(column2, row2);
    gem2->SetCoordinates(column1, row1);
    currentBoard()->SetGem(cell1, gem2, true, true);
    currentBoard()->SetGem(cell2, gem1, true, true);
    CellController::ChangeBusy(cell1, cell2);
}

void SceneController::ChangeColorsForGemsIfNecessary()
{
    for (const auto& gem : GetListOfGemsForShuffle())
        ChangeColor(gem);
}

// Recolours the gem until it is part of no match. Each colour it has had goes on the list given to
// the generator, which covers the colour it started with too.
void SceneController::ChangeColor(const Ref<GemController>& gem)
{
    Colors tried;
    for (int changes = 0; changes < maxRecolourings && IsThereCombination(gem->column, gem->row); ++changes)
    {
        tried.push_back(gem->gemColor);
        // A level that generates no colour has none to give: the gem keeps its own rather than become one of no colour.
        const std::string colour = generationController->GenerateColorAnyAvailable(tried);
        if (colour.empty())
            return;
        currentBoard()->ChangeGem(gem, colour);
    }
}

SceneController::Gems SceneController::SetMoves()
{
    const Gems plain = GetListGemsWithTag("Gem");
    for (const auto& first : plain)
    {
        Gems sameColor;
        std::ranges::copy_if(plain, std::back_inserter(sameColor),
                             [&](const auto& gem) { return gem->gemColor == first->gemColor && !gem->isGripped; });
        // A move needs three gems, so colours with fewer loose ones are passed over.
        if (sameColor.size() < 3)
            continue;
        for (const Vec2i& place : Places())
            if (const auto cells = FitMovePattern(*this, place))
                return ExchangeFoundGems(sameColor, *cells);
        // Whether a pattern fits does not depend on the chosen colour, so when no place fits for
        // this one, trying the next would give the same result.
        break;
    }
    return {};
}

bool SceneController::CheckGemsForSetting(int column, int row) const
{
    const auto gem = GemAt({column, row});
    return gem && gem->Owner().Tag() == "Gem" && !gem->destroyed() && !gem->isGripped;
}

// The main place must hold a gem, which FitMovePattern has tested by then. An empty place at pair1
// counts as a different colour.
bool SceneController::CheckGemsForSettingOnHorizontal(Vec2i main, Vec2i pair1, Vec2i pair2) const
{
    const auto other = GemAt(pair1);
    return (!other || other->gemColor != GemAt(main)->gemColor) && CheckGemsForSetting(pair2.x, pair2.y);
}

// The list needs at least three gems and each place must hold one, which SetMoves ensures. With
// fewer, the search below would run out and give null.
SceneController::Gems SceneController::ExchangeFoundGems(const Gems& list, const std::array<Vec2i, 3>& coords)
{
    Gems picked;
    for (const Vec2i& place : coords)
    {
        // Gems already placed are left out, so a later place cannot pull one away again. A gem
        // that already lies on its place is the nearest to it, and the swap then does nothing.
        const auto gem = FindNearestInList(list, GemAt(place), picked);
        SwapGems(gem->column, gem->row, place.x, place.y);
        picked.push_back(gem);
    }

    // The exchanges may have made ready matches. Each has a gem outside the three, and that one gives way.
    for (const auto& gem : GetListOfGemsForShuffle())
        if (std::ranges::find(picked, gem) == picked.end())
            ChangeColor(gem);
    return picked;
}

// Distance is measured between the objects' positions, not in cells. On a tie the earlier gem in
// the list stays, and null comes back when each one is an exception.
Ref<GemController> SceneController::FindNearestInList(const Gems& list, const Ref<GemController>& current, const Gems& exceptions)
{
    const auto distance = [&](const Ref<GemController>& gem) {
        return glm::length(Vec2(gem->Owner().Position() - current->Owner().Position()));
    };
    Ref<GemController> nearest;
    for (const auto& gem : list)
        if (std::ranges::find(exceptions, gem) == exceptions.end() && (!nearest || distance(gem) < distance(nearest)))
            nearest = gem;
    return nearest;
}

} // namespace game
