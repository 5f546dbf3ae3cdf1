#pragma once

#include <string>
#include <vector>

namespace game
{

/// Paths as text with "/" between folders, and listings of the file system, sorted by name.
/// Listing a folder that cannot be read throws the file system's error.
class PathManager
{
public:
    using Paths = std::vector<std::string>;

    static std::string Format(const std::string& path);
    static Paths Format(Paths paths);
    /// The last name in the path, whatever separators follow it.
    static std::string GetCurrentFolder(const std::string& pathFolder);
    static std::string GetPrevFolder(std::string folder, int depth);

    /// A folder's own subfolders come before any of theirs. A negative depth has no limit.
    static Paths GetAllSubDirectories(const std::string& root, int depth);
    static Paths GetAllSubDirectories(const Paths& roots, int depth);
    static Paths GetFilesInDirectory(const std::string& directory);
    static Paths GetFilesInDirectory(const std::string& directory, const std::string& extension);
    static Paths GetFilesInDirectories(const Paths& directories);
    static Paths GetFilesInDirectories(const Paths& directories, const std::string& extension);
    /// An empty extension asks for a path without any point.
    static bool CheckFileExtension(const std::string& filePath, const std::string& extension);
};

namespace PathData
{
std::string GetFilenameFromPath(const std::string& path);
}

namespace Functions
{
std::string GetPreviousDirectory(const std::string& path);
std::string GetCurrentNameFolder(const std::string& path);
}

}
