/*
 * Reads and writes bundles through libzip. Both ways of opening lead to one constructor, which
 * takes a file or a block of memory as the source and then reads each listed entry once, so a bad
 * checksum surfaces there as a ContentError. Composing goes the other way and builds the zip in a
 * memory buffer.
 */
#include "engine/assets/ZipArchive.h"

#include "engine/base/Fault.h"

#include <fmt/format.h>
#include <stdexcept>
#include <zip.h>

namespace engine
{
namespace
{
using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// To the end and not by the stated size: that is where the checksum is compared, and a damaged size costs nothing.
std::optional<std::string> ReadToEnd(auto* stream, auto read)
{
    std::string bytes;
    char block[1 << 16];
    zip_int64_t count = 0;
    while ((count = read(stream, block, sizeof block)) > 0)
        bytes.append(block, static_cast<std::size_t>(count));
    // A count of zero is the proper end; a negative one is a read or checksum error, and the bytes
    // gathered so far are dropped.
    return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}
}

void ZipArchive::Discard::operator()(zip* archive) const
{
    zip_discard(archive);
}

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const std::filesystem::path& origin)
{
    return std::unique_ptr<ZipArchive>(new ZipArchive(origin, std::nullopt));
}

std::unique_ptr<ZipArchive> ZipArchive::OpenBytes(std::string bytes, const std::string& origin)
{
    return std::unique_ptr<ZipArchive>(new ZipArchive(origin, std::move(bytes)));
}

ZipArchive::ZipArchive(std::string origin, std::optional<std::string> bytes) : origin(std::move(origin)), memory(std::move(bytes))
{
    // The buffer source does not copy the bytes, so they live in a member declared before the
    // archive and thus destroyed after it.
    zip_source_t* source = memory ? zip_source_buffer_create(memory->data(), memory->size(), 0, nullptr)
                                  : zip_source_file_create(this->origin.c_str(), 0, 0, nullptr);
    // No bytes at all would pass for a zip without files.
    if (zip_stat_t status; source && zip_source_stat(source, &status) == 0 && status.size > 0)
        archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!archive)
    {
        // An opened archive owns its source, but after a failed opening the source still belongs
        // to the caller.
        zip_source_free(source);
        throw ContentError(this->origin + ": the bundle is damaged");
    }
    for (const std::string& path : List())
        Read(path);
}

std::vector<std::string> ZipArchive::List() const
{
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index)
        if (const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(index), 0))
            names.emplace_back(name);
    return names;
}

std::string ZipArchive::Read(const std::string& path) const
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(zip_fopen(archive.get(), path.c_str(), 0), &zip_fclose);
    auto bytes = stream ? ReadToEnd(stream.get(), &zip_fread) : std::nullopt;
    if (!bytes)
        throw ContentError(fmt::format("{}: {} is missing or damaged", origin, path));
    return std::move(*bytes);
}

std::string ZipArchive::Compose(const std::map<std::string, std::string>& files)
{
    // The library writes nothing at all for no files; this is the end record of an empty zip.
    if (files.empty())
        return std::string("PK\x05\x06").append(18, '\0');

    const ZipSource target(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    // Closing or discarding the archive gives up one reference to the buffer; this extra one keeps
    // it for reading back below.
    zip_source_keep(target.get());
    zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files)
    {
        // The entry points at the map's bytes without copying them. They are read in zip_close, so
        // the map must stay unchanged until then.
        zip_source_t* content = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, name.c_str(), content, ZIP_FL_ENC_UTF_8));
        // PNG and Ogg data is already compressed, and deflating it again would cost time for
        // almost no gain.
        const bool isCompressed = name.ends_with(".png") || name.ends_with(".ogg");
        constexpr zip_uint32_t usualEffort = 6;
        zip_set_file_compression(archive, index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, isCompressed ? 0 : usualEffort);
    }
    // A failed close leaves the archive open, so it is discarded here, after the exception has
    // copied the message.
    if (zip_close(archive) != 0)
    {
        const std::unique_ptr<zip, Discard> failed(archive);
        throw std::runtime_error(zip_strerror(archive));
    }
    zip_source_open(target.get());
    auto bytes = ReadToEnd(target.get(), &zip_source_read);
    zip_source_close(target.get());
    if (!bytes)
        throw std::runtime_error("the composed archive cannot be read back");
    return std::move(*bytes);
}
}
