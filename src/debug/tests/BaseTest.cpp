/*
 * Runs tests as coroutines and gives testers a screen to start and stop them. TestsScreen spawns a
 * TestElement row per set asset, the row's buttons call Start and Stop on its test, and BaseTest
 * keeps the handle of the current run, in which MainRoutine wraps the derived TestRoutine.
 * ImportAndWaitForReload is a shared step for tests that load a save. Separately, TestingIdsList
 * matches the current player against a JSON list, and TestController opens the daily rewards.
 */
#include "debug/tests/BaseTest.h"

#include "boot/loading/Controllers.h"
#include "core/frame/CoroutineManager.h"
#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "map/LocationMapController.h"
#include "server/CloudSaveManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "ui/system/WindowManager.h"

#include <nlohmann/json.hpp>

namespace game
{

void BaseTest::Start()
{
    // Stop is virtual, so an override of it also runs at every start, before the new routine
    // exists.
    Stop();
    routineInstance = CoroutineManager::StartRoutine(MainRoutine(), "");
}

Routine BaseTest::MainRoutine()
{
    co_await TestRoutine();
    routineInstance = nullptr;
}

bool BaseTest::IsRunning() const
{
    // A held handle is not enough: a routine that no longer waits counts as ended even before its
    // handle is cleared.
    return routineInstance && routineInstance.keepWaiting();
}

void BaseTest::Stop()
{
    if (!IsRunning())
        return;
    routineInstance.Stop(false);
    routineInstance = nullptr;
}

Routine BaseTest::ImportAndWaitForReload(std::string saveData, RemotePlatform platform, int buildNumber)
{
    GameState::NewGame("");
    LocationMapController::forceDisableTutorial = true;
    // Remembered before the import, so that the wait below can tell the new map from this one.
    const Ref<LocationMapController> formerMap = Controllers::locationMap();

    FindSavesResponse found;
    found.fromSupport = true;
    found.saveDescription.platform = platform;
    found.saveDescription.buildNumber = buildNumber;
    found.saveData = std::move(saveData);
    co_await CloudSaveManager::ImportSave(std::move(found), ImportSource::None);

    co_await NextFrame();
    LocationMapController::forceDisableTutorial = false;
    // The map must first be a different one: the former may still be registered and ready, and a
    // test of isReady alone could then pass at once.
    co_await Until([formerMap] {
        const auto& map = Controllers::locationMap();
        return map && map != formerMap;
    });
    co_await Until([] { return Controllers::locationMap() && Controllers::locationMap()->isReady; });
}

void TestElement::Describe(Description<TestElement>& d)
{
    d.Field("buttonStart", &TestElement::buttonStart);
    d.Field("buttonStop", &TestElement::buttonStop);
    d.Field("textName", &TestElement::textName);
}

void TestElement::OnWake()
{
    if (buttonStart)
        buttonStart->onClick.Add(this, [this] { StartTest(); });
    if (buttonStop)
        buttonStop->onClick.Add(this, [this] { StopTest(); });
}

void TestElement::OnDestroy()
{
    // The handlers capture this row, so they are removed under the same key that OnWake added them
    // with.
    for (const auto& button : {buttonStart, buttonStop})
        if (button)
            button->onClick.Remove(this);
    test = nullptr;
}

void TestElement::LoadInfo(const AssetRef<BaseTest>& shownTest)
{
    test = shownTest;
    // A test named "saves/Import" shows as "Import". Without a slash the search gives npos, npos +
    // 1 wraps to 0, and the whole name stays.
    if (textName && test)
        textName->text = test->name.substr(test->name.find_last_of('/') + 1);
}

void TestElement::StartTest()
{
    if (test)
        test->Start();
}

void TestElement::StopTest()
{
    if (test)
        test->Stop();
}

namespace DebugComponents
{
void TestsScreen::Describe(Description<TestsScreen>& d)
{
    d.Inherit<DebugBaseScreen>();
    d.Field("testElementPrefab", &TestsScreen::testElementPrefab);
    d.Field("testsAssets", &TestsScreen::testsAssets);
    d.Field("containerForElements", &TestsScreen::containerForElements);
}

void TestsScreen::CreatePanelsForTests()
{
    for (const auto& test : testsAssets)
        if (test)
            CreatePanelForTest(test);
}

void TestsScreen::CreatePanelForTest(const AssetRef<BaseTest>& test)
{
    if (!testElementPrefab || !containerForElements)
        return;
    const auto row = Instantiate(testElementPrefab, containerForElements->OwnerRef());
    row->Owner().SetActive(true);
    row->LoadInfo(test);
    spawnedElements.push_back(row);
}

void TestsScreen::DestroyAllPanels()
{
    for (const auto& row : spawnedElements)
        if (row)
            Destroy(row->OwnerRef());
    spawnedElements.clear();
}
}

std::optional<TestingIdsList> TestingIdsList::FromJson(const std::string& json)
{
    // With exceptions turned off, malformed text gives a discarded value, which is no object
    // either, so one check covers both cases.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object())
        return std::nullopt;
    TestingIdsList list;
    // A missing or non-array "devices" still returns a list, with devices unset. From ["a", 7]
    // just "a" is kept.
    if (const auto found = parsed.find("devices"); found != parsed.end() && found->is_array())
    {
        list.devices.emplace();
        for (const auto& device : *found)
            if (device.is_string())
                list.devices->push_back(device.get<std::string>());
    }
    return list;
}

bool TestingIdsList::ContainsCurrentDevice() const
{
    if (!devices)
        return false;
    const auto& player = PlayingData::instance();
    if (std::ranges::count(*devices, player.deviceId()) > 0)
        return true;
    // The id is compared as text, so 42 matches "42" but not "042"; an id that is not set matches
    // nothing.
    return player.IsPlayerIdSet() && std::ranges::count(*devices, std::to_string(player.GetPlayerId())) > 0;
}

void TestController::Describe(Description<TestController>& d)
{
    d.Operation("Launch", &TestController::Launch);
}

void TestController::Launch()
{
    WindowManager::instance()->LaunchDailyRewards();
}

}

template class engine::Registered<game::TestElement>;
template class engine::Registered<game::DebugComponents::TestsScreen>;
template class engine::Registered<game::TestController>;
