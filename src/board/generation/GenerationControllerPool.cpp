/*
 * Loads templates by kind, hands out copies of them, and parks used objects for reuse. A request
 * for an object comes down to the shortest GetSceneObjectWithInstantiate, which takes a parked
 * object if it may and there is one, and otherwise copies the template that GetSceneObject finds,
 * loading the kind on first use. AddToPool and GetFromPool share poolObjects, which keeps the
 * order of parking, and poolContainer, the scene parent of what is parked. FillInitialPool needs
 * GemStatus and the dictionary filled first, because it reads both to decide what to make ahead.
 */
#include "board/generation/GenerationController.h"
#include "board/generation/PoolObject.h"
#include "board/generation/TemplateCatalogue.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/NavigationController.h"
#include "core/log/Logger.h"
#include "debug/bot/BotDebug.h"
#include "engine/render/Sprite.h"
#include "mechanics/base/MechanicsInfo.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr float pauseAfterPreLoading = 0.1f;

Ref<SceneObject> LoadCatalogued(const std::string& pattern)
{
    const std::string address =
        fmt::format(fmt::runtime(pattern), fmt::arg("bar", NavigationController::isBarVertical ? "Vertical" : "Horizontal"));
    // Only the first slash parts the bundle from the asset, so an asset's name may hold more of
    // them: "a/b/c" gives the bundle "a" and the asset "b/c".
    const std::size_t slash = address.find('/');
    return AssetBundlesManager::instance()->LoadResource<SceneObject>(address.substr(0, slash), address.substr(slash + 1), true);
}
}

void GenerationController::FillDictionaries()
{
    // AddDictionary returns early for a kind that is present, so without this the old templates
    // would stay.
    dictionary.clear();
    const auto catalogue = TemplateCatalogue::Get();
    for (const std::string& kind : catalogue->preloaded)
        AddDictionary(kind);
}

bool GenerationController::AddDictionary(const std::string& kind)
{
    if (dictionary.contains(kind))
        return true;

    const auto catalogue = TemplateCatalogue::Get();
    const auto listed = catalogue->kinds.find(kind);
    // A kind outside the catalogue is offered to the mechanics one by one, and the first that
    // accepts it ends the search.
    if (listed == catalogue->kinds.end())
        return std::ranges::any_of(MechanicsInfo::GetMechanics(),
                                   [&](const auto& mechanic) { return mechanic->AddToGenerationDictionary(kind, dictionary); });

    // The entry exists from here on even if the kind lists no templates, so the kind counts as
    // loaded and is not read again.
    auto& templates = dictionary[kind];
    for (const auto& [key, address] : listed->second)
        templates[key] = LoadCatalogued(address);
    return true;
}

Ref<SceneObject> GenerationController::GetSceneObject(const std::string& kind, const std::string& name)
{
    // A template stored as null counts as missing, so the caller gets either a template or null
    // with an error logged.
    if (AddDictionary(kind))
        if (const auto found = dictionary[kind].find(name); found != dictionary[kind].end() && found->second)
            return found->second;
    Logger::LogError(fmt::format("Can't load {} from {} in game match3-cache!", name, kind));
    return nullptr;
}

Ref<SceneObject> GenerationController::GetSceneObjectWithInstantiate(const std::string& kind, const std::string& name,
                                                                     bool usePool)
{
    if (const auto parked = usePool ? GetFromPool(kind, name) : nullptr)
    {
        parked->SetActive(true);
        return parked;
    }
    const auto source = GetSceneObject(kind, name);
    return source ? Instantiate(source) : nullptr;
}

Ref<SceneObject> GenerationController::GetSceneObjectWithInstantiate(const std::string& kind, const std::string& name,
                                                                     const Ref<SceneObject>& parent, bool usePool)
{
    const auto object = GetSceneObjectWithInstantiate(kind, name, usePool);
    if (object && parent)
    {
        // The offset is read before SetParent and written back after it, so it holds under the new
        // parent whatever SetParent does to the local position.
        const Vec3 offset = object->LocalPosition();
        object->SetParent(parent);
        object->SetLocalPosition(offset);
    }
    return object;
}

Ref<SceneObject> GenerationController::GetSceneObjectWithInstantiate(const std::string& kind, const std::string& name,
                                                                     Vec3 position, bool usePool)
{
    const auto object = GetSceneObjectWithInstantiate(kind, name, usePool);
    if (object)
        object->SetPosition(position);
    return object;
}

Ref<SceneObject> GenerationController::GetSceneObjectWithInstantiate(const std::string& kind, const std::string& name,
                                                                     Vec3 position, Quat rotation, bool usePool)
{
    const auto object = GetSceneObjectWithInstantiate(kind, name, position, usePool);
    if (object)
        object->SetLocalRotation(rotation);
    return object;
}

