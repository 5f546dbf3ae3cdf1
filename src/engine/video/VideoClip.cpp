#include "engine/video/VideoClip.h"

#include "engine/assets/AssetPack.h"

namespace engine
{
template class AssetKind<VideoClip>;

AssetRef<VideoClip> VideoClip::Load(const AssetFile& file)
{
    return FromBytes(file.label, file.bytes);
}

AssetRef<VideoClip> VideoClip::FromBytes(std::string name, std::string bytes)
{
    auto clip = std::make_shared<VideoClip>();
    clip->name = name;
    clip->label = std::move(name);
    clip->bytes = std::make_shared<const std::string>(std::move(bytes));
    return clip;
}
}
