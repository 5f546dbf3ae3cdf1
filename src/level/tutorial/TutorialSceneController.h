#pragma once

#include "level/scene/SceneController.h"
#include "level/tutorial/Remark.h"

namespace game
{
class TutorialHighlightController;
class TutorialHintController;

/// A level that leads the player through its first moves, in the steps that its file's markers describe.
class TutorialSceneController final : public SceneController
{
public:
    using Hints = std::map<int, std::shared_ptr<Remark>>;

    /// Takes a board's remarks, by step tag. Of two boards' remarks for one step, the first stays.
    void AddHints(const Hints& tutorialHints) { hints.insert(tutorialHints.begin(), tutorialHints.end()); }
    void SetHints(Hints tutorialHints) { hints = std::move(tutorialHints); }
    void AddTagBarToArray(int tag) { tagsForBar.push_back(tag); }
    void AddTagLimitToArray(int tag) { tagsForLimit.push_back(tag); }
    void AddTagMortarToArray(int tag) { tagsForMortar.push_back(tag); }

    /// The running step lights this cell.
    bool IsThereMarkerWithCoordintaes(int column, int row) const;
    /// The lesson forbids a double tap on this cell.
    bool IsThatCoordsNotDoubleClicked(int column, int row) const;
    Ref<TutorialHighlightController> GetChangeableMarkerWithCoordinates(int column, int row) const;
    /// The running step lights the mortar's button. A strike in any other step could take away the move that it asks for.
    bool IsMortarStep() const;

    Routine StartActions() override;
    void UpdateByObservable(int key, float deltaTime) override;
    bool CheckMoves() override;
    Gems GetGemListForBoosterApplying() override;

    /// The running step waits for the player.
    bool isCanTakeMove = false;

private:
    using Markers = std::vector<Ref<TutorialHighlightController>>;

    // Markers and the backlight: TutorialSceneControllerMarkers.cpp.

    void InitMarkers();
    static void ConnectingToCell(const Ref<TutorialHighlightController>& marker);
    void AddHudMarkers(const std::vector<int>& tags, const std::string& templateName,
                       void (TutorialHighlightController::*locate)());
    void InitBacklight();
    /// Activates the step's markers, and joins those that are neighbours.
    void ActivateMarkers();
    /// Keeps a bubble over the board from leaving a strip of a row showing under it.
    void FitHintToRows();
    /// The squares of the board's cells in the world.
    std::vector<Rect> CellBounds() const;
    /// The highest a bubble of that outline over the board may reach: the screen's top, or the foot of a panel across it.
    float HintCeiling(const Rect& outline) const;
    /// A lesson that opens on a bubble over the board lowers the board, where the screen has room below it, until that
    /// bubble stands above its top row instead of hiding it; before the board shows.
    void MakeRoomAboveBoard();
    void CreateAdditionalHighlight(const TutorialHighlightController& first, const TutorialHighlightController& second);
    void RemovePassedData();
    Routine ShowingBacklighting(float time, bool isOpen);

    // A step: TutorialSceneController.cpp.

    Routine StartActivity();
    Remark GetRemarkByTagOrCreate(int tag) const;
    Routine Show(bool enable, Remark::ActionType remarkActionType);
    /// Blocks every gem that the step doesn't let the player move, and answers those.
    Gems BlockGems();
    Routine ShowMoveTraining();
    Routine HintOf(const TutorialHighlightController& marker, const Ref<GemController>& gem) const;
    void FinishTutorial();

    Routine WaitActivity(Remark::ActionType type);
    Routine WaitForClick();
    Routine WaitForMatch();
    Routine WaitForMortarClick();
    Routine WaitForMortarHit();
    Routine WaitForPlayer(std::function<bool()> hasActed);
    bool ConditionToStopWaiting() const;

    int currentTag = 0;
    /// A step is running.
    bool isActivity = false;
    /// Those of the steps that are not yet passed, in their order.
    Markers markers;
    Markers currentMarkers;
    /// The strips between the running step's neighbouring markers.
    std::vector<Ref<SceneObject>> additionalMarkers;
    Ref<SpriteRenderer> backlight;
    Hints hints;
    /// The steps that light these parts of the HUD.
    std::vector<int> tagsForMortar;
    std::vector<int> tagsForBar;
    std::vector<int> tagsForLimit;
    Ref<TutorialHintController> hintController;
};
}
