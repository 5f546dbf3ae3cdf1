/*
 * Reads whole files and replaces them by way of a draft in the same folder that is renamed over
 * the target. A synced write goes in a fixed order: the draft's bytes reach the disk, the draft
 * takes the target's name, then the folder is synced. WriteAtomically does this for one file and
 * WriteAllAtomically for a group. On failure both remove their drafts and throw with the system's
 * error.
 */
#include "engine/platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <fmt/format.h>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace engine
{
namespace
{
using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool WriteWhole(const std::filesystem::path& file, std::string_view bytes, bool sync)
{
    OpenFile stream(std::fopen(file.c_str(), "wbe"), &std::fclose);
    // The flush must come before fsync, which sees only what has left the stream's buffer. The
    // stream is released and closed by hand because the deleter would drop an error reported at
    // closing. Empty content skips fwrite, which would return 0 and look like a failure.
    return stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
           std::fflush(stream.get()) == 0 && (!sync || fsync(fileno(stream.get())) == 0) && std::fclose(stream.release()) == 0;
}

void SyncFolder(const std::filesystem::path& folder)
{
    // A renaming is recorded in the folder, so the folder needs a sync of its own. A failure here
    // is ignored, as the file has already been replaced.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}
}

std::optional<std::string> Files::Read(const std::filesystem::path& file)
{
    const OpenFile stream(std::fopen(file.c_str(), "rbe"), &std::fclose);
    if (!stream)
        return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, stream.get()))
        bytes.append(block, count);
    // A count of 0 ends the loop both at the end of the file and on an error; this check tells
    // them apart, so a partial read is not returned.
    if (std::ferror(stream.get()))
        return std::nullopt;
    return bytes;
}

void Files::WriteAtomically(const std::filesystem::path& file, std::string_view bytes, Durability durability)
{
    static std::atomic<unsigned> serial;
    // Made absolute first, because a bare file name has no parent folder to create or sync.
    const auto folder = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folder);
    const bool sync = durability == Durability::Synced;
    // The player's files have one draft each, which replaces what a crash left. Caches are shared between processes.
    const auto draft = folder / (sync ? file.filename().string() + ".tmp" : fmt::format(".{}-{}.tmp", getpid(), serial++));
    if (!WriteWhole(draft, bytes, sync) || std::rename(draft.c_str(), file.c_str()) != 0)
    {
        // Saved before the removal, which may overwrite errno.
        const int cause = errno;
        std::remove(draft.c_str());
        throw std::system_error(cause, std::generic_category(), "Cannot write " + file.string());
    }
    if (sync)
        SyncFolder(folder);
}

void Files::WriteAllAtomically(const std::vector<Replacement>& files)
{
    std::vector<std::filesystem::path> drafts;
    // Expects errno to hold the cause. Drafts already renamed are gone under their old names, so
    // removing them again does nothing.
    const auto fail = [&drafts](const std::filesystem::path& file) {
        const int cause = errno;
        for (const auto& draft : drafts)
            std::remove(draft.c_str());
        throw std::system_error(cause, std::generic_category(), "Cannot write " + file.string());
    };

    for (const auto& [file, bytes, holder] : files)
    {
        const auto folder = std::filesystem::absolute(file).parent_path();
        std::error_code missing;
        std::filesystem::create_directories(folder, missing);
        drafts.push_back(folder / (file.filename().string() + ".tmp"));
        // A leftover draft must go first. A link cannot take an existing name, and a leftover may
        // itself be a second name of a holder, whose content would then be overwritten through it.
        std::remove(drafts.back().c_str());
        // A second name for the holder's content; where the file system has none, the bytes are written after all.
        const bool lent = !holder.empty() && link(holder.c_str(), drafts.back().c_str()) == 0;
        if (missing || !(lent || WriteWhole(drafts.back(), bytes, true)))
        {
            // The folder's error arrives in an error code, while fail reads errno.
            errno = missing ? missing.value() : errno;
            fail(file);
        }
    }

    std::vector<std::filesystem::path> folders;
    for (std::size_t i = 0; i < files.size(); ++i)
    {
        if (std::rename(drafts[i].c_str(), files[i].file.c_str()) != 0)
            fail(files[i].file);
        // Where the file already was a second name of the lent content, the renaming did nothing and left the draft.
        std::remove(drafts[i].c_str());
        const auto folder = drafts[i].parent_path();
        if (std::ranges::find(folders, folder) == folders.end())
            folders.push_back(folder);
    }
    for (const auto& folder : folders)
        SyncFolder(folder);
}

bool Files::IsSafeRelativePath(std::string_view path)
{
    // A percent sign could spell any of the others once the path is part of a URL.
    const auto steers = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':' || c == '%'; };
    // Two dots are refused anywhere, so a plain name like "a..b" is turned down as well.
    return !path.empty() && path != "." && path.front() != '/' && path.find("..") == std::string_view::npos &&
           std::ranges::none_of(path, steers);
}

TemporaryDirectory::TemporaryDirectory()
{
    std::string pattern = std::filesystem::temp_directory_path() / "lumenfold-XXXXXX";
    // mkdtemp replaces the X's in place, so the string holds the real name only after this call.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    folder = pattern;
}

TemporaryDirectory::~TemporaryDirectory()
{
    // Takes the error instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
}
