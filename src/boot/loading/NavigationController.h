/*
 * Declares the static state that one scene leaves for the next, along with the ways a level can
 * end. Callers read and write the public fields directly, while the methods cover resets, derived
 * values and what is kept in GameState or SoundManager. The fields are inline, so this header also
 * defines them, with one copy for the whole program.
 */
#pragma once

#include "board/files/LevelType.h"

#include <memory>
#include <string>

namespace game
{

class DebugLevelSelector;
class MainLoadingScreen;
class TurnsRecord;

/// How the last level was left. The numbers are stored in the save.
enum class MatchQuit
{
    // The getter casts the stored integer straight back, so renumbering would change the meaning
    // of existing saves. None is also the fallback it passes when reading the variable.
    None = 0,
    QuitInstantly = 1,
    QuitAfterLose = 2,
    Lose = 3,
    FirstWin = 4,
    Win = 5,
    EndLives = 6
};

/// What one scene tells the next: where the player is going and where they come from.
class NavigationController
{
public:
    static void Reset();
    static void ResetTargetLinks();
    static void ResetLevelStatus();

    static MatchQuit StatusAfterMatchQuit();
    static void SetStatusAfterMatchQuit(MatchQuit value);

    static void SetLoadingProgress(int progress, MainLoadingScreen* loader, bool CanDicreased = false);
    // True for anything below 100, so it holds from the program's start until a report reaches
    // 100.
    static bool mainLoading() { return loadingProgress < 100; }

    static std::string targetLevelName();
    static std::string GetLevelNameByPath(const std::string& path);
    /// The long side of the screen over the short one.
    static float GetScreenProportion();

    static bool onlyMatchBuild();
    static bool localBundles();
    static bool isMatch3TrainingOn() { return !isReplaying; }
    static bool isLocationTrainingOn() { return true; }

    static bool music();
    static bool sound();
    static void SetMusic(bool enabled);
    static void SetSound(bool enabled);

    static inline int targetLevel = 0;
    static inline LevelType targetLevelType = LevelType::None;
    static inline std::string targetSceneName;
    static inline std::string targetLevelPath;

    static inline LevelType lastLevelType = LevelType::None;
    static inline LevelDifficulty lastDifficulty = LevelDifficulty::Normal;
    static inline int lastLevel = 0;
    static inline int countLevelRepeats = 0;
    static inline int gemSet = 1;

    static inline int loadingProgress = 0;
    static inline bool FromStartScene = false;
    static inline bool isInMatch3 = false;
    // Cleared by the scene change action that NavigationController.cpp registers during static
    // initialisation.
    static inline bool isInSceneChanging = false;

    static inline bool isBarVertical = true;
    static inline bool ignoreBarRatioForOnce = false;
    // Cached by GetScreenProportion; 0 makes the next call measure again.
    static inline float screenProportion = 0.0f;

    static inline bool isTestBuild = false;
    static inline bool isOnlyMatch = false;
    static inline bool isLocalBundles = false;
    static inline bool forceHideInterface = false;
    static inline bool testDisableFlagUpdates = false;
    static inline bool isReplaying = false;
    // A forward declaration is enough for this type, because a shared_ptr takes its deleter when
    // it is given the object.
    static inline std::shared_ptr<TurnsRecord> turnsRecordToReplay;
    static inline std::shared_ptr<DebugLevelSelector> debugLevelSelector;
};

} // namespace game
