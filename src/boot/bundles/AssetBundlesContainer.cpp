/*
 * Fills, copies, saves and trims the bundle list, walking the platform lists through
 * `bundlesPacks`.
 */
#include "boot/bundles/AssetBundlesContainer.h"

#include "boot/bundles/BundlesListSerializer.h"

namespace game
{
bool AssetBundlesContainer::LoadFromBytes(std::string_view bytes, const BundlesListSerializer* serializer)
{
    const auto read = serializer ? serializer->Deserialize(bytes) : JsonBundlesListSerializer().Deserialize(bytes);
    // Parsing yields a separate container, so a failed read leaves the present lists whole.
    if (read)
        CopyFrom(*read);
    return read.has_value();
}

void AssetBundlesContainer::CopyFrom(const AssetBundlesContainer& container)
{
    // The fields known to the XML form alone keep the target's values.
    baseBundleVersion = container.baseBundleVersion;
    currentBundleVersion = container.currentBundleVersion;
    for (const auto list : bundlesPacks)
        this->*list = container.*list;
}

void AssetBundlesContainer::SaveToFile(const std::filesystem::path& path) const
{
    JsonBundlesListSerializer().Serialize(*this, path);
}

void AssetBundlesContainer::TrimItemsWithCondition(const std::function<bool(const AssetBundleXmlInfo&)>& conditionToDelete)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (!conditionToDelete)
        return;
    for (const auto list : bundlesPacks)
        std::erase_if(this->*list, conditionToDelete);
}
}
