/*
 * Finds asset packs by name for the rest of the engine. Two maps hold them: packs that were opened
 * explicitly, and the build's own copies, which are opened on first request and then kept. A
 * lookup tries the opened packs first, so one of them hides a shipped pack of the same name until
 * it is closed.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/ZipArchive.h"
#include "engine/base/Console.h"
#include "engine/base/Fault.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine::Assets
{
namespace
{

std::shared_ptr<AssetPack> OpenBuildsCopy(const std::string& name)
{
    if (name == resources)
        return std::make_shared<AssetPack>(name, std::make_shared<FolderArchive>(Application::dataPath() / name));
    const auto file = Application::dataPath() / "bundles" / name;
    // The name is checked before the disk is asked, so a name that climbs out of the bundles
    // folder counts as no pack.
    if (!Files::IsSafeRelativePath(name) || !std::filesystem::is_regular_file(file))
        return nullptr;
    try
    {
        return std::make_shared<AssetPack>(name, ZipArchive::OpenFile(file));
    }
    catch (const ContentError& error)
    {
        Console::Error(error.what());
        return nullptr;
    }
}

struct Packs
{
    std::map<std::string, std::shared_ptr<AssetPack>, std::less<>> open;
    std::map<std::string, std::shared_ptr<AssetPack>, std::less<>> shipped;
    std::function<std::shared_ptr<AssetPack>(const std::string&)> openShipped = OpenBuildsCopy;

    static Packs& Get()
    {
        static auto& packs = *new Packs;
        return packs;
    }
};

}

void Open(std::shared_ptr<AssetPack> pack)
{
    auto& slot = Packs::Get().open[pack->Name()];
    slot = std::move(pack);
}

void Close(std::string_view name)
{
    Packs::Get().open.erase(std::string(name));
}

std::vector<std::shared_ptr<AssetPack>> OpenPacks()
{
    std::vector<std::shared_ptr<AssetPack>> packs;
    for (const auto& entry : Packs::Get().open)
        packs.push_back(entry.second);
    return packs;
}

std::shared_ptr<AssetPack> Pack(std::string_view name)
{
    Packs& packs = Packs::Get();
    if (const auto open = packs.open.find(name); open != packs.open.end())
        return open->second;
    // The entry is made before the source is asked, and stays even when the answer is null, so a
    // missing pack is looked for once.
    const auto [shipped, isNew] = packs.shipped.try_emplace(std::string(name));
    if (isNew)
        shipped->second = packs.openShipped(shipped->first);
    return shipped->second;
}

void SetShippedSource(std::function<std::shared_ptr<AssetPack>(const std::string& name)> open)
{
    Packs::Get().openShipped = std::move(open);
    // Answers of the former source, misses included, are forgotten, so the next lookup asks the
    // new one.
    Packs::Get().shipped.clear();
}

void ReleaseUnused()
{
    for (const auto* group : {&Packs::Get().open, &Packs::Get().shipped})
        for (const auto& [name, pack] : *group)
            if (pack)
                pack->ReleaseUnused();
}

std::pair<std::shared_ptr<AssetPack>, std::string_view> Locate(std::string_view address)
{
    const std::size_t slash = address.find('/');
    if (slash == std::string_view::npos)
        return {nullptr, address};
    // Only the first slash divides: "resources/UI/Sprites/logo" gives the pack "resources" and the
    // name "UI/Sprites/logo".
    return {Pack(address.substr(0, slash)), address.substr(slash + 1)};
}

}
