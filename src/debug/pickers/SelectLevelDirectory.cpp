/*
 * Builds the scrolling list of one picker tab and starts the level or replay that is pressed.
 * OpenDirectory rebuilds everything for a folder: the rows and, in step with the file rows, the
 * level list shared through NavigationController. Pressing a file runs Loading, which stores the
 * choice there before the level scene loads. The subclasses change where the files come from, how
 * they are read and what is stored.
 */
#include "debug/pickers/SelectLevelDirectory.h"

#include "board/files/LevelConfig.h"
#include "board/files/TileMapLevelLoader.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/resources/LoadManager.h"
#include "core/log/Logger.h"
#include "core/util/StringFunctions.h"
#include "debug/pickers/DebugLevelSelector.h"
#include "debug/pickers/Labels.h"
#include "debug/replay/TurnsRecord.h"
#include "debug/replay/TurnsRecorderController.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game
{
namespace
{

constexpr float rowHeight = 100.0f;

// Reads a stem that is a plain number, as in "12.tmx"; other names count as -1 and so sort to the
// front.
int GetNumberFromPath(const std::string& file)
{
    return StringFunctions::ParseNumber<int>(std::filesystem::path(file).stem().string()).value_or(-1);
}

/// By name. A folder that cannot be read has none.
std::vector<std::string> EntriesOf(const std::filesystem::path& folder, bool wantsFolders)
{
    std::vector<std::string> paths;
    std::error_code unreadable;
    // With an error code given, a folder that cannot be opened yields an empty range instead of an
    // exception. The order of the entries is unspecified, hence the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable))
        if (entry.is_directory(unreadable) == wantsFolders)
            paths.push_back(entry.path());
    std::ranges::sort(paths);
    return paths;
}

}

void SelectLevelDirectory::Init(const Ref<Text>& headerLabel, const Ref<RectTransform>& labelsParent)
{
    header = headerLabel;
    content = labelsParent;
    OpenDirectory(parentDirectory(), 0);
}

void SelectLevelDirectory::OpenDirectory(const std::filesystem::path& folder, int enclosure)
{
    currentDirectory = folder;
    header->text = folder;
    ClearLabels();

    // The depth decides whether a way back is shown: two folders down it is 2, and two steps back
    // reach 0, the root, which has no such row.
    if (enclosure > 0)
        AddLabel("BackLabel", "", [=, this] { OpenDirectory(folder.parent_path(), enclosure - 1); });
    for (const std::string& subfolder : GetDirectories())
        AddLabel("DirectoryLabel", subfolder, [=, this] { OpenDirectory(subfolder, enclosure + 1); });

    // The next and the previous level of a running one then come from this list.
    if (!NavigationController::debugLevelSelector)
        NavigationController::debugLevelSelector = std::make_shared<DebugLevelSelector>();
    auto& levels = NavigationController::debugLevelSelector->allLevelsInTab;
    levels.clear();
    for (const std::string& file : GetFiles())
    {
        // Taken before the push, so it is the place of this file's entry. Folder rows do not
        // count: the first file has index 0 even below three folders.
        const int index = static_cast<int>(levels.size());
        levels.push_back(GetLevelInfo(file));
        const auto label = AddLabel(GetLabelPrefab(), file, [=, this] { StartCoroutine(Loading(file, index)); });
        // Stays -1 outside the build's own tab, since the general GetLevelInfo sets no target
        // level.
        label.As<LevelLabelInDirectory>()->levelNum = levels.back().targetLevel;
    }
    content->SetSizeDelta({content->sizeDelta().x, rowHeight * static_cast<float>(labels.size())});
    content->SetAnchoredPosition({});
}

Ref<PickerLabel> SelectLevelDirectory::AddLabel(const std::string& templateName, const std::string& path,
                                                std::function<void()> action)
{
    const auto source =
        LoadManager::instance()->LoadResource<PickerLabel>(LoadSettings::Bundle(templateName, Bundles::Match3::level_prefabs()));
    const auto label = Instantiate(source, content->OwnerRef());
    // The row is not yet in the list, so the list's size is the number of rows above: the third
    // lies at -200.
    label->Init(path, {0.0f, -rowHeight * static_cast<float>(labels.size())}, std::move(action));
    labels.push_back(label->OwnerRef());
    return label;
}

void SelectLevelDirectory::ClearLabels()
{
    for (const auto& label : std::exchange(labels, {}))
        if (label)
        {
            // Hidden at once, so that the row's disappearance does not hang on when its
            // destruction takes effect.
            label->SetActive(false);
            Destroy(label);
        }
}

SelectLevelDirectory::Paths SelectLevelDirectory::GetDirectories() const
{
    return EntriesOf(currentDirectory, true);
}

SelectLevelDirectory::Paths SelectLevelDirectory::GetFiles() const
{
    Paths files = EntriesOf(currentDirectory, false);
    std::erase_if(files, [this](const std::string& file) { return !file.ends_with(currentFileExtension()); });
    // Puts 2 before 10, which sorting by name would not; equal numbers keep their order by name.
    std::ranges::stable_sort(files, {}, GetNumberFromPath);
    return files;
}

DebugLevelInfo SelectLevelDirectory::GetLevelInfo(const std::string& path) const
{
    // The number in the name serves as the last level; the target level stays -1 and the path
    // tells what to play.
    return {.lastLevel = LevelLabelInDirectory::GetLevelFromPath(path), .targetLevelPath = path};
}

void SelectLevelDirectory::SaveToNavigationController(const std::string& path) const
{
    const DebugLevelInfo level = GetLevelInfo(path);
    NavigationController::targetLevel = level.targetLevel;
    NavigationController::targetLevelType = level.targetLevelType;
    NavigationController::targetLevelPath = level.targetLevelPath;
    NavigationController::lastLevel = level.lastLevel;
    NavigationController::lastLevelType = level.lastLevelType;
}

Routine SelectLevelDirectory::Loading(std::string path, int indexInList)
{
    // A second press while the scene loads would otherwise overwrite the choice already stored.
    if (isLoading)
        co_return;
    SaveToNavigationController(path);
    NavigationController::debugLevelSelector->currentIndex = indexInList;
    isLoading = true;
    co_await Scenes::LoadAsync(SceneNames::level);
}

std::string SelectLevelDirectory::ExternalFolder(std::size_t line)
{
    // A missing file reads as empty text, and a missing line gives an empty folder name, which
    // lists nothing. Trimming drops leftovers such as a carriage return before the line break.
    const auto lines = StringFunctions::Split(Files::Read(Application::dataPath() / "Pathes.dat").value_or(""), '\n');
    return line < lines.size() ? std::string(StringFunctions::Trim(lines[line])) : "";
}

std::string SelectLevelDirectoryInBuild::parentDirectory() const
{
    // Shown in the header; the rows do not come from reading this folder, as GetDirectories and
    // GetFiles are both overridden.
    return TileMapLevelLoader().levelAssetDirectory() + "Narrative/";
}

SelectLevelDirectory::Paths SelectLevelDirectoryInBuild::GetFiles() const
{
    const TileMapLevelLoader loader;
    Paths names;
    // Numbers without an asset in the bundle are left out, and counting up gives the order that
    // the general version gets by sorting.
    for (int level = 1; level <= LevelConfig::instance()->GetMaxLevel(); ++level)
        if (AssetBundlesManager::instance()->LoadResource<TextAsset>(
                loader.levelsBundle(), loader.GetPathToLevelInBundle(LevelType::Narrative, level), false))
            names.push_back(TileMapLevelLoader::GetLevelNameByNumber(level, true));
    return names;
}

DebugLevelInfo SelectLevelDirectoryInBuild::GetLevelInfo(const std::string& path) const
{
    const int level = LevelLabelInDirectory::GetLevelFromPath(path);
    return {level, LevelType::Narrative, level, LevelType::Narrative, ""};
}

std::string SelectLevelDirectoryInternal::parentDirectory() const
{
    return TileMapLevelLoader::levelInternalDirectory();
}

std::string SelectReplayDirectoryInternal::parentDirectory() const
{
    return TurnsRecorderController::ReplayFolder();
}

// Stores the parsed record itself, in place of the level numbers, types and path that the general
// version stores.
void SelectReplayDirectory::SaveToNavigationController(const std::string& path) const
{
    if (const auto text = Files::Read(path))
        NavigationController::turnsRecordToReplay = TurnsRecord::Deserialize(*text);
    else
        Logger::LogError(fmt::format("Файла по пути {} не существует", path));
}

}
