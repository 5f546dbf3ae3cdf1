/*
 * Checks that a cloud save brings back the state it was made from. CloudSaveTests rewinds through
 * the active missions and stores the maps and the serialized save after each in referenceIdles;
 * its second pass imports those texts one by one and compares the resulting maps with the stored
 * ones. CloudSaveV0Tests imports a single sample and checks resource values and the active mission
 * instead. Both hold a CloudSavesHeldBack for the whole run and report mismatches through the log,
 * not through a result.
 */
#include "debug/tests/CloudSaveTests.h"

#include "boot/loading/Controllers.h"
#include "core/frame/Waits.h"
#include "core/log/Logger.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Description.h"
#include "map/LocationMapController.h"
#include "map/areas/MapPartsController.h"
#include "server/CloudSaveManager.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "story/runner/RewindSettings.h"

#include <fmt/format.h>

namespace game::Remote::SavesUploading::Tests
{
namespace
{
constexpr float secondsBetweenThePasses = 2.0f;
}

CloudSaveTestReference::CloudSaveTestReference(LocationsSave locationsSave, std::string saveData, const MissionNode& mission)
    : locationsSave(std::move(locationsSave)), saveData(std::move(saveData)), missionName(mission.name()), missionId(mission.id)
{
}

CloudSaveTestResourceReference::CloudSaveTestResourceReference(std::string name, int requiredValue,
                                                               std::function<int()> valueGetter)
    : name(std::move(name)), requiredValue(requiredValue), valueGetter(std::move(valueGetter))
{
}

// The value read is kept in receivedValue whether it matches or not; logError decides just the
// message. With 400 required and 380 read, the log says "coins: required != received (400 !=
// 380)".
bool CloudSaveTestResourceReference::Validate(bool logError)
{
    receivedValue = valueGetter();
    if (receivedValue == requiredValue)
        return true;
    if (logError)
        Logger::LogError(fmt::format("{}: required != received ({} != {})", name, requiredValue, receivedValue));
    return false;
}

// Sets the flag and keeps its former value in one step. Restoring that value rather than false
// lets holders nest: an inner one finds true and leaves true behind.
CloudSavesHeldBack::CloudSavesHeldBack() : earlier(std::exchange(CloudSaveManager::forceDisabled, true)) {}

CloudSavesHeldBack::~CloudSavesHeldBack()
{
    CloudSaveManager::forceDisabled = earlier;
}

void CloudSaveTests::Describe(Description<CloudSaveTests>& d)
{
    d.Field("limitStagesToTest", &CloudSaveTests::limitStagesToTest);
    d.Field("maxStagesToTest", &CloudSaveTests::maxStagesToTest);
    d.Field("stopAfterFirstError", &CloudSaveTests::stopAfterFirstError);
    d.Field("reverseActiveMissions", &CloudSaveTests::reverseActiveMissions);
}

LocationsSave CloudSaveTests::GetLocationsSaveDictionary()
{
    // The capture comes first because the loop reads the save data, not the objects on the scene.
    PlayerCloudSave::CaptureMaps();
    LocationsSave maps;
    for (const LocationSaveData& map : GameState::saveData().locationsSetSaveData().locationSaveDataList)
    {
        // Assigning an empty map means that a map name met twice keeps its last entry. Objects
        // collapse in the same way: equal names keep the last state, and all unnamed objects share
        // the key "". Both sides of the comparison are built here, so they collapse alike.
        auto& objects = maps[map.name] = {};
        for (const CharacterOrObject& object : map.sceneObjectsList)
        {
            // Most objects of this game show their state by their picture and leave the idle state unset.
            const std::string idle = object.Get(CharacterOrObject::idle);
            objects[object.name.value_or("")] = idle.empty() ? object.Get(CharacterOrObject::textureName) : idle;
        }
    }
    return maps;
}

Routine CloudSaveTests::TestRoutine()
{
    // The results of an earlier run would otherwise be imported and compared again.
    referenceIdles.clear();
    const CloudSavesHeldBack heldBack;
    co_await FillReferenceIdles();
    co_await FreeMemory();
    co_await Seconds(secondsBetweenThePasses);
    co_await ImportAndCompare();
    co_await FreeMemory();
}

Routine CloudSaveTests::FillReferenceIdles()
{
    // Counts rounds of the outer loop, each of which may play several missions, and not single
    // missions.
    int cycles = 0;
    auto settings = std::make_shared<RewindSettings>();
    settings->skip = TypesOfSkip::Instantly;
    settings->behaviour = StagesPlayBehaviour::PlayCurrentStage;
    settings->ignoreCharactersTracks = false;
    settings->increaseMatch3Level = true;
    settings->includeMission = true;
    settings->secondsToWaitAfterRewind = 0.0f;
    MissionList::InitMissions(false);

    while (true)
    {
        const auto& story = Controllers::lua;
        // Ending here keeps the references gathered so far, and the second pass still checks them.
        // The same holds for a refused rewind below.
        if (!story)
            co_return;
        // A map made of the areas that ship with the build has nothing to download or replace.
        if (Controllers::Map && Controllers::Map->GetComponent<MapPartsController>())
        {
            // The coroutine hands its answer back through this shared object, which is read after
            // the await. A true answer is logged as an error, yet the round goes on.
            auto downloadStarted = std::make_shared<CoroutineResult<bool>>();
            co_await story->DownloadBundlesIfNeedAndReplaceMaps(true, false, downloadStarted);
            if (downloadStarted->Object)
                Logger::LogError("Нужно докачать требуемые бандлы");
        }

        auto missions = MissionList::GetAllActiveMission();
        if (reverseActiveMissions)
            std::ranges::reverse(missions);
        int stage = 0;
        MissionNodePtr lastCompleted;
        // lastCompleted is where each rewind sets out from. The search supplies the first one,
        // then every finished rewind hands on its target: with M found and A and B active, the
        // rewinds go from M to A and then from A to B.
        MissionList::TryFindLastCompletedMission(MissionList::GetAllActiveMission(), stage, lastCompleted);
        for (const MissionNodePtr& mission : missions)
        {
            // The runner takes a rewind only once the one before, and the start of the map, are over.
            co_await Until([] { return !LuaController::IsRewind() && !Controllers::lua->isNormalRun; });
            const auto rewind = Controllers::lua->RewindToStandalone(lastCompleted, mission, settings, nullptr);
            if (!rewind)
            {
                Logger::LogError("The story did not take the rewind to " + mission->name());
                co_return;
            }
            co_await *rewind;
            co_await NextFrame();
            lastCompleted = mission;
            // No co_await stands between reading the maps and serializing, so both describe the
            // same moment. The second pass relies on that.
            auto maps = GetLocationsSaveDictionary();
            referenceIdles.emplace_back(std::move(maps), CloudSaveManager::playerCloudSave.Serialize(), *mission);
        }

        // The missions just played change what is active, so the list is built again before its
        // count decides whether another round follows.
        MissionList::InitMissions(false);
        if (MissionList::activeMissionsCount() == 0)
            co_return;
        // The test comes after the round, so a maximum of 3 gives three rounds, while 0 and 1 both
        // give one. Without the limit the counter does not move, and the pass runs until no
        // mission is active.
        if (limitStagesToTest && ++cycles >= maxStagesToTest)
            co_return;
    }
}

Routine CloudSaveTests::ImportAndCompare()
{
    // The stored texts were serialized by this running build, so they are imported under its own
    // platform and number.
    const auto current = SaveDescriptionOfThisBuild();
    for (std::size_t i = 0; i < referenceIdles.size(); ++i)
    {
        // This reference is held across a co_await, so referenceIdles must not grow or be cleared
        // while the pass runs.
        const CloudSaveTestReference& reference = referenceIdles[i];
        co_await ImportAndWaitForReload(reference.saveData, current.platform, current.buildNumber);
        if (Compare(static_cast<int>(i), reference.locationsSave, GetLocationsSaveDictionary()))
            continue;
        Logger::LogError(fmt::format("Валидация сохранения с индексом {} ({} ({}) прошла с ошибками: {}", i,
                                     reference.missionName, reference.missionId, reference.saveData));
        if (stopAfterFirstError)
            co_return;
    }
}

bool CloudSaveTests::Compare(int index, const LocationsSave& stored, const LocationsSave& loaded)
{
    bool valid = true;
    // Logs and carries on, so that one call lists the differences of all the maps instead of
    // ending at the first.
    const auto fail = [&valid](const std::string& message) {
        Logger::LogError(message);
        valid = false;
    };
    // The loops walk the stored side, so an extra entry on the loaded side shows up through the
    // sizes alone. With A and B stored and A and C loaded, the sizes agree, B is reported missing
    // and C is not named.
    if (stored.size() != loaded.size())
        fail(fmt::format("({}) Размеры словарей с локациями отличаются", index));
    for (const auto& [mapName, objects] : stored)
    {
        const auto map = loaded.find(mapName);
        if (map == loaded.end())
        {
            fail(fmt::format("({}) В currentSave нет ключа {}", index, mapName));
            continue;
        }
        if (objects.size() != map->second.size())
            fail(fmt::format("({}) Размеры словарей с объектами на локации {} отличаются", index, mapName));
        for (const auto& [objectName, idle] : objects)
        {
            // When the states differ, the message gives the loaded one first and the stored one
            // second.
            const auto object = map->second.find(objectName);
            if (object == map->second.end())
                fail(fmt::format("({}) В currentLocation нет ключа {}", index, objectName));
            else if (object->second != idle)
                fail(fmt::format("({}) У объекта {} на локации {} отличается idle ({} != {})", index, objectName, mapName,
                                 object->second, idle));
        }
    }
    return valid;
}

Routine CloudSaveTests::FreeMemory()
{
    Assets::ReleaseUnused();
    co_await NextFrame();
}

void CloudSaveV0Tests::Describe(Description<CloudSaveV0Tests>& d)
{
    d.Field("sample", &CloudSaveV0Tests::sample);
    d.Field("coins", &CloudSaveV0Tests::coins);
    d.Field("crystals", &CloudSaveV0Tests::crystals);
    d.Field("currentLevel", &CloudSaveV0Tests::currentLevel);
    d.Field("booster1Count", &CloudSaveV0Tests::booster1Count);
    d.Field("booster2Count", &CloudSaveV0Tests::booster2Count);
    d.Field("booster3Count", &CloudSaveV0Tests::booster3Count);
    d.Field("mortarCount", &CloudSaveV0Tests::mortarCount);
    d.Field("activeMission", &CloudSaveV0Tests::activeMission);
}

Routine CloudSaveV0Tests::TestRoutine()
{
    // The test replaces the local save: nothing may be uploaded meanwhile.
    const CloudSavesHeldBack heldBack;
    co_await ImportAndWaitForReload(sample ? sample->text : "", RemotePlatform::Android, sampleBuildNumber);

    using Saved = DictionarySaveData;
    // The getters run inside Validate, after the import, so they read the loaded save. The list is
    // not const because Validate writes receivedValue.
    std::vector<CloudSaveTestResourceReference> resources{{"coins", coins, [] { return Saved::coins(); }},
                                                          {"crystals", crystals, [] { return Saved::crystals(); }},
                                                          {"currentLevel", currentLevel, [] { return Saved::currentLevel(); }},
                                                          {"booster1Count", booster1Count, [] { return Saved::booster1Count(); }},
                                                          {"booster2Count", booster2Count, [] { return Saved::booster2Count(); }},
                                                          {"booster3Count", booster3Count, [] { return Saved::booster3Count(); }},
                                                          {"mortarCount", mortarCount, [] { return Saved::mortarCount(); }}};

    MissionList::InitMissions(false);
    const auto active = MissionList::GetAllActiveMission();
    // The size is tested as well because all_of is true for an empty list.
    const bool missionsValid =
        active.size() == 1 && std::ranges::all_of(active, [this](const auto& mission) { return mission->id == activeMission; });
    // all_of stops at the first mismatch: if coins and crystals are both wrong, only coins is
    // logged. The missions were checked beforehand, so their result does not depend on this one.
    const bool resourcesValid = std::ranges::all_of(resources, [](auto& resource) { return resource.Validate(true); });
    if (!resourcesValid || !missionsValid)
        Logger::LogError("saveData1 is not valid");
}

}

template class engine::Registered<game::Remote::SavesUploading::Tests::CloudSaveTests>;
template class engine::Registered<game::Remote::SavesUploading::Tests::CloudSaveV0Tests>;
