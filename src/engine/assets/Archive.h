#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine
{

/// A read-only set of files.
class Archive
{
public:
    virtual ~Archive() = default;

    /// The paths of all files, with "/" between folders.
    virtual std::vector<std::string> List() const = 0;
    /// Throws a ContentError when the file is missing or damaged.
    virtual std::string Read(const std::string& path) const = 0;
};

class FolderArchive final : public Archive
{
public:
    explicit FolderArchive(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::vector<std::string> List() const override;
    std::string Read(const std::string& path) const override;

private:
    std::filesystem::path folder;
};

class MemoryArchive final : public Archive
{
public:
    explicit MemoryArchive(std::map<std::string, std::string> files) : files(std::move(files)) {}

    std::vector<std::string> List() const override;
    std::string Read(const std::string& path) const override;

private:
    std::map<std::string, std::string> files;
};

}
