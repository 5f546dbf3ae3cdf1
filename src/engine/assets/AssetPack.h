#pragma once

#include "engine/assets/Asset.h"
#include "engine/describe/Data.h"
#include "engine/describe/Template.h"

#include <map>
#include <optional>
#include <vector>

namespace engine
{

class Archive;
class AssetPack;

/// What an asset's Load is given.
struct AssetFile
{
    AssetPack& pack;
    std::string path;  ///< Inside the pack.
    std::string label; ///< For error messages: the pack's name and the path.
    std::string bytes;

    Data Json() const { return Data::Parse(bytes, label); }
};

/// What loading a T gives: a Ref for a template's root or one of its components, an AssetRef for any asset.
template <class T>
using Loaded = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, AssetRef<T>>;

/// An open bundle, or the build's resources. It loads each asset once and keeps it.
///
/// An asset is named by its path without the suffix; in a bundle also by its file name alone. Case doesn't matter.
/// A file "<any>.templates.json" (or ".clips.json", and so on) is a table: each of its members is an asset of that name.
class AssetPack
{
public:
    using Loader = AssetRef<Asset> (*)(const AssetFile&);

    static void RegisterKind(const char* suffix, Loader loader);

    AssetPack(std::string name, std::shared_ptr<const Archive> archive);

    const std::string& Name() const { return name; }
    /// For an asset that reads a large file only when it is needed.
    const std::shared_ptr<const Archive>& Files() const { return archive; }

    /// Empty when there is no such asset. A damaged one is logged with its file, and is empty too.
    template <class T>
    Loaded<T> Load(std::string_view assetName)
    {
        return Cast<T>(LoadAsset(SuffixOf<T>(), assetName, OnDamage::Log));
    }

    /// As Load, but a damaged asset throws its ContentError: for assets that load others.
    template <class T>
    Loaded<T> LoadOrThrow(std::string_view assetName)
    {
        return Cast<T>(LoadAsset(SuffixOf<T>(), assetName, OnDamage::Throw));
    }

    /// Every T in the folder and below it, by path.
    template <class T>
    std::vector<Loaded<T>> LoadAll(std::string_view folder = "")
    {
        std::vector<Loaded<T>> assets;
        for (const auto& path : Names(SuffixOf<T>(), folder))
            if (auto asset = Load<T>(path))
                assets.push_back(std::move(asset));
        return assets;
    }

    template <class T>
    static const char* SuffixOf()
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return Template::suffix;
        else
            return T::suffix;
    }

    /// The paths, without the suffix, of the assets of one kind.
    std::vector<std::string> Names(std::string_view suffix, std::string_view folder = "") const;
    /// An asset's file as it stands.
    std::optional<AssetFile> ReadFile(std::string_view suffix, std::string_view assetName);
    /// Loads everything, and gives what is wrong.
    std::vector<std::string> Check();
    /// Forgets the assets that nobody else holds.
    void ReleaseUnused();

private:
    enum class OnDamage
    {
        Log,
        Throw
    };

    struct Entry
    {
        std::string suffix;
        std::string pathName;
        std::string file;
        std::optional<std::string> tableRow;
        AssetRef<Asset> asset;
    };

    template <class T>
    static Loaded<T> Cast(const AssetRef<Asset>& asset)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return asset ? static_cast<const Template&>(*asset).Get<T>() : nullptr;
        else
            return std::dynamic_pointer_cast<T>(asset);
    }

    void IndexFile(const std::string& path);
    void IndexTable(const std::string& path, const std::string& suffix);
    void Add(Entry entry);
    Entry* FindEntry(std::string_view suffix, std::string_view assetName);
    AssetFile FileOf(const Entry& entry);
    AssetRef<Asset> LoadEntry(Entry& entry);
    AssetRef<Asset> LoadAsset(std::string_view suffix, std::string_view assetName, OnDamage onDamage);

    std::string name;
    std::shared_ptr<const Archive> archive;
    std::vector<Entry> entries;
    std::map<std::string, std::size_t> entryByKey;
    std::vector<std::string> indexErrors;
};

/// `template class AssetKind<Sprite>;` in a source file lets packs load that kind.
template <class T>
class AssetKind
{
    static inline const bool registered =
        (AssetPack::RegisterKind(T::suffix, [](const AssetFile& file) -> AssetRef<Asset> { return T::Load(file); }), true);
};

}
