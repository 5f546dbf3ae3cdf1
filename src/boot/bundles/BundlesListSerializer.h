#pragma once

#include "boot/bundles/AssetBundlesContainer.h"

namespace engine
{
enum class RuntimePlatform;
}

namespace game
{
/// Reads and writes the bundle list in one of its forms.
class BundlesListSerializer
{
public:
    virtual ~BundlesListSerializer() = default;
    /// Throws when the file cannot be written.
    virtual void Serialize(const AssetBundlesContainer& container, const std::filesystem::path& path) const = 0;
    /// Nothing for malformed bytes.
    virtual std::optional<AssetBundlesContainer> Deserialize(std::string_view bytes) const = 0;
    std::optional<AssetBundlesContainer> DeserializeFile(const std::filesystem::path& filePath) const;
};

/// The form that the server, the build and the saved copy use.
class JsonBundlesListSerializer final : public BundlesListSerializer
{
public:
    /// One name on every platform: the file carries the lists of all.
    static constexpr const char* fileName = "BundlesAndroid.json";
    static std::string GetFileName(engine::RuntimePlatform platform);

    void Serialize(const AssetBundlesContainer& container, const std::filesystem::path& path) const override;
    std::optional<AssetBundlesContainer> Deserialize(std::string_view bytes) const override;
};

class XmlBundlesListSerializer final : public BundlesListSerializer
{
public:
    static constexpr const char* fileName = "AssetBundles.xml";

    void Serialize(const AssetBundlesContainer& container, const std::filesystem::path& path) const override;
    std::optional<AssetBundlesContainer> Deserialize(std::string_view bytes) const override;
};

/// The saved copy of old versions: the XML form as a byte array in an [MS-NRBF] stream. It is only read.
class BinaryXmlBundlesListSerializer final : public BundlesListSerializer
{
public:
    static constexpr const char* fileName = XmlBundlesListSerializer::fileName;

    void Serialize(const AssetBundlesContainer& container, const std::filesystem::path& path) const override;
    std::optional<AssetBundlesContainer> Deserialize(std::string_view bytes) const override;
};
}
