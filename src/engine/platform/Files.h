#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
/// Whole files. Bytes travel in std::string.
class Files
{
public:
    enum class Durability
    {
        /// On the disk before the call returns: survives a power cut.
        Synced,
        /// Left to the system, for what can be made again.
        Lazy
    };

    /// Nothing when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    /// Readers find the old content or the new, never a part. Makes missing folders; throws std::system_error on failure.
    static void WriteAtomically(const std::filesystem::path& file, std::string_view bytes,
                                Durability durability = Durability::Synced);
    /// One file of WriteAllAtomically.
    struct Replacement
    {
        std::filesystem::path file;
        std::string bytes;
        /// Empty, or a file of the same folder that holds these bytes on the disk already: it lends its content, which
        /// then costs no writing.
        std::filesystem::path holder = {};
    };

    /// Several files, each named once, each as WriteAtomically would write it with Synced, replaced in the order given. Every
    /// new content is on the disk before the first replacement, and each folder is synced once after the last, so that the
    /// files cost a sync each and their folders one in all. What was replaced before a failure stays; throws
    /// std::system_error.
    static void WriteAllAtomically(const std::vector<Replacement>& files);
    /// Whether a name from outside stays below the folder it is appended to: not empty, absolute, a URL or climbing out.
    static bool IsSafeRelativePath(std::string_view path);
};

/// A fresh folder that is removed, with all it holds, with this object.
class TemporaryDirectory
{
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};
}
