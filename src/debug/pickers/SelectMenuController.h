#pragma once

#include "core/Game.h"

namespace engine
{
class ScrollView;
class Toggle;
}

namespace game
{

class LoadingController;
class SelectLevelDirectory;

/// A tab of a picker: light blue while it is the chosen one.
class SelectLevelTab final : public Component
{
public:
    void SetActive(bool enable) const;
};

/// The testers' level picker: the levels of the build, of the folder beside it and of a folder of their own.
class SelectMenuController : public Component
{
public:
    static void Describe(Description<SelectMenuController>& d);

    void OnWake() override;
    void OnStart() override { StartCoroutine(Open()); }

    /// -1 chooses none.
    void SelectTab(int index);
    void ScrollToLevel(int levelToScroll);

    void LoadMap();
    void LoadTittle();
    void LoadReplays();
    void LoadLevels();
    void ClearStatistic();
    void ClearSaves();

    /// The chosen tab, for as long as the game runs. Both pickers share it.
    static inline int currentIndex = -1;

protected:
    virtual Ref<SelectLevelDirectory> CreateContent(int index);
    virtual void CenterToLastLevelIfNeed();

private:
    Routine Open();
    void LoadScene(const std::string& name) const;

    std::vector<Ref<SelectLevelTab>> tabs;
    Ref<Text> header;
    Ref<ScrollView> scrollRect;
    Ref<Toggle> toggleCenterToLastLevel;
    Ref<LoadingController> loader;
    Ref<SelectLevelDirectory> content;
};

/// The same for replays: those that this game saved, and those of the tester's own folder.
class SelectReplayController final : public SelectMenuController
{
protected:
    Ref<SelectLevelDirectory> CreateContent(int index) override;
    void CenterToLastLevelIfNeed() override {}
};

}
