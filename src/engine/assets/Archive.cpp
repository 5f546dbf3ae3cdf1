/*
 * Serves files by relative path, either from a folder on disk or from a map in memory. Both list
 * their paths in the same sorted order and throw a ContentError for a file they can't give.
 */
#include "engine/assets/Archive.h"

#include "engine/base/Fault.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine
{

std::vector<std::string> FolderArchive::List() const
{
    std::vector<std::string> paths;
    std::error_code missing;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing))
        if (entry.is_regular_file())
            paths.push_back(entry.path().lexically_relative(folder).generic_string());
    // Directory order is unspecified, and packs let the first of two equal names win, so sorting
    // keeps that choice stable.
    std::ranges::sort(paths);
    return paths;
}

std::string FolderArchive::Read(const std::string& path) const
{
    const std::ifstream file(folder / path, std::ios::binary);
    if (!file)
        throw ContentError((folder / path).string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> MemoryArchive::List() const
{
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const auto& file : files)
        paths.push_back(file.first);
    return paths;
}

std::string MemoryArchive::Read(const std::string& path) const
{
    const auto file = files.find(path);
    if (file == files.end())
        throw ContentError(path + ": no such file");
    return file->second;
}

}
