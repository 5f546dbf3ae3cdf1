#pragma once

#include <memory>
#include <string>

namespace engine
{

struct AssetFile;

/// Something loaded from a bundle or from the resources, and shared by all who use it.
///
/// A kind of asset declares `static constexpr const char* suffix` and `static AssetRef<T> Load(const AssetFile&)`, and makes
/// itself known with `template class AssetKind<T>;` in its source file.
class Asset
{
public:
    virtual ~Asset() = default;

    std::string name;
};

template <class T>
using AssetRef = std::shared_ptr<T>;

/// Any file that no other kind claims: XML, level files, plain text.
class TextAsset final : public Asset
{
public:
    static constexpr const char* suffix = "";
    static AssetRef<TextAsset> Load(const AssetFile& file);

    std::string text;
};

/// The base of settings assets: described classes, whose file names the class under "class" beside the fields.
class SettingsAsset : public Asset
{
public:
    static constexpr const char* suffix = ".settings.json";
    static AssetRef<SettingsAsset> Load(const AssetFile& file);
};

}
