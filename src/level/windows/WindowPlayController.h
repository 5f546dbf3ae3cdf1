#pragma once

#include "board/files/LevelTargets.h"
#include "ui/system/WindowController.h"

namespace game
{

enum class ShowBannerResult;

/// Stands before a level: names it, shows its goals, and lets the player choose boosters to take along.
class WindowPlayController : public WindowController
{
public:
    static void Describe(Description<WindowPlayController>& d);
    void OnWake() override;
    void OnUpdate() override;

    using WindowController::Launch;
    void Launch(LevelType type, int number);

    /// The advert button: a video for one of the boosters that are not chosen.
    void FreeBoosterAdvertisement();

protected:
    virtual LevelDataForWindow GetLevelDataForWindow() const;
    void SetHead() override;
    void SetTasks() override;
    Routine AppearWindow() override;
    Routine MainCoroutine() override;
    Routine CloseCoroutineByUser() override;

    LevelType levelType = LevelType::None;
    int level = 0;
    LevelDifficulty levelDifficulty = LevelDifficulty::Normal;

private:
    void SetWindowStyle(LevelDifficulty difficulty);
    void HideAdvertisementButtonIfNeed();
    void OnBoosterVideoEnded(ShowBannerResult result);
    static std::vector<Boosters> boostersFree();

    Ref<Text> title;
    Ref<Image> background;
    Ref<Button> buttonAdvertisement;
    AssetRef<Sprite> hardBackground;
    /// Where the close button stands on a hard level.
    Vec2 closeButtonPosition{-94.0f, -143.0f};
    bool isEntering = false;
};

/// The play window of the level that was just lost: it restarts the level in place, or leaves it for the map.
class WindowRetryController final : public WindowPlayController
{
public:
    void Launch() override;

private:
    Routine MainCoroutine() override;
    Routine CloseCoroutineByUser() override;
};

}
