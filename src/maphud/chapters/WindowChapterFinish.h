#pragma once

#include "shop/BonusItem.h"
#include "ui/system/WindowController.h"

#include <vector>

namespace game
{
class Chapter;
class RewardsPanel;

/// The window of a finished chapter: its picture and its rewards, paid once on any close.
class WindowChapterFinish final : public WindowController
{
public:
    static void Describe(Description<WindowChapterFinish>& d);

    using WindowController::Launch;
    void Launch(AssetRef<Chapter> chapter);
    void LoadChapterRewards(const Chapter* chapter);

protected:
    void SetHead() override {}
    void SetTasks() override {}
    Routine MainCoroutine() override;
    Routine DisappearCoroutine(bool isDestroy) override;

private:
    /// Pays the rewards, once, and clears the chapter's mark in the same save.
    void Pay();

    Ref<SceneObject> illustrationMountPoint;
    Ref<RewardsPanel> rewardsPanel;
    /// The words under the picture; the chapter's own when it has a number.
    Ref<Text> caption;
    std::vector<BonusItem> chapterRewards;
    /// The chapter shown; its mark alone is the window's to clear.
    int chapterNumber = -1;
    /// The main button was accepted.
    bool waitingForEndAnimation = false;
};

}
