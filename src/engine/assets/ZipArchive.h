#pragma once

#include "engine/assets/Archive.h"

#include <memory>
#include <optional>

struct zip;

namespace engine
{
/// The files of a bundle. Opening reads it through once, so that damage shows then and not in the middle of a level.
class ZipArchive final : public Archive
{
public:
    /// Both throw a ContentError, naming `origin`, for anything but a whole, sound zip.
    static std::unique_ptr<ZipArchive> OpenFile(const std::filesystem::path& origin);
    static std::unique_ptr<ZipArchive> OpenBytes(std::string bytes, const std::string& origin);
    /// The bytes of a zip that holds these files.
    static std::string Compose(const std::map<std::string, std::string>& files);

    std::vector<std::string> List() const override;
    std::string Read(const std::string& path) const override;

private:
    ZipArchive(std::string origin, std::optional<std::string> bytes);

    struct Discard
    {
        void operator()(zip* archive) const;
    };

    std::string origin;
    std::optional<std::string> memory;
    std::unique_ptr<zip, Discard> archive;
};
}
