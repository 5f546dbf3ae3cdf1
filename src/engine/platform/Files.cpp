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
    return stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
           std::fflush(stream.get()) == 0 && (!sync || fsync(fileno(stream.get())) == 0) && std::fclose(stream.release()) == 0;
}

void SyncFolder(const std::filesystem::path& folder)
{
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
    if (std::ferror(stream.get()))
        return std::nullopt;
    return bytes;
}

void Files::WriteAtomically(const std::filesystem::path& file, std::string_view bytes, Durability durability)
{
    static std::atomic<unsigned> serial;
    const auto folder = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folder);
    const bool sync = durability == Durability::Synced;
    // The player's files have one draft each, which replaces what a crash left. Caches are shared between processes.
    const auto draft = folder / (sync ? file.filename().string() + ".tmp" : fmt::format(".{}-{}.tmp", getpid(), serial++));
    if (!WriteWhole(draft, bytes, sync) || std::rename(draft.c_str(), file.c_str()) != 0)
    {
        const int cause = errno;
        std::remove(draft.c_str());
        throw std::system_error(cause, std::generic_category(), "Cannot write " + file.string());
    }
    if (sync)
        SyncFolder(folder);
}

bool Files::IsSafeRelativePath(std::string_view path)
{
    // A percent sign could spell any of the others once the path is part of a URL.
    const auto steers = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':' || c == '%'; };
    return !path.empty() && path != "." && path.front() != '/' && path.find("..") == std::string_view::npos &&
           std::ranges::none_of(path, steers);
}

TemporaryDirectory::TemporaryDirectory()
{
    std::string pattern = std::filesystem::temp_directory_path() / "lumenfold-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    folder = pattern;
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
}
