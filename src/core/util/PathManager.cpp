/*
 * Turns paths into text with forward slashes and lists folders as such paths. Listings go through
 * ListFolder, which formats and sorts the entries of one folder; results for several folders are
 * joined in the order of the folders and not sorted again. The extension filter runs last, on the
 * finished list. Nothing is kept between calls, so no call depends on an earlier one.
 */
#include "core/util/PathManager.h"

#include "core/util/StringFunctions.h"

#include <algorithm>
#include <filesystem>

namespace game
{
namespace
{

std::string WithoutTrailingSeparators(const std::string& path)
{
    const std::string formatted = PathManager::Format(path);
    // For a path of separators alone nothing is found, and npos + 1 wraps to 0, which gives an
    // empty text.
    return formatted.substr(0, formatted.find_last_not_of('/') + 1);
}

PathManager::Paths ListFolder(const std::string& folder, bool wantFolders)
{
    PathManager::Paths paths;
    if (!folder.empty())
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_directory() == wantFolders)
                paths.push_back(PathManager::Format(entry.path().string()));
    // The iterator gives entries in an unspecified order, so sorting is what makes the result
    // repeatable.
    std::ranges::sort(paths);
    return paths;
}

PathManager::Paths WithExtension(PathManager::Paths paths, const std::string& extension)
{
    std::erase_if(paths, [&extension](const std::string& path) { return !PathManager::CheckFileExtension(path, extension); });
    return paths;
}

}

std::string PathManager::Format(const std::string& path)
{
    // Pairs go first so that two backslashes in a row become one slash; the other order would
    // leave two.
    return StringFunctions::ReplaceAll(StringFunctions::ReplaceAll(path, "\\\\", "/"), "\\", "/");
}

PathManager::Paths PathManager::Format(Paths paths)
{
    for (std::string& path : paths)
        path = Format(path);
    return paths;
}

std::string PathManager::GetCurrentFolder(const std::string& pathFolder)
{
    return PathData::GetFilenameFromPath(WithoutTrailingSeparators(pathFolder));
}

std::string PathManager::GetPrevFolder(std::string folder, int depth)
{
    for (; depth > 0; --depth)
    {
        folder = WithoutTrailingSeparators(folder);
        // With depth 2, "a/b/c/" becomes "a/b" and then "a". A name without a slash stays whole,
        // because rfind gives npos and substr then takes everything.
        folder = folder.substr(0, folder.rfind('/'));
    }
    return folder;
}

PathManager::Paths PathManager::GetAllSubDirectories(const std::string& root, int depth)
{
    if (depth == 0)
        return {};
    Paths folders = ListFolder(root, true);
    // The clamp holds an unlimited depth at -1 instead of counting further down; that recursion
    // ends where a folder has no subfolders.
    std::ranges::move(GetAllSubDirectories(folders, std::max(depth - 1, -1)), std::back_inserter(folders));
    return folders;
}

PathManager::Paths PathManager::GetAllSubDirectories(const Paths& roots, int depth)
{
    Paths folders;
    for (const std::string& root : roots)
        std::ranges::move(GetAllSubDirectories(root, depth), std::back_inserter(folders));
    return folders;
}

PathManager::Paths PathManager::GetFilesInDirectory(const std::string& directory)
{
    return ListFolder(directory, false);
}

PathManager::Paths PathManager::GetFilesInDirectory(const std::string& directory, const std::string& extension)
{
    return WithExtension(GetFilesInDirectory(directory), extension);
}

PathManager::Paths PathManager::GetFilesInDirectories(const Paths& directories)
{
    Paths files;
    for (const std::string& directory : directories)
        std::ranges::move(GetFilesInDirectory(directory), std::back_inserter(files));
    return files;
}

PathManager::Paths PathManager::GetFilesInDirectories(const Paths& directories, const std::string& extension)
{
    return WithExtension(GetFilesInDirectories(directories), extension);
}

bool PathManager::CheckFileExtension(const std::string& filePath, const std::string& extension)
{
    // The extension is given without its point, and case counts: "png" accepts "a/b.png" but not
    // "a/b.PNG".
    return extension.empty() ? filePath.find('.') == std::string::npos : filePath.ends_with("." + extension);
}

std::string PathData::GetFilenameFromPath(const std::string& path)
{
    // Without a separator npos + 1 wraps to 0 and the whole text is the name; a path that ends in
    // a separator gives an empty one.
    return path.substr(path.find_last_of("/\\") + 1);
}

std::string Functions::GetPreviousDirectory(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? "" : path.substr(0, separator);
}

std::string Functions::GetCurrentNameFolder(const std::string& path)
{
    return PathData::GetFilenameFromPath(path);
}

}
