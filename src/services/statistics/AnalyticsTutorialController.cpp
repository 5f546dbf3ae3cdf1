/*
 * Reports a new player's progress through the first levels as numbered steps, each sent once. The
 * state and the last step sent live in the game's global variables, while the enabled flag lasts
 * for the run and is set again on arrival at a location. Level starts and wins send steps until a
 * start beyond the last level, or a save import, ends the funnel.
 */
#include "services/statistics/AnalyticsTutorialController.h"

#include "services/UniversalAnalyticsController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

namespace game
{
namespace
{

// With 10 levels the steps run from 1, the start of level 1, to 20, the win of level 10.
constexpr int lastLevelOfFunnel = 10;
constexpr const char* funnelStateVariable = "tutorialState";
constexpr const char* funnelStepVariable = "tutorialStep";

}

AnalyticsTutorialState AnalyticsTutorialController::tutorialState()
{
    return static_cast<AnalyticsTutorialState>(GameState::GetIntGlobalVariable(funnelStateVariable, 0));
}

int AnalyticsTutorialController::lastTutorialStep()
{
    return GameState::GetIntGlobalVariable(funnelStepVariable);
}

void AnalyticsTutorialController::SetState(AnalyticsTutorialState state)
{
    GameState::SetIntGlobalVariable(funnelStateVariable, static_cast<int>(state));
    enabled = state == AnalyticsTutorialState::Started;
}

// Must run before level events count: enabled is false at launch, even when the save says Started.
// Disabled is kept, so an ended funnel does not start again here.
void AnalyticsTutorialController::OnLocationStart()
{
    if (tutorialState() == AnalyticsTutorialState::None)
        StartTutorialIfNeed();
    else
        enabled = tutorialState() == AnalyticsTutorialState::Started;
}

void AnalyticsTutorialController::OnLevelStart(LevelType levelType, int levelNumber)
{
    if (levelType != LevelType::Narrative || !IsRunning())
        return;
    // Starting level 3 sends step 5 and winning it sends step 6; starting level 11 finishes the
    // funnel.
    if (levelNumber <= lastLevelOfFunnel)
        SendTutorialStepIfNeed(2 * levelNumber - 1);
    else
        FinishTutorial();
    GameState::SaveAsync();
}

void AnalyticsTutorialController::OnLevelWin(LevelType levelType, int levelNumber)
{
    if (levelType == LevelType::Narrative && IsRunning())
        SendTutorialStepIfNeed(2 * levelNumber);
}

void AnalyticsTutorialController::OnSaveImport()
{
    if (IsRunning())
        SkipTutorial();
}

void AnalyticsTutorialController::StartTutorialIfNeed()
{
    // The state stays None here, so the level is checked again at the next location start.
    if (PlayingData::instance().currentLevel() > 1)
        return;
    SetState(AnalyticsTutorialState::Started);
    UniversalAnalyticsController::instance().GameTutorialStart();
}

void AnalyticsTutorialController::FinishTutorial()
{
    SetState(AnalyticsTutorialState::Disabled);
    UniversalAnalyticsController::instance().GameTutorialFinish();
}

void AnalyticsTutorialController::SkipTutorial()
{
    SetState(AnalyticsTutorialState::Disabled);
    UniversalAnalyticsController::instance().GameTutorialSkip();
}

void AnalyticsTutorialController::SendTutorialStepIfNeed(int step)
{
    // Keeps steps rising: after step 6, replaying level 2 gives steps 3 and 4, which are dropped.
    if (step <= lastTutorialStep())
        return;
    UniversalAnalyticsController::instance().GameTutorialStep(step);
    GameState::SetIntGlobalVariable(funnelStepVariable, step);
}

}