Ref<SceneObject> GenerationController::GetSceneObjectWithInstantiate(const std::string& kind, const std::string& name,
                                                                     Vec3 position, Quat rotation, const Ref<SceneObject>& parent,
                                                                     bool isLocal, bool usePool)
{
    auto object = GetSceneObjectWithInstantiate(kind, name, position, rotation, usePool);
    if (!object)
        return nullptr;
    object->SetParent(parent);
    // The position was set in the world before the object had this parent, so a local one has to
    // be set again now.
    if (isLocal)
        object->SetLocalPosition(position);
    return object;
}

AssetRef<Sprite> GenerationController::GetSprite(const std::string& name)
{
    static const std::map<std::string, AssetPathPrefab> sprites{
        {"BlueGem", {"gems", "blue"}},  {"GreenGem", {"gems", "green"}}, {"PinkGem", {"gems", "pink"}},
        {"RedGem", {"gems", "red"}},    {"WhiteGem", {"gems", "white"}}, {"YellowGem", {"gems", "yellow"}},
        {"Cell1", {"field", "cell_1"}}, {"Cell2", {"field", "cell_2"}},
    };
    const auto found = sprites.find(name);
    return found == sprites.end()
               ? nullptr
               : AssetBundlesManager::instance()->LoadResource<Sprite>(found->second.bundle, found->second.name, true);
}

void GenerationController::AddToPool(const std::string& kind, const std::string& name, const Ref<SceneObject>& newObject)
{
    if (!newObject)
        return;

    // The bot plays on copies of the level, whose objects must not reach the real level's pool.
    if (BotDebug::isBot)
    {
        newObject->SetActive(false);
        Destroy(newObject);
        return;
    }

    // An object parked twice would be handed out twice.
    auto& parked = poolObjects[kind][name];
    if (std::find(parked.begin(), parked.end(), newObject) == parked.end())
        parked.push_back(newObject);
    if (!poolContainer)
        poolContainer = SceneObject::Create("Pool");
    newObject->SetParent(poolContainer);
    newObject->SetActive(false);
}

Ref<SceneObject> GenerationController::GetFromPool(const std::string& kind, const std::string& name)
{
    auto& parked = poolObjects[kind][name];
    if (parked.empty())
        return nullptr;
    Ref<SceneObject> object = parked.front();
    parked.pop_front();
    // A null entry is dropped and ends the call, and the caller then copies the template.
    if (!object)
        return nullptr;
    // Out of the container, the object is no longer reached by SetActiveWholePool, which walks the
    // container's children.
    object->SetParent(nullptr);
    return object;
}

void GenerationController::SetActiveWholePool(bool enabled)
{
    if (poolContainer)
        for (const auto& object : poolContainer->Children())
            object->SetActive(enabled);
}

void GenerationController::ClearPool(const std::string& kind)
{
    // Each pass erases one name, so the loop ends. The name is copied because the call erases the
    // entry that owns it, and a reference would be left dangling.
    while (!poolObjects[kind].empty())
        ClearPool(kind, std::string(poolObjects[kind].begin()->first));
}

void GenerationController::ClearPool(const std::string& kind, const std::string& name)
{
    for (const auto& object : poolObjects[kind][name])
        Destroy(object);
    poolObjects[kind].erase(name);
}

void GenerationController::FillInitialPool()
{
    const auto catalogue = TemplateCatalogue::Get();
    for (const CountData& colour : GemStatus)
        MakeAhead(Kinds::Gems, colour.name, catalogue->gemsOfEachColour);
    // Asking the dictionary directly loads nothing, whereas MakeAhead would load the kind on first
    // use.
    for (const auto& stock : catalogue->stocks)
        if (dictionary.contains(stock.kind))
            MakeAhead(stock.kind, stock.name, stock.count);
}

void GenerationController::MakeAhead(const std::string& kind, const std::string& name, int count)
{
    for (int made = 0; made < count; ++made)
    {
        // With the pool allowed, the second pass could take back the object that the first had
        // just parked, and a count of 5 would leave one object instead of 5.
        const auto object = GetSceneObjectWithInstantiate(kind, name, false);
        // Further passes would look up the same missing template and log the error again.
        if (!object)
            return;
        if (const auto pooled = object->GetComponent<PoolObject>())
            pooled->AddToPool();
        else
            AddToPool(kind, name, object);
    }
}

Routine GenerationController::PreLoading()
{
    SetActiveWholePool(true);
    co_await NextFrame();
    SetActiveWholePool(false);
    co_await Seconds(pauseAfterPreLoading);
}

void GenerationController::ClearMemory()
{
    dictionary.clear();
    GemStatus.clear();
    DisabledGems.clear();
    poolObjects.clear();
    // The pointer is nulled along with the destruction, so the next AddToPool creates a new
    // container.
    Destroy(std::exchange(poolContainer, nullptr));
}
}
