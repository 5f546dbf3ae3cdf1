#pragma once

#include "debug/tests/BaseTest.h"
#include "story/missions/NodeRefs.h"

#include <functional>

namespace game::Remote::SavesUploading::Tests
{

/// The idle state of every saved object (its picture when it has none), by map and by object name.
using LocationsSave = std::map<std::string, std::map<std::string, std::string>>;

/// The maps after one mission, and the cloud-save text of that moment.
struct CloudSaveTestReference
{
    CloudSaveTestReference(LocationsSave locationsSave, std::string saveData, const MissionNode& mission);

    const LocationsSave locationsSave;
    const std::string saveData;
    const std::string missionName;
    const int missionId;
};

/// A value that a loaded save must hold.
struct CloudSaveTestResourceReference
{
    CloudSaveTestResourceReference(std::string name, int requiredValue, std::function<int()> valueGetter);
    /// Reads the value; a mismatch is logged when asked.
    bool Validate(bool logError);

    std::string name;
    int requiredValue;
    int receivedValue = 0;
    std::function<int()> valueGetter;
};

/// While it lives, nothing is uploaded, searched for or offered; then it gives back what it found, also when the test is
/// stopped half way.
class CloudSavesHeldBack
{
public:
    CloudSavesHeldBack();
    ~CloudSavesHeldBack();
    CloudSavesHeldBack(const CloudSavesHeldBack&) = delete;
    CloudSavesHeldBack& operator=(const CloudSavesHeldBack&) = delete;

private:
    bool earlier;
};

/// Plays the story mission by mission, keeps the maps and the cloud-save text after each, then loads every text into a
/// fresh game and compares the maps that it gives with the ones kept.
class CloudSaveTests final : public BaseTest
{
public:
    static void Describe(Description<CloudSaveTests>& d);
    static LocationsSave GetLocationsSaveDictionary();

    Routine FillReferenceIdles();
    Routine ImportAndCompare();
    static Routine FreeMemory();

    bool limitStagesToTest = false;
    int maxStagesToTest = 0;
    bool stopAfterFirstError = false;
    bool reverseActiveMissions = false;
    std::vector<CloudSaveTestReference> referenceIdles;

protected:
    Routine TestRoutine() override;

private:
    /// Logs every difference of the loaded maps from the kept ones; false when there was one.
    static bool Compare(int index, const LocationsSave& stored, const LocationsSave& loaded);
};

/// Loads one save of the older cloud format, as an Android build numbered 180 wrote it, and checks what it must hold.
class CloudSaveV0Tests final : public BaseTest
{
public:
    static constexpr int sampleBuildNumber = 180;

    static void Describe(Description<CloudSaveV0Tests>& d);

    AssetRef<TextAsset> sample;
    int coins = 400;
    int crystals = 15;
    int currentLevel = 15;
    int booster1Count = 11;
    int booster2Count = 7;
    int booster3Count = 8;
    int mortarCount = -1;
    /// The one mission that the loaded story has open.
    int activeMission = 15;

protected:
    Routine TestRoutine() override;
};

}
