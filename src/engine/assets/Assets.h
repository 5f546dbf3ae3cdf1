#pragma once

#include "engine/assets/AssetPack.h"

#include <functional>

/// The open packs. Content names an asset as "<pack>/<name>": "gems/blue", "resources/UI/Sprites/logo".
namespace engine::Assets
{

/// The name of the pack that holds the build's resources folder.
inline constexpr std::string_view resources = "resources";

/// Makes the pack the one of its name.
void Open(std::shared_ptr<AssetPack> pack);
void Close(std::string_view name);
std::vector<std::shared_ptr<AssetPack>> OpenPacks();
/// The open pack of that name, else the build's own copy, else nothing.
std::shared_ptr<AssetPack> Pack(std::string_view name);
/// How the build's own copy of a pack is opened; it answers nothing when the build has none.
void SetShippedSource(std::function<std::shared_ptr<AssetPack>(const std::string& name)> open);
void ReleaseUnused();

/// The pack of an address, or nothing, and the asset's name in it.
std::pair<std::shared_ptr<AssetPack>, std::string_view> Locate(std::string_view address);

template <class T>
Loaded<T> Find(std::string_view address)
{
    const auto [pack, name] = Locate(address);
    return pack ? pack->Load<T>(name) : nullptr;
}

/// The asset that a content file names at this place; a ContentError when there is none.
template <class T>
Loaded<T> Require(std::string_view address, const Data& place)
{
    const auto [pack, name] = Locate(address);
    Loaded<T> asset = pack ? pack->LoadOrThrow<T>(name) : nullptr;
    if (!asset)
        place.Fail("there is no " + ShortClassName(typeid(T)) + " \"" + std::string(address) + "\"");
    return asset;
}

}
