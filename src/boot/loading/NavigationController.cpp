/*
 * Holds what must outlive a single scene: the target to open, the last level, the loading progress
 * and the shape of the screen. These are static fields, so a value stays until something
 * overwrites or resets it. How the match was left goes through GameState instead, and the music
 * and sound switches go through both GameState and SoundManager.
 */
#include "boot/loading/NavigationController.h"

#include "boot/screens/MainLoadingScreen.h"
#include "boot/start/GameBuildConfig.h"
#include "core/frame/GameController.h"
#include "engine/render/Screen.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"

namespace game
{
namespace
{
constexpr const char* matchQuitVariable = "StatusAfterMatchQuit";

/// A change of scene has ended once the new scene is active.
const bool endsSceneChanges =
    (GameController::SetSceneChangeAction([] { NavigationController::isInSceneChanging = false; }), true);
}

// The loading progress, the last difficulty and the flags keep their values here.
void NavigationController::Reset()
{
    ResetTargetLinks();
    ResetLevelStatus();
    gemSet = 1;
    lastLevelType = LevelType::Narrative;
    lastLevel = 0;
}

void NavigationController::ResetTargetLinks()
{
    // With both strings empty, RouteSceneController falls through to its last branch and passes on
    // None and -1.
    targetLevel = -1;
    targetLevelType = LevelType::None;
    targetSceneName.clear();
    targetLevelPath.clear();
}

void NavigationController::ResetLevelStatus()
{
    SetStatusAfterMatchQuit(MatchQuit::None);
    countLevelRepeats = 0;
}

MatchQuit NavigationController::StatusAfterMatchQuit()
{
    return static_cast<MatchQuit>(GameState::GetIntGlobalVariable(matchQuitVariable, static_cast<int>(MatchQuit::None)));
}

void NavigationController::SetStatusAfterMatchQuit(MatchQuit value)
{
    GameState::SetIntGlobalVariable(matchQuitVariable, static_cast<int>(value));
}

void NavigationController::SetLoadingProgress(int progress, MainLoadingScreen* loader, bool CanDicreased)
{
    // Progress only climbs unless a drop is allowed: at 60, a report of 40 or 60 is ignored, while
    // CanDicreased lets 40 through.
    if (progress <= loadingProgress && !CanDicreased)
        return;
    loadingProgress = progress;
    // mainLoading() reads the value just stored, so a report of 100 is kept but not passed to the
    // loader.
    if (loader && mainLoading())
        loader->SetProgress(static_cast<float>(progress));
}

std::string NavigationController::targetLevelName()
{
    return GetLevelNameByPath(targetLevelPath);
}

std::string NavigationController::GetLevelNameByPath(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    const std::string fileName = separator == std::string::npos ? path : path.substr(separator + 1);
    // Only the last dot counts: "Levels/a.b.json" gives "a.b". Without a dot, rfind returns npos
    // and substr keeps the whole name.
    return fileName.substr(0, fileName.rfind('.'));
}

float NavigationController::GetScreenProportion()
{
    // Unlike a phone's screen, a window changes its shape.
    static const Subscription forgetOnResize = Screen::OnResized().Subscribe([] { screenProportion = 0.0f; });
    // Zero means not measured yet. The larger of a ratio and its inverse is at least 1, so
    // 1920x1080 and 1080x1920 both give about 1.78.
    if (screenProportion == 0.0f)
        screenProportion = std::max(Screen::aspect(), 1.0f / Screen::aspect());
    return screenProportion;
}

bool NavigationController::onlyMatchBuild()
{
    return isOnlyMatch || GameBuildConfig::instance()->LevelDesignerBuild;
}

bool NavigationController::localBundles()
{
    return isLocalBundles || GameBuildConfig::instance()->LevelDesignerBuild || GameBuildConfig::instance()->SoundManagerBuild;
}

bool NavigationController::music()
{
    return SoundManager::instance()->musicEnabled();
}

bool NavigationController::sound()
{
    return SoundManager::instance()->soundEnabled();
}

void NavigationController::SetMusic(bool enabled)
{
    // The stored variable and the running SoundManager both have to change, as music() asks only
    // the latter.
    GameState::SetGlobalVariable("Music", enabled);
    GameState::SaveAsync();
    SoundManager::instance()->SetMusic(enabled);
}

void NavigationController::SetSound(bool enabled)
{
    GameState::SetGlobalVariable("Sound", enabled);
    GameState::SaveAsync();
    SoundManager::instance()->SetSound(enabled);
}
}
