/*
 * Builds clips from a pack's file or from plain bytes, and hands the bytes to a decoder as a
 * shared `MovieSource`.
 */
#include "engine/video/VideoClip.h"

#include "engine/assets/Archive.h"
#include "engine/assets/AssetPack.h"

#include <exception>

namespace engine
{
template class AssetKind<VideoClip>;

AssetRef<VideoClip> VideoClip::Load(const AssetFile& file)
{
    auto clip = FromBytes(file.label, file.bytes);
    clip->files = file.pack.Files();
    clip->path = file.path;
    return clip;
}

AssetRef<VideoClip> VideoClip::FromBytes(std::string name, std::string bytes)
{
    auto clip = std::make_shared<VideoClip>();
    clip->name = name;
    clip->label = std::move(name);
    clip->kept = std::make_shared<const std::string>(std::move(bytes));
    return clip;
}

MovieSource VideoClip::source() const
{
    std::shared_ptr<const std::string> bytes = kept ? kept : taken.lock();
    if (!bytes && files)
    {
        try
        {
            bytes = std::make_shared<const std::string>(files->Read(path));
        }
        catch (const std::exception&)
        {
            // The decoder tells by the clip's name that there is no movie, and the game goes on.
            bytes = std::make_shared<const std::string>();
        }
    }
    // Only a clip with a pack drops its own reference, since it can read again; from here the
    // returned source owns the bytes, and a second caller shares them while it lives.
    if (files)
    {
        taken = bytes;
        kept = nullptr;
    }
    return {label, bytes, {}, std::nullopt};
}
}
