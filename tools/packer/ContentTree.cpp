/*
 * Finds the content files below a root, sorts them into top folders and gives texts and files the
 * stamps and hashes by which changes show. Problems gathers what goes wrong: Check turns an
 * exception into an entry, Add drops repeats, and Reported leaves out entries that only pass on
 * another one's message.
 */
#include "ContentTree.h"

#include "engine/platform/Files.h"

#include <algorithm>
#include <fmt/format.h>
#include <openssl/sha.h>
#include <sys/stat.h>

namespace packer
{
std::string SourceFile::stem() const
{
    const std::string name = path.filename();
    return name.substr(0, name.find('.'));
}

std::string SourceFile::suffix() const
{
    return path.filename().string().substr(stem().size());
}

std::string SourceFile::folder() const
{
    return relative.substr(0, relative.rfind('/') + 1);
}

std::string SourceFile::Read() const
{
    auto bytes = engine::Files::Read(path);
    if (!bytes)
        throw std::runtime_error("cannot be read");
    return std::move(*bytes);
}

std::map<std::string, SourceFolder> ScanContent(const fs::path& root)
{
    // Counts the closing slash too. The search for "/." starts at that slash, so hidden files and
    // folders below the root are skipped, while a dot in the root's own path does no harm.
    const std::size_t rootLength = (root / "").native().size();
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().native().find("/.", rootLength - 1) == std::string::npos)
            paths.push_back(entry.path());
    // Directory iteration has no fixed order; without the sort, the stamps could differ between
    // runs over the same files.
    std::ranges::sort(paths);

    std::map<std::string, SourceFolder> folders;
    for (const std::string& path : paths)
    {
        // With the root "content", "content/ui/a/b.svg" goes into folder "ui" as "a/b.svg".
        const auto slash = path.find('/', rootLength);
        const bool atTop = slash == std::string::npos;
        SourceFolder& folder = folders[atTop ? "" : path.substr(rootLength, slash - rootLength)];
        const SourceFile& file = folder.files.emplace_back(path, path.substr(atTop ? rootLength : slash + 1));
        folder.stamp += file.relative + StampOf(file.path);
    }
    return folders;
}

std::string StampOf(const fs::path& file)
{
    struct stat status = {};
    stat(file.c_str(), &status);
    return fmt::format(":{}:{}.{};", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

std::string HashOf(std::string_view bytes)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    // Half of the 32-byte digest, two digits a byte.
    return fmt::format("{:02x}", fmt::join(digest, digest + SHA256_DIGEST_LENGTH / 2, ""));
}

void Problems::Add(const std::string& place, const std::string& message)
{
    const std::scoped_lock lock(mutex);
    // A file that others load too is told of once.
    if (std::string line = place + ": " + message; std::ranges::find(lines, line) == lines.end())
    {
        lines.push_back(std::move(line));
        messages.push_back(message);
    }
}

std::vector<std::string> Problems::Reported() const
{
    std::vector<std::string> reported;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& message = messages[i];
        // With "no such track" known, "timeline b: no such track" is left out. The size test keeps
        // a message from matching itself and the offset below from going under zero.
        const bool metAgain = std::ranges::any_of(messages, [&](const std::string& other) {
            return other.size() + 2 <= message.size() && message.ends_with(other) &&
                   message.compare(message.size() - other.size() - 2, 2, ": ") == 0;
        });
        if (!metAgain)
            reported.push_back(lines[i]);
    }
    return reported;
}

bool Problems::Check(const std::string& place, const std::function<void()>& work)
{
    try
    {
        // Runs without the lock held, so the work may itself call Add.
        work();
        return true;
    }
    catch (const std::exception& error)
    {
        Add(place, error.what());
        return false;
    }
}
}
