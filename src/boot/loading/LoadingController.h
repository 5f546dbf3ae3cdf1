#pragma once

#include "board/files/LevelType.h"
#include "core/Game.h"

namespace engine
{
struct SceneLoad;
}

namespace game
{

class LoadingScreen;
class MainLoadingScreen;
struct LoadingControllerDefinition;

/// Takes the game from its scene to the next one behind a loading screen. Every scene carries one.
class LoadingController : public Component
{
public:
    void OnWake() override { CheckTemplate(); }
    void OnDestroy() override;

    // Each chooses the template of the screens to come.
    void SelectMainLoading();
    void SelectSimpleLoading();
    void SelectBundleLoading();
    void SelectSimpleLoadingLocation();
    void SelectSimpleProgressBarLoading();
    void SelectGDPRConfirm();
    void SelectDataDeletedScreen();
    void SelectLoadingSaveRestoring();
    void SelectLoadingSaveUpdating();
    /// The template of the screens to come, to be put back after a screen of another kind.
    const Ref<SceneObject>& screenTemplate() const { return loadingPref; }
    void SetScreenTemplate(Ref<SceneObject> screen) { loadingPref = std::move(screen); }

    /// Shows the loading screen at once, so that a scene that has just loaded stays covered.
    virtual void LoadingScreenStart();
    /// Fades the screen out and destroys it.
    virtual Routine Disloading();
    /// Fades a new screen in.
    virtual Routine LoadingScreenAppear();
    float GetTimeAppear() const;
    /// A new screen: opaque when it continues another, otherwise transparent.
    Ref<LoadingScreen> InstantiateLoadingScreen(bool continiousLoading);
    /// Raises the progress of the main loading, and shows it when the screen has a bar.
    void SetLoadingProgress(int progress) const;

    /// Loads a level by path or by number, or a scene by name. Level -1 and empty texts mean none.
    /// A request that comes while another is being prepared is dropped.
    RoutineHandle Loading(LevelType levelType, int level, const std::string& sceneName, const std::string& levelPath,
                          bool continiousLoading, bool useTransitionScreen);
    static bool loading() { return preparation.IsRunning(); }

    static void ClearMemoryOnLoading(const std::string& locationName);
    static void EnableMapBuffer(bool enabled);

    static inline Ref<LoadingController> currentLoader;
    /// The screen that it made last.
    Ref<LoadingScreen> loadingScreen;

protected:
    virtual Routine LoadingCoroutine(LevelType levelType, int level, std::string sceneName, std::string levelPath,
                                     bool continiousLoading, bool useTransitionScreen);

private:
    void Select(Ref<SceneObject> LoadingControllerDefinition::* screen);
    void CheckTemplate();
    Routine CoverAndSettle(std::string sceneName, bool continiousLoading);

    static void DisableCanvasButtonIfThereIs();
    static void ClearGenerationControllerMemory();
    static std::shared_ptr<SceneLoad> StartAsyncLoading(LevelType levelType, int level, const std::string& sceneName,
                                                        const std::string& levelPath);
    static std::shared_ptr<SceneLoad> GetAsyncLoadingByPath(const std::string& levelPath);
    static std::shared_ptr<SceneLoad> GetAsyncLoadingBySceneName(const std::string& sceneName);
    static std::shared_ptr<SceneLoad> GetAsyncLoadingByLevelNumber(LevelType levelType, int level);

    /// A routine and not a flag, so that a loader that is destroyed half-way cannot lock out every later load.
    static inline RoutineHandle preparation;
    Ref<SceneObject> loadingPref;
};

} // namespace game
