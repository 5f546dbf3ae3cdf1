#include "engine/video/VideoClip.h"

#include "engine/assets/AssetPack.h"
#include "engine/base/Console.h"
#include "engine/base/Fault.h"

namespace engine
{
template class AssetKind<VideoClip>;

AssetRef<VideoClip> VideoClip::Make(std::string name, std::string bytes)
{
    auto clip = std::make_shared<VideoClip>();
    clip->name = name;
    clip->label = std::move(name);
    clip->bytes = std::make_shared<const std::string>(std::move(bytes));
    clip->header = MovieDecoder({clip->label, clip->bytes, {}}, nullptr, MovieDecoder::OnFullStream::Drop, true).info();
    // A cut file still plays as far as it reaches, and that is its length.
    if (!clip->header.damage.empty())
        Console::Error(clip->header.damage);
    return clip;
}

AssetRef<VideoClip> VideoClip::Load(const AssetFile& file)
{
    try
    {
        return Make(file.label, file.bytes);
    }
    catch (const MovieError& error)
    {
        throw ContentError(error.what());
    }
}

AssetRef<VideoClip> VideoClip::FromBytes(std::string name, std::string bytes)
{
    try
    {
        return Make(std::move(name), std::move(bytes));
    }
    catch (const MovieError& error)
    {
        Console::Error(error.what());
        return nullptr;
    }
}
}
