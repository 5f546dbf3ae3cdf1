#pragma once

#include "core/frame/TrackedCoroutine.h"
#include "debug/DebugViews.h"
#include "engine/assets/Asset.h"
#include "state/files/GameVersion.h"

namespace engine
{
class Button;
}

namespace game
{

/// A test that runs inside the shipped game, started by a tester. It reports what it finds as errors in the game's log;
/// a test that finds nothing wrong writes nothing.
class BaseTest : public SettingsAsset, public std::enable_shared_from_this<BaseTest>
{
public:
    /// From the beginning, also when it runs already. The routine manager hosts it, so it outlives scene changes.
    void Start();
    virtual void Stop();
    virtual bool IsRunning() const;

    /// Loads a cloud-save text into a fresh game as if the game had found it, and waits for the new map to be ready.
    static Routine ImportAndWaitForReload(std::string saveData, RemotePlatform platform, int buildNumber);

protected:
    virtual Routine MainRoutine();
    virtual Routine TestRoutine() = 0;

private:
    TrackedCoroutine routineInstance;
};

/// One test of the tests page, with its start and stop buttons.
class TestElement final : public Component
{
public:
    static void Describe(Description<TestElement>& d);

    void OnWake() override;
    void OnDestroy() override;
    void LoadInfo(const AssetRef<BaseTest>& shownTest);
    void StartTest();
    void StopTest();

private:
    Ref<Button> buttonStart;
    Ref<Button> buttonStop;
    Ref<Text> textName;
    AssetRef<BaseTest> test;
};

namespace DebugComponents
{
/// The overlay's page of the in-build tests: a row for each, made anew each time it opens.
class TestsScreen final : public DebugBaseScreen
{
public:
    static void Describe(Description<TestsScreen>& d);

    void OnEnable() override { CreatePanelsForTests(); }
    void OnDisable() override { DestroyAllPanels(); }
    void CreatePanelsForTests();
    void CreatePanelForTest(const AssetRef<BaseTest>& test);
    void DestroyAllPanels();

    const std::vector<AssetRef<BaseTest>>& tests() const { return testsAssets; }
    const std::vector<Ref<TestElement>>& rows() const { return spawnedElements; }

private:
    Ref<TestElement> testElementPrefab;
    std::vector<AssetRef<BaseTest>> testsAssets;
    Ref<RectTransform> containerForElements;
    std::vector<Ref<TestElement>> spawnedElements;
};
}

/// The testers that the server lists: device identifiers, or player ids in decimal.
struct TestingIdsList
{
    /// None when the text holds no such list.
    static std::optional<TestingIdsList> FromJson(const std::string& json);
    bool ContainsCurrentDevice() const;

    std::optional<std::vector<std::string>> devices;
};

/// Opens the daily gifts' window, from a button of a test scene.
class TestController final : public Component
{
public:
    static void Describe(Description<TestController>& d);
    void Launch();
};

}
