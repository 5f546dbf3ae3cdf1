/*
 * Runs the testers' pickers for levels and replays, from the loading screen to the choice of a
 * tab. OnWake puts up the loading screen and the first texts; Open then waits for the bundles,
 * fills the remembered tab and takes the screen down. SelectTab swaps one list component for
 * another, and the replay picker changes just which component CreateContent adds and leaves out
 * the centering. The remaining buttons load other scenes or delete stored files.
 */
#include "debug/pickers/SelectMenuController.h"

#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/start/GameBuildConfig.h"
#include "core/log/Logger.h"
#include "debug/bot/OutputManager.h"
#include "debug/pickers/Labels.h"
#include "debug/pickers/SelectLevelDirectory.h"
#include "engine/describe/Description.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "ui/widgets/FramedButtonWindow.h"
#include "ui/widgets/Scrolling.h"

namespace game
{
namespace
{

constexpr const char* centerPreference = "shouldCenterToLastLevel";

bool ShouldCenterToLastLevel()
{
    return Preferences::GetInt(centerPreference, 0) == 1;
}

}

void SelectLevelTab::SetActive(bool enable) const
{
    using Type = FramedButtonWindow::TypeButton;
    GetComponent<FramedButtonWindow>()->SetType(enable ? Type::LightBlue : Type::Grey);
}

void SelectMenuController::Describe(Description<SelectMenuController>& d)
{
    d.Field("tabs", &SelectMenuController::tabs);
    d.Field("header", &SelectMenuController::header);
    d.Field("scrollRect", &SelectMenuController::scrollRect);
    d.Field("toggleCenterToLastLevel", &SelectMenuController::toggleCenterToLastLevel);
    d.Field("loader", &SelectMenuController::loader);
    d.Operation("SelectTab", &SelectMenuController::SelectTab);
    d.Operation("LoadMap", &SelectMenuController::LoadMap);
    d.Operation("LoadTittle", &SelectMenuController::LoadTittle);
    d.Operation("LoadReplays", &SelectMenuController::LoadReplays);
    d.Operation("LoadLevels", &SelectMenuController::LoadLevels);
    d.Operation("ClearStatistic", &SelectMenuController::ClearStatistic);
    d.Operation("ClearSaves", &SelectMenuController::ClearSaves);
}

void SelectMenuController::OnWake()
{
    // The bundles are awaited later, in Open, so the texts built into the game serve until then,
    // unless the bundles' own are already in.
    if (!LocaleController::instance().isLoadedFromBundles)
        LocaleController::instance().LoadInBuildLocalization();
    loader->LoadingScreenStart();
    // Without a map to return to, levels lead back here.
    if (!Controllers::locationMap())
        GameBuildConfig::instance()->LevelDesignerBuild = true;
    if (!toggleCenterToLastLevel)
        return;
    // Set before the listener is added, so that showing the preference does not write it back.
    toggleCenterToLastLevel->SetIsOn(ShouldCenterToLastLevel());
    toggleCenterToLastLevel->onValueChanged.Add(this, [](bool isOn) { Preferences::SetInt(centerPreference, isOn); });
}

Routine SelectMenuController::Open()
{
    const auto bundles = AssetBundlesManager::instance();
    co_await bundles->loader->loading();
    // The rows' templates lie in a bundle, so this must be done before a tab is filled.
    co_await bundles->loader->DownloadRequiredBundlesIfNeed();
    LocaleController::instance().LoadBundlesLocalization(Locale::notSet);
    // The remembered index may come from the other picker: with two tabs here, a remembered 2
    // becomes 1. The initial -1 stays -1 and opens none.
    SelectTab(std::min(currentIndex, static_cast<int>(tabs.size()) - 1));
    CenterToLastLevelIfNeed();
    co_await loader->Disloading();
}

void SelectMenuController::SelectTab(int index)
{
    // The old list goes before the new one comes, as both put their rows under the same scroll
    // content and the old one's OnDestroy removes its own. This happens for -1 and wrong indices
    // too, which leave the list empty and the remembered tab unchanged.
    DestroyImmediate(std::exchange(content, nullptr));
    header->text.clear();
    if (index == -1)
        return;
    if (index < 0 || index >= std::ssize(tabs))
        return Logger::LogError("Incorrect Index!");

    currentIndex = index;
    for (const auto& tab : tabs)
        tab->SetActive(tab == tabs[index]);
    content = CreateContent(index);
    // The component is added without arguments, so it has no rows until Init gives it the header
    // and their parent.
    content->Init(header, scrollRect->content);
}

Ref<SelectLevelDirectory> SelectMenuController::CreateContent(int index)
{
    if (index == 0)
        return Owner().AddComponent<SelectLevelDirectoryInBuild>();
    if (index == 1)
        return Owner().AddComponent<SelectLevelDirectoryInternal>();
    // SelectTab has checked the range, so this stands for index 2 and any further tab.
    return Owner().AddComponent<SelectLevelDirectoryExternal>();
}

Ref<SelectLevelDirectory> SelectReplayController::CreateContent(int index)
{
    if (index == 0)
        return Owner().AddComponent<SelectReplayDirectoryInternal>();
    return Owner().AddComponent<SelectReplayDirectoryExternal>();
}

void SelectMenuController::CenterToLastLevelIfNeed()
{
    // A Genie level has no row to scroll to, as the build's tab lists Narrative ones.
    if (!ShouldCenterToLastLevel() || NavigationController::lastLevelType == LevelType::Genie)
        return;
    int level = NavigationController::lastLevel;
    // Without a last level the save's current one serves: a last level of 0 and a saved level 12
    // scroll to 12.
    if (level < 1 && GameState::saveIsLoaded)
        level = PlayingData::instance().currentLevel();
    if (level >= 1)
        ScrollToLevel(level);
}

void SelectMenuController::ScrollToLevel(int levelToScroll)
{
    // Rows carry level numbers in the build's tab alone, so that one is opened first and becomes
    // the remembered tab. A number without a row scrolls nowhere.
    SelectTab(0);
    for (const auto& label : scrollRect->content->Owner().GetComponentsInChildren<LevelLabelInDirectory>())
        if (label->levelNum == levelToScroll)
            ScrollRectFunctions::ScrollTo(scrollRect, label->GetComponent<RectTransform>(),
                                          ScrollRectFunctions::ScrollType::Center);
}

void SelectMenuController::LoadScene(const std::string& name) const
{
    // No level goes along with these scenes: the type is None and the number -1.
    loader->Loading(LevelType::None, -1, name, "", false, true);
}

void SelectMenuController::LoadMap()
{
    LoadScene(SceneNames::map);
}

void SelectMenuController::LoadTittle()
{
    LoadScene(SceneNames::title);
}

void SelectMenuController::LoadReplays()
{
    LoadScene("SelectReplay");
}

void SelectMenuController::LoadLevels()
{
    LoadScene(SceneNames::levelPicker);
}

void SelectMenuController::ClearStatistic()
{
    OutputManager::DeleteStatisticFiles();
}

void SelectMenuController::ClearSaves()
{
    // Deletes the folder with all it holds; one that does not exist is no error. This touches the
    // files, not a save already loaded.
    std::filesystem::remove_all(GameState::GetSavesDirectory());
}

}

template class engine::Registered<game::SelectLevelTab>;
template class engine::Registered<game::SelectMenuController>;
template class engine::Registered<game::SelectReplayController>;
