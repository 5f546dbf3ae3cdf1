#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace packer
{
namespace fs = std::filesystem;

/// File names in a pack, and their bytes.
using Entries = std::map<std::string, std::string>;

/// The pack that becomes a folder of the build and not a bundle.
inline const std::string resourcesPack = "resources";

struct SourceFile
{
    fs::path path;
    /// Below its top folder, with "/" between the parts.
    std::string relative;

    /// The file name up to its first dot.
    std::string stem() const;
    /// The rest of the file name: ".template.json".
    std::string suffix() const;
    /// `relative` without the file name: empty, or ending in "/".
    std::string folder() const;
    std::string Read() const;
};

struct SourceFolder
{
    /// In order of their paths.
    std::vector<SourceFile> files;
    /// Changes when a file comes, goes or is written.
    std::string stamp;
};

/// The content by top folder; files at the very top are under the empty name.
std::map<std::string, SourceFolder> ScanContent(const fs::path& root);

/// A file's size and time of writing, as text.
std::string StampOf(const fs::path& file);
/// 32 hexadecimal digits.
std::string HashOf(std::string_view bytes);

/// Everything that is wrong with the content, so that one run reports it all. Safe to use from several threads.
class Problems
{
public:
    void Add(const std::string& place, const std::string& message);
    /// Runs `work`; what it throws becomes a problem of that place, and the result false.
    bool Check(const std::string& place, const std::function<void()>& work);
    /// "place: message", each once.
    const std::vector<std::string>& all() const { return lines; }
    /// What to tell: each fault once, at its source. A problem whose message ends with another's whole message is that
    /// one's fault met again through a file that loads it (a timeline that plays another, say), and is left out.
    std::vector<std::string> Reported() const;

private:
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> messages;
};
}
