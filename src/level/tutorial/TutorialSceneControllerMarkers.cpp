/*
 * Gathers the lesson's highlights, lights those of the running step, and fits the bubble and the
 * board to each other. InitMarkers builds the list sorted by tag, and ActivateMarkers copies one
 * step's share into currentMarkers, which the bubble's placing and the cell queries read.
 * RemovePassedData destroys that share when the step ends, which brings the next tag to the front.
 * Positions and sizes are compared in world units throughout.
 */
#include "level/tutorial/TutorialSceneController.h"

#include "board/boards/BoardsManager.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "boot/loading/Controllers.h"
#include "boot/start/GameConfig.h"
#include "core/tween/CommonOperations.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/tutorial/TutorialHighlightController.h"
#include "level/tutorial/TutorialHintController.h"

namespace game
{

namespace
{

constexpr float backlightAlpha = 0.6f;
/// A strip is this part of a cell thick.
constexpr float stripThickness = 0.2f;
/// The part of the screen's height left between a lifted bubble and the screen's top.
constexpr float topMargin = 0.006f;

/// The board's frame reaches below its lowest cells by about this part of a cell.
constexpr float boardFrameBelow = 0.3f;

/// A cell's square in the world.
Rect BoundsOfCell(const SceneObject& object)
{
    // The object's world scale counts, so the square stays right on a scaled board: a half size of
    // 0.5 at scale 0.8 reaches 0.4 each way from the centre.
    const Vec2 half = Parametres::halfCellSizeUnits * Vec2(object.WorldScale());
    const Vec2 centre = object.Position();
    return Rect::Between(centre - half, centre + half);
}

auto StandsOn(int column, int row)
{
    // The cell is captured by value, so the predicate can outlive this call. It fits anything with
    // coordinates(), markers and gems alike.
    return [cell = Vec2i(column, row)](const auto& object) { return object->coordinates() == cell; };
}

}

void TutorialSceneController::InitMarkers()
{
    // The backlight and the strips are parented to this container as well, so they are sorted
    // within the same group.
    const auto group = currentBoard()->markersContainer()->GetOrAddComponent<SortingGroup>();
    group->sortingLayer = GameConfig::instance()->Match3InterfaceSortingLayer;
    group->sortingOrder = 1;

    for (const auto& board : boardManager->boards)
        for (const auto& object : board->trainingMarkers())
            if (const auto marker = object->GetComponent<TutorialHighlightController>();
                marker && object->Tag() == "TrainingMarker")
            {
                // The marker gets its cell before UpdatePosition is called on it.
                ConnectingToCell(marker);
                marker->UpdatePosition();
                markers.push_back(marker);
            }
    AddHudMarkers(tagsForBar, "HighlightCollectbarTrainer", &TutorialHighlightController::LocateBar);
    AddHudMarkers(tagsForMortar, "HighlightMortarTrainer", &TutorialHighlightController::LocateMortar);
    AddHudMarkers(tagsForLimit, "HighlightLimitationTrainer", &TutorialHighlightController::LocateLimit);

    // StartActivity relies on this order when it takes the front marker's tag. Being stable, the
    // sort keeps markers of one tag in the order they were added, those from the boards before
    // those of the HUD.
    std::ranges::stable_sort(markers, {}, [](const auto& marker) { return marker->serialTag; });
    // They stay hidden until ActivateMarkers reaches their step.
    for (const auto& marker : markers)
        marker->Owner().SetActive(false);
}

void TutorialSceneController::ConnectingToCell(const Ref<TutorialHighlightController>& marker)
{
    const auto board = marker->GetBoard();
    const Vec2 position = marker->Owner().Position();
    // The cell is found by its place in the world, less than one unit away with depth ignored.
    // With no cell that near, the marker's coordinates are left alone.
    for (const auto& object : board->cells())
        if (const auto cell = object->GetComponent<CellController>();
            cell && glm::distance(position, Vec2(object->Position())) < 1.0f)
            marker->SetCoordinates(cell->coordinates(), board);
}

void TutorialSceneController::AddHudMarkers(const std::vector<int>& tags, const std::string& templateName,
                                            void (TutorialHighlightController::*locate)())
{
    // Makes one marker for each tag in the list; `locate` is the method that places this kind on
    // its part of the HUD. If the template isn't found, nothing is added.
    for (const int tag : tags)
        if (const auto source = generationController->GetSceneObject(TutorialHintController::templatesKind, templateName))
        {
            const auto marker = Instantiate(source)->GetComponent<TutorialHighlightController>();
            marker->serialTag = tag;
            ((*marker).*locate)();
            markers.push_back(marker);
        }
}

void TutorialSceneController::InitBacklight()
{
    const auto source = generationController->GetSceneObject(TutorialHintController::templatesKind, "TrainingBacklight");
    // Without a template `backlight` stays null, and ShowingBacklighting then ends at once.
    if (!source)
        return;
    backlight = Instantiate(source)->GetComponent<SpriteRenderer>();
    backlight->Owner().SetParent(currentBoard()->markersContainer());
    backlight->SetEnabled(false);
}

Routine TutorialSceneController::ShowingBacklighting(float time, bool isOpen)
{
    if (!backlight)
        co_return;
    // Enabled before either fade, so that the change can be seen. Opening goes from 0 to 0.6 and
    // closing goes back, after which the sprite is switched off.
    backlight->SetEnabled(true);
    co_await CommonOperations::ChangeAlpha(backlight, isOpen ? 0.0f : backlightAlpha, isOpen ? backlightAlpha : 0.0f, time);
    backlight->SetEnabled(isOpen);
}

void TutorialSceneController::ActivateMarkers()
{
    // Holds the step's cell markers met so far. Each new one is compared with the earlier ones
    // only, so a pair of neighbours gets a single strip.
    Markers joinable;
    for (const auto& marker : markers)
    {
        if (marker->serialTag != currentTag)
            continue;
        marker->Owner().SetActive(true);
        currentMarkers.push_back(marker);
        // Markers with a negative column stand on no cell, so they have no neighbours to join.
        if (marker->isIndependent || marker->column < 0)
            continue;
        // A distance of 1 along rows and columns means a shared side: (2, 3) and (2, 4) are
        // joined, while the diagonal pair (2, 3) and (3, 4) gives 2 and is not.
        for (const auto& other : joinable)
            if (std::abs(marker->column - other->column) + std::abs(marker->row - other->row) == 1)
                CreateAdditionalHighlight(*marker, *other);
        joinable.push_back(marker);
    }
}

std::vector<Rect> TutorialSceneController::CellBounds() const
{
    std::vector<Rect> cells;
    // Gaps and empty cells are left out, so they neither count as rows to clear nor stretch the
    // board's bounds.
    for (const auto& cell : currentBoard()->AllCells())
        if (cell && !cell->isEmpty)
            cells.push_back(BoundsOfCell(cell->Owner()));
    return cells;
}

float TutorialSceneController::HintCeiling(const Rect& outline) const
{
    // Up to the top of the screen, or of a panel across it.
    float ceiling = Controllers::mainCamera->ViewportToWorldPoint({0.5f, 1.0f - topMargin, 0.0f}).y;
    // The interface is checked for null because a missing panel only means that the screen's top
    // is the limit.
    if (const auto panel = UIface ? UIface->bar() : nullptr)
    {
        const Rect across = panel->Owner().GetComponent<RectTransform>()->WorldBounds();
        // The panel lowers the ceiling only where it overlaps the bubble sideways; its lower edge
        // then counts if it is below the screen's limit.
        if (across.x < outline.Max().x && outline.x < across.Max().x)
            ceiling = std::min(ceiling, across.y);
    }
    return ceiling;
}

void TutorialSceneController::MakeRoomAboveBoard()
{
    // Lowering is meant for a single board that doesn't scroll; otherwise the bubble alone adapts,
    // in FitHintToRows.
    if (markers.empty() || !hintController || !Controllers::mainCamera || boardManager->boards.size() != 1 ||
        boardManager->scrolling())
        return;
    const Remark first = GetRemarkByTagOrCreate(markers.front()->serialTag);
    if (first.position != Remark::Position::up)
        return;
    const std::vector<Rect> cells = CellBounds();
    if (cells.empty())
        return;
    // The bubble must hold its text and place before it is measured, as the outline depends on
    // them.
    hintController->SetDataToHint(first, true);
    const Rect outline = hintController->Outline();
    const float top = std::ranges::max(cells, {}, [](const Rect& cell) { return cell.Max().y; }).Max().y;
    const float bottom = std::ranges::min(cells, {}, &Rect::y).y;
    // What the bubble's height lacks in the gap above the top row. With a height of 3, a ceiling
    // at 6 and a top row ending at 4, the gap is 2 and the board must sink by 1.
    const float wanted = outline.height - (HintCeiling(outline) - top);
    const float floor =
        Controllers::mainCamera->ViewportToWorldPoint({0.5f, 0.0f, 0.0f}).y + boardFrameBelow * Parametres::cellSizeUnits.y;
    // Short of room for the whole of it the board keeps its place, and the bubble fits itself to the rows.
    if (wanted > 0.0f && wanted <= bottom - floor)
        boardManager->Lower(wanted);
}

void TutorialSceneController::FitHintToRows()
{
    std::vector<Rect> lit;
    // Highlights of the HUD have a negative column and cover no cell, so the bubble needn't keep
    // clear of them here.
    for (const auto& marker : currentMarkers)
        if (marker->column >= 0)
            lit.push_back(BoundsOfCell(marker->Owner()));
    // Up to the top of the screen, or of a panel across it; failing that, down onto the edge below the row it cuts.
    const std::vector<Rect> cells = CellBounds();
    // Rising is tried first; when it fails it leaves the bubble where it was, so EndOnRowEdge
    // starts from the original place.
    if (!hintController->RiseAboveRows(cells, lit, HintCeiling(hintController->Outline())))
        hintController->EndOnRowEdge(cells, lit);
}

void TutorialSceneController::CreateAdditionalHighlight(const TutorialHighlightController& first,
                                                        const TutorialHighlightController& second)
{
    const auto source = generationController->GetSceneObject(TutorialHintController::templatesKind, "HighlightLine");
    if (!source)
        return;
    const auto strip = Instantiate(source, currentBoard()->markersContainer());
    // The strip lies midway between the two centres, across their shared side. For neighbours in
    // one row, at x 2 and 3, it stands at 2.5 and is thin sideways; for neighbours in one column
    // it is thin in height.
    strip->SetPosition((first.Owner().Position() + second.Owner().Position()) / 2.0f);
    strip->SetLocalScale(first.row == second.row ? Vec3(stripThickness, 1.0f, 1.0f) : Vec3(1.0f, stripThickness, 1.0f));
    // Kept so that RemovePassedData can destroy the strip together with the step's markers.
    additionalMarkers.push_back(strip);
}

void TutorialSceneController::RemovePassedData()
{
    // The exchange empties the member list before anything is destroyed, so the cell queries no
    // longer find these markers.
    for (const auto& marker : std::exchange(currentMarkers, {}))
    {
        // Removed from the full list too; StartActivity would otherwise find the same tag at its
        // front again.
        std::erase(markers, marker);
        Destroy(marker->OwnerRef());
    }
    for (const auto& strip : std::exchange(additionalMarkers, {}))
        Destroy(strip);
    hints.erase(currentTag);
}

bool TutorialSceneController::IsThereMarkerWithCoordintaes(int column, int row) const
{
    // Only the running step's markers count, so the answer is false between steps.
    return std::ranges::any_of(currentMarkers, StandsOn(column, row));
}

bool TutorialSceneController::IsThatCoordsNotDoubleClicked(int column, int row) const
{
    // Looks through the markers of all the steps still to come, not just the running one, so the
    // ban holds before its step begins. The first marker on the cell, the one with the lowest tag,
    // decides.
    const auto found = std::ranges::find_if(markers, StandsOn(column, row));
    return found != markers.end() && (*found)->isNotDoubleClicked;
}

Ref<TutorialHighlightController> TutorialSceneController::GetChangeableMarkerWithCoordinates(int column, int row) const
{
    // Several markers may share a cell, so both conditions are tested together. Null means that
    // the step doesn't free this cell, and BlockGems then blocks its gem.
    const auto found = std::ranges::find_if(
        currentMarkers, [&](const auto& marker) { return marker->isChangeable && StandsOn(column, row)(marker); });
    return found == currentMarkers.end() ? nullptr : *found;
}

bool TutorialSceneController::IsMortarStep() const
{
    // currentTag keeps its value after a step has ended, so isActivity has to be checked with it.
    return isActivity && std::ranges::count(tagsForMortar, currentTag) > 0;
}

SceneController::Gems TutorialSceneController::GetGemListForBoosterApplying()
{
    Gems gems = GetGemsWithTag("Gem");
    // Gems on cells that this step or a later one marks are withheld from boosters, which might
    // otherwise use up a gem that the lesson still needs. Once the lesson is over the list is
    // empty and all the gems remain.
    for (const auto& marker : markers)
        std::erase_if(gems, StandsOn(marker->column, marker->row));
    return gems;
}

}
