#pragma once

#include "core/Game.h"

#include <filesystem>

namespace game
{

struct DebugLevelInfo;
class LevelLabelInDirectory;
class PickerLabel;

/// The list of a picker's tab: a row to go back up, the folder's subfolders, and its files by their numbers.
class SelectLevelDirectory : public Component
{
public:
    void Init(const Ref<Text>& headerLabel, const Ref<RectTransform>& labelsParent);
    void OnDestroy() override { ClearLabels(); }

protected:
    using Paths = std::vector<std::string>;

    /// A line of "Pathes.dat" in the build's data folder, where a tester names folders of their own.
    static std::string ExternalFolder(std::size_t line);

    virtual std::string parentDirectory() const = 0;
    virtual std::string currentFileExtension() const { return ".tmx"; }
    virtual std::string GetLabelPrefab() const { return "LevelLabel"; }
    virtual Paths GetDirectories() const;
    virtual Paths GetFiles() const;
    virtual DebugLevelInfo GetLevelInfo(const std::string& path) const;
    /// Tells the level's scene what to play.
    virtual void SaveToNavigationController(const std::string& path) const;

private:
    /// Shows that folder, which lies so many levels below the root.
    void OpenDirectory(const std::filesystem::path& folder, int enclosure);
    Ref<PickerLabel> AddLabel(const std::string& templateName, const std::string& path, std::function<void()> action);
    void ClearLabels();
    Routine Loading(std::string path, int indexInList);

    Ref<Text> header;
    Ref<RectTransform> content;
    std::filesystem::path currentDirectory;
    std::vector<Ref<SceneObject>> labels;
    bool isLoading = false;
};

class SelectLevelDirectoryInBuild final : public SelectLevelDirectory
{
    std::string parentDirectory() const override;
    Paths GetDirectories() const override { return {}; }
    Paths GetFiles() const override;
    DebugLevelInfo GetLevelInfo(const std::string& path) const override;
};

class SelectLevelDirectoryInternal final : public SelectLevelDirectory
{
    std::string parentDirectory() const override;
};

class SelectLevelDirectoryExternal final : public SelectLevelDirectory
{
    std::string parentDirectory() const override { return ExternalFolder(0); }
};

class SelectReplayDirectory : public SelectLevelDirectory
{
    std::string currentFileExtension() const override { return ".replay"; }
    std::string GetLabelPrefab() const override { return "ReplayLabel"; }
    void SaveToNavigationController(const std::string& path) const override;
};

class SelectReplayDirectoryInternal final : public SelectReplayDirectory
{
    std::string parentDirectory() const override;
};

class SelectReplayDirectoryExternal final : public SelectReplayDirectory
{
public:
    static std::string GetExternalDirectory() { return ExternalFolder(1); }

private:
    std::string parentDirectory() const override { return GetExternalDirectory(); }
};

}
