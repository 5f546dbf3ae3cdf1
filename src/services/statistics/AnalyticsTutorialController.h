#pragma once

#include "board/files/LevelType.h"

namespace game
{

/// The numbers are stored in the save.
enum class AnalyticsTutorialState
{
    None = 0,
    Started = 1,
    Disabled = 2
};

/// Tells the analytics how far a new player gets in the first levels: step 2N - 1 is the start of level N, step 2N its win.
class AnalyticsTutorialController
{
public:
    static AnalyticsTutorialState tutorialState();
    static int lastTutorialStep();

    static void OnLocationStart();
    static void OnLevelStart(LevelType levelType, int levelNumber);
    static void OnLevelWin(LevelType levelType, int levelNumber);
    static void OnSaveImport();

private:
    static bool IsRunning() { return enabled && tutorialState() == AnalyticsTutorialState::Started; }
    static void SetState(AnalyticsTutorialState state);
    static void StartTutorialIfNeed();
    static void FinishTutorial();
    static void SkipTutorial();
    static void SendTutorialStepIfNeed(int step);

    static inline bool enabled = false;
};

}
