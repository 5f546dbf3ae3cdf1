/*
 * The tests write real save files, then damage them, mix them up or block their writing, and check
 * what a restart reads back. SaveStamp puts one number into all parts and Stamps reads it per
 * part, so five numbers tell which file each part came from. After StartWithTwoSaves the files
 * hold 2 and their backups 1, which later tests build on. Restart has to follow a change on disk,
 * as the save in memory would otherwise answer. Background saves also need a running level, and
 * PlayWhileSavesAreWritten waits for them.
 */
#include "boot/loading/NavigationController.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/files/Codecs.h"
#include "state/files/GameVersionConfig.h"
#include "state/files/SaveSerializers.h"
#include "state/files/SavesBackupManager.h"
#include "state/records/SaveData.h"
#include "support/Support.h"
#include "support/TestLevel.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <set>

namespace game
{
namespace
{

namespace fs = std::filesystem;
using testing::HasSubstr;

// The order counts: Stamps returns its numbers in it, and HoldExactlyTheirMembersAndLoadBackEqual
// takes index 1 for the dictionary. The map file is there because SaveStamp loads 02_Hall.
const std::vector<std::string> partFiles = {"CurrentSave.REC", "Dictionary.REC", "Locations.REC", "Missions.REC",
                                            "Location_02_Hall.MAP"};

fs::path InSaves(const std::string& name)
{
    return GameState::GetSavesDirectory() + name;
}

std::string PlainText(const std::string& name)
{
    // A file that can't be read counts as empty bytes here, so the failure shows up in the
    // caller's comparison.
    return XORCryptoTransform::Deserialize(Files::Read(InSaves(name)).value_or(""), GameVersionConfig::instance()->SaveKey);
}

/// Writes one number into every part, and saves them all.
void SaveStamp(int stamp)
{
    // The stamp goes into one member for each file of partFiles. A new part needs a line here and
    // one in Stamps, or the damage tests would not notice its loss.
    SaveData& save = GameState::saveData();
    save.playerSaveData().lastPurchasedBigCard = stamp;
    GameState::SetIntGlobalVariable("stamp", stamp);
    save.locationsSetSaveData().player.id = stamp;
    save.missionsSaveData().idLastMission = stamp;
    GameState::FindOrLoadLocation("02_Hall").sceneObjectsList = {{.id = stamp}};
    GameState::SaveSync(true);
}

/// In the order of partFiles.
std::vector<int> Stamps()
{
    SaveData& save = GameState::saveData();
    const auto& objects = GameState::FindOrLoadLocation("02_Hall").sceneObjectsList;
    // Without a big card, a variable or an object the number is 0. The stamps begin at 1, so a
    // lost part can't pass for an old or a new one.
    return {save.playerSaveData().lastPurchasedBigCard.value_or(0), GameState::GetIntGlobalVariable("stamp", 0),
            save.locationsSetSaveData().player.id, save.missionsSaveData().idLastMission,
            objects.empty() ? 0 : objects.front().id};
}

/// Forgets the save in memory and reads it as a start does.
bool Restart()
{
    // Clearing comes first, so that nothing left in memory can stand in for a part that failed to
    // load. The result is false when no usable save is found.
    GameState::saveData() = SaveData();
    GameState::saveIsLoaded = false;
    GameState::EasyLoad();
    return GameState::StartLoad(LoadType::FromRecAndBackups);
}

/// Half a second of play in which each step waits for the save being written in the background, as a step of the game's
/// own pace would find it written: the tests step faster than a disk writes.
void PlayWhileSavesAreWritten()
{
    // The condition never holds, so the steps run for the whole half second. It is there to wait
    // for the writer between them.
    support::StepUntil(
        [] {
            GameState::AwaitWriting();
            return false;
        },
        0.5f);
}

void StartWithTwoSaves()
{
    GameState::NewGame("");
    // Two saves are needed because the first has no earlier file to turn into a backup.
    SaveStamp(1);
    SaveStamp(2);
}

TEST(SaveCodecs, GiveTheKnownBytesAndComeBack)
{
    const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefgh";
    // Fixed bytes pin the format itself: a round trip alone would still pass if both directions
    // changed together, and saves already on disk would become unreadable. Seven bytes go in and
    // seven come out.
    EXPECT_EQ(XORCryptoTransform::Serialize(R"({"a":1})", key), "\xc4\xdd\x9e\xdd\x29\x13\x1c");
    // The lengths are empty, both sides of four bytes and one long run. Random bytes stand in for
    // text, so zero bytes and bytes above 127 can come up too.
    for (const std::size_t length : {0, 1, 3, 4, 5, 4099})
    {
        std::string bytes(length, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(Random::Looks().Next());
        EXPECT_EQ(XORCryptoTransform::Deserialize(XORCryptoTransform::Serialize(bytes, key), key), bytes);
        EXPECT_EQ(FileDecoder::Decode(FileEncoder::Encode(bytes, key), key), bytes);
    }
    // Four bytes leave one over after a group of three, hence the two padding signs.
    EXPECT_EQ(Base64::Encode("lamp"), "bGFtcA==");
    EXPECT_THROW(Base64::Decode("b@d!"), std::invalid_argument);
    // This is the well-known MD5 of "abc", written in capital letters.
    EXPECT_EQ(HashGenerator::CalculateHash("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(SaveVersions, ConditionsAndTheVersionFileMeanWhatTheySay)
{
    using Field = VersionCompare::Field;
    using Operation = VersionCompare::CompareOperation;
    const auto build = [](const char* text, int number) { return GameVersion{text, number, 0, RemotePlatform::Android}; };
    // Less is strict: 183 passes and 184 does not. A missing version fails this condition, and
    // meets the one with shouldBeNull below, which in turn fails for a real version.
    const VersionCompare older{.field = Field::BuildNumber, .operation = Operation::Less, .intValue = 184};
    EXPECT_TRUE(older.Compare(build("1.0", 183)));
    EXPECT_FALSE(older.Compare(build("1.0", 184)));
    EXPECT_FALSE(older.Compare(std::nullopt));
    // Texts are only the same or not.
    const VersionCompare otherText{.field = Field::BuildVersion, .operation = Operation::Less, .stringValue = "1.0"};
    // Less on a text means another text, so 0.9 and 1.1 both pass against 1.0. MoreOrEqual below
    // passes because the texts are equal.
    EXPECT_TRUE(otherText.Compare(build("0.9", 1)) && otherText.Compare(build("1.1", 1)));
    EXPECT_FALSE(otherText.Compare(build("1.0", 1)));
    EXPECT_TRUE((VersionCompare{.field = Field::BuildVersion, .operation = Operation::MoreOrEqual, .stringValue = "1.0"})
                    .Compare(build("1.0", 1)));
    const VersionCompare none{.shouldBeNull = true};
    EXPECT_TRUE(none.Compare(std::nullopt));
    EXPECT_FALSE(none.Compare(build("1.0", 1)));

    SaveData save;
    save.SetVersion(build("1.0", 300));
    // The repeated 1.1 must not move 301 into previousGameVersion, or a second start of the same
    // build would forget that 300 came before.
    save.SetVersion(build("1.1", 301));
    save.SetVersion(build("1.1", 301));
    EXPECT_EQ(save.previousGameVersion->BuildNumber, 300);
    EXPECT_EQ(save.gameVersion->BuildNumber, 301);

    GameState::NewGame("");
    const support::LogWatch log;
    // The first line has to be a number. With "abc" there, even the build 12 further down does not
    // count as another build.
    Files::WriteAtomically(InSaves("version.cfg"), "abc\nTrue\n0.0.1\n12\n");
    EXPECT_FALSE(GameState::ReadVersionFile().AreSavesFromOtherVersion()) << "an unreadable file names no other build";
    EXPECT_THAT(log.text, HasSubstr("Error in GameState.ReadVersionFile(): "));
    // A file cut after its first line is filled up with False, 0 and 0. Build 0 is not the running
    // one, so the saves count as another build's.
    Files::WriteAtomically(InSaves("version.cfg"), "3");
    const SaveVersion cut = GameState::ReadVersionFile();
    EXPECT_EQ(cut.GetLines(), (std::vector<std::string>{"3", "False", "0", "0"}));
    EXPECT_TRUE(cut.AreSavesFromOtherVersion());
}

TEST(SaveFiles, HoldExactlyTheirMembersAndLoadBackEqual)
{
    GameState::NewGame("Ada");
    // 0.1f has to be written as 0.1, not as the longer decimal of its binary value, and the
    // quarter of a second as .25.
    GameState::SetFloatGlobalVariable("tenth", 0.1f);
    GameState::SetDateGlobalVariable("when", DateTime(2024, 3, 9, 18, 5, 0, DateTimeKind::Utc).AddSeconds(0.25));
    GameState::saveData().missionsSaveData().AddCompleted(12);
    GameState::saveData().playerSaveData().AddPurchasedVariant(4, 2);
    GameState::FindOrLoadLocation("02_Hall").sceneObjectsList.emplace_back().Set(CharacterOrObject::xPos, 2.0f);
    GameState::SaveSync();

    const GameVersion& build = GameVersion::GetCurrentVersion();
    const std::string version =
        R"({"BuildVersion":")" + build.BuildVersion + R"(","BuildNumber":300,"AssetBundlesVersionNumber":300,"Platform":2})";
    // The text stops right before the value of globalFloatVaribles, so each use adds its own and
    // the closing brace: {} for the player, {"xPos":2.0} for the map's object.
    const std::string bags =
        R"("id":0,"globalVaribles":{},"globalIntVaribles":{},"globalStringVaribles":{},"globalFloatVaribles":)";
    EXPECT_EQ(Files::Read(InSaves("version.cfg")), "0\nTrue\n" + build.BuildVersion + "\n300\n");
    // The expected texts are complete, so a renamed, added or reordered member fails here. The
    // member names are part of the format: changing a letter of one would no longer match the
    // saves on disk.
    EXPECT_EQ(PlainText("CurrentSave.REC"),
              R"({"_version":0.0,"_date":"2007-01-01T00:00:00","_isNewGame":false,"_gameVersion":)" + version +
                  R"(,"_playerSaveData":{"_purchasedProducts":[],"_lastPurchasedBigCard":null,"lastPurchaseDate":null,)"
                  R"("_purchasedVariants":[{"objectId":4,"variantId":2}]},"previousGameVersion":)" +
                  version + R"(,"currentAssetBundlesVersion":)" +
                  std::to_string(GameState::saveData().currentAssetBundlesVersion) + "}");
    EXPECT_EQ(PlainText("Dictionary.REC"),
              R"({"_globalVaribles":{"EstimateGame":false,"Music":true,"Sound":true,"pushEnable":true},)"
              R"("_globalIntVaribles":{"Booster1":-1,"Booster2":-1,"Booster3":-1,"Coin":0,"Crystal":0,)"
              R"("EstimateLastLevelWhenShown":0,"Heart":5,"Locale":)" +
                  std::to_string(DictionarySaveData::locale()) +
                  R"(,"MagicAssistantCurrentStage":-1,"Mortar":-1,"StatusAfterMatchQuit":0,"VaultCoins":-1,)"
                  R"("attemptsLastLevel":-1,"attemptsLevel":0,"currentLevel":1,"duration":0,"durationLevel":0,"session":1,)"
                  R"("totalEndMoves":0},"_globalFloatVaribles":{"tenth":0.1},)"
                  R"("_globalDateVaribles":{"when":"2024-03-09T18:05:00.25Z"},"_globalStringVaribles":{"Version":")" +
                  build.BuildVersion + R"(","playerName":"Ada"}})");
    EXPECT_EQ(PlainText("Missions.REC"), R"({"_completedMissionsIdsList":{"12":{"MissionId":12,"Stage":0,"Completed":true}},)"
                                         R"("idCompletedTask":99999999,"idLastMission":-1,"idMissionInProgress":-1})");
    EXPECT_EQ(PlainText("Locations.REC"), R"({"_player":{"name":null,"mapName":null,)" + bags +
                                              R"({}},"_effectsList":[],"_characters":[],"_deletedObjectsList":[]})");
    EXPECT_EQ(PlainText("Location_02_Hall.MAP"),
              R"({"name":"02_Hall","firstRUN":true,"_sceneObjectsList":[{"name":null,"mapName":null,)" + bags +
                  R"({"xPos":2.0}}]})");

    std::vector<std::string> before;
    std::ranges::transform(partFiles, std::back_inserter(before), PlainText);
    EXPECT_EQ(Files::Read(InSaves("Missions.REC")),
              XORCryptoTransform::Serialize(PlainText("Missions.REC"), "Lumenfold keeps its lanterns lit!!"))
        << "the build's save key";
    // Loading and saving again must give the same texts, so nothing is lost or added on the way.
    ASSERT_TRUE(Restart());
    GameState::SaveSync(true);
    for (std::size_t part = 0; part < partFiles.size(); ++part)
        EXPECT_EQ(PlainText(partFiles[part]), before[part]);

    const DictionarySaveData& variables = GameState::saveData().dictionarySaveData();
    const JsonBinarySaveSerializer bson;
    // The binary form is checked through the text form: the variables go to BSON and back, and
    // then to JSON that has to equal before[1], the dictionary's text from above.
    EXPECT_EQ(JsonSaveSerializer().Serialize(bson.Deserialize<DictionarySaveData>(bson.Serialize(variables)).value()), before[1]);
}

TEST(SaveFiles, ADamagedPartComesFromItsBackupWhichStaysGood)
{
    // A file can be cut in half, be empty, be missing or hold noise. Each of these fails at
    // another point of reading, and each has to lead to the backup.
    const std::function<void(const fs::path&)> damages[] = {
        [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
        [](const fs::path& file) { fs::resize_file(file, 0); },
        [](const fs::path& file) { fs::remove(file); },
        [](const fs::path& file) { Files::WriteAtomically(file, std::string(300, '\xa7')); },
    };
    for (std::size_t part = 0; part < partFiles.size(); ++part)
        for (const auto& damage : damages)
        {
            StartWithTwoSaves();
            damage(InSaves(partFiles[part]));
            ASSERT_TRUE(Restart());
            // One part falls back to 1 while the others stay at 2: parts are recovered one by one,
            // not as a set.
            std::vector<int> expected(partFiles.size(), 2);
            expected[part] = 1;
            EXPECT_EQ(Stamps(), expected);

            // Had this save turned the damaged file into the backup, nothing readable would be
            // left after the second damage. The 1 shows that the backup was kept.
            SaveStamp(3);
            damage(InSaves(partFiles[part]));
            ASSERT_TRUE(Restart());
            EXPECT_EQ(Stamps()[part], 1) << "the damaged file must not have replaced the backup of " << partFiles[part];
        }

    // A damaged backup or version file costs nothing while the parts are good.
    std::vector<std::string> others = {"version.cfg"};
    // CurrentSave.REC becomes CurrentSave.BackupREC: the extension loses its dot and gets .Backup
    // in front.
    for (const std::string& file : partFiles)
        others.push_back(fs::path(file).replace_extension(".Backup" + fs::path(file).extension().string().substr(1)));
    for (const std::string& file : others)
        for (const auto& damage : damages)
        {
            StartWithTwoSaves();
            damage(InSaves(file));
            ASSERT_TRUE(Restart()) << file;
            EXPECT_THAT(Stamps(), testing::Each(2)) << file;
        }
}

TEST(SaveFiles, APartHoldingAnotherPartsContentsComesFromItsBackupWhichStaysGood)
{
    for (std::size_t part = 0; part < partFiles.size(); ++part)
        for (std::size_t other = 0; other < partFiles.size(); ++other)
        {
            if (other == part)
                continue;
            const auto mixUp = [&] {
                // The copied file decodes and parses without error, so the load has to notice by
                // its contents that it is another part's. Without overwrite_existing the copy
                // would throw, as the target is there.
                fs::copy_file(InSaves(partFiles[other]), InSaves(partFiles[part]), fs::copy_options::overwrite_existing);
            };
            const std::string pair = partFiles[other] + " in place of " + partFiles[part];
            StartWithTwoSaves();
            mixUp();
            const support::LogWatch log;
            ASSERT_TRUE(Restart()) << pair;
            std::vector<int> expected(partFiles.size(), 2);
            expected[part] = 1;
            EXPECT_EQ(Stamps(), expected) << pair;
            // The log has to name the part that was replaced, not the one whose contents turned up
            // in it.
            EXPECT_THAT(log.text, HasSubstr(partFiles[part])) << pair;

            SaveStamp(3);
            mixUp();
            ASSERT_TRUE(Restart()) << pair;
            EXPECT_EQ(Stamps()[part], 1) << "the other part's file must not have replaced the backup: " << pair;
        }
}

TEST(SaveFiles, AProcessKilledWhileSavingLeavesEveryPartOldOrNew)
{
    StartWithTwoSaves();
    for (int round = 0, stamp = 2; round < 40; ++round)
    {
        // The child counts on in its own copy of stamp, so the parent learns from the files alone
        // how far the saves came.
        const pid_t saver = fork();
        // The child saves until it is killed.
        while (saver == 0) // NOLINT(bugprone-infinite-loop)
            SaveStamp(++stamp);
        // Between 0.5 and 30 milliseconds, so that the kill meets the saving at different points
        // over the 40 rounds.
        usleep(Random::Looks().Range(500, 30000));
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that none of its writes can fall into the check and no
        // zombie stays.
        waitpid(saver, nullptr, 0);

        ASSERT_TRUE(Restart());
        const auto [oldest, newest] = std::ranges::minmax(Stamps());
        // The parts may straddle one save, such as 7 and 8, but not two. None may be older than
        // stamp, which was complete before the fork.
        ASSERT_GE(oldest, stamp);
        ASSERT_LE(newest - oldest, 1);
        // Brings all parts to one number again, so that the next round starts from a complete
        // save. The assignment hands that number to the next child.
        SaveStamp(stamp = newest);
    }
    // Five parts, their five backups and version.cfg make 11 files, and a draft would be one more.
    EXPECT_EQ(GameState::GetCurrentSaveFiles(LoadType::FromRecAndBackups).size(), 2 * partFiles.size() + 1) << "no draft is left";
}

TEST(SaveFiles, AFullDiskIsLoggedAndLeavesEveryPartReadable)
{
    // Each limit lets the files below it through, so the disk fills at another file of the save each time.
    StartWithTwoSaves();
    // A file's size less one is the largest limit that still stops that file. Equal sizes fall
    // together in the set, and the 1 stops even short files.
    std::set<std::uintmax_t> limits = {1};
    for (const std::string& file : GameState::GetCurrentSaveFiles(LoadType::FromRecAndBackups))
        limits.insert(fs::file_size(file) - 1);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with EFBIG instead, which the save can handle as an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);

    for (const std::uintmax_t limit : limits)
    {
        StartWithTwoSaves();
        const auto version = Files::Read(InSaves("version.cfg"));
        const support::LogWatch log;
        // The flag and the marks are set by hand, so that this save has the version file and these
        // parts to write again.
        GameState::versionFileUpdated = false;
        GameState::saveData().dictionarySaveData().SetChanged();
        GameState::saveData().locationsSetSaveData().SetChanged();
        GameState::saveData().missionsSaveData().SetChanged();
        GameState::FindOrLoadLocation("02_Hall").SetChanged();
        // The soft limit alone goes down. The hard one stays, so the old value can be set again
        // afterwards without privileges.
        const rlimit full{limit, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        SaveStamp(3);
        // The limit holds for the whole process, so it is lifted before the restart and the next
        // round's saves would meet it.
        setrlimit(RLIMIT_FSIZE, &unlimited);

        EXPECT_THAT(log.text, HasSubstr("Error in GameState.Save(): ")) << limit;
        EXPECT_EQ(Files::Read(InSaves("version.cfg")), version) << limit;
        ASSERT_TRUE(Restart()) << limit;
        const std::vector<int> stamps = Stamps();
        // A mix is allowed: parts that got through hold 3, the others 2, and none may be lost.
        EXPECT_THAT(stamps, testing::Each(testing::AnyOf(2, 3))) << limit;
        EXPECT_EQ(GameState::GetCurrentSaveFiles(LoadType::FromRecAndBackups).size(), 2 * partFiles.size() + 1) << limit;
    }

    // What a full disk held back is written by the next ordinary save: here the story, made the largest part.
    StartWithTwoSaves();
    for (int mission = 100; mission < 400; ++mission)
        GameState::saveData().missionsSaveData().AddCompleted(mission);
    GameState::SaveSync();
    // The limit is the present size of Missions.REC, the largest file. The others still fit, and
    // the new entry for mission 5 makes this one too long.
    const rlimit full{fs::file_size(InSaves("Missions.REC")), unlimited.rlim_max};
    GameState::saveData().missionsSaveData().SetCurrentStage(5, 1);
    setrlimit(RLIMIT_FSIZE, &full);
    GameState::SaveSync();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    ASSERT_TRUE(Restart());
    EXPECT_EQ(GameState::saveData().missionsSaveData().GetCurrentStage(5), 0) << "the disk was full for the story";
    GameState::saveData().missionsSaveData().SetCurrentStage(5, 1);
    setrlimit(RLIMIT_FSIZE, &full);
    GameState::SaveSync();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    // Nothing was changed since the failed save, so the stage reaches the disk only if the part
    // kept its mark as changed.
    GameState::SaveSync();
    ASSERT_TRUE(Restart());
    EXPECT_EQ(GameState::saveData().missionsSaveData().GetCurrentStage(5), 1);
}

/// The text of the notice over the screen a moment later, once it has risen; empty when none shows.
std::string NoticeShown()
{
    support::StepSeconds(0.5f);
    const auto plate = FindObject("TextNotificationController/Plate");
    // A plate can exist while it is hidden, so its alpha decides whether the text counts.
    return plate && plate->GetComponent<CanvasGroup>()->alpha > 0 ? plate->Find("Label")->GetComponent<Text>()->text : "";
}

TEST(SaveFiles, ASaveThatCannotBeWrittenIsToldToThePlayerOnceUntilSavingWorksAgain)
{
    // Both blocks also stop a process that runs as root, which plain file permissions would not.
    const std::pair<const char*, std::function<void()>> blocks[] = {
        {"a folder in place of a part",
         [] { fs::remove(InSaves("Dictionary.REC")), fs::create_directory(InSaves("Dictionary.REC")); }},
        {"a file in place of the save folder",
         [] {
             fs::remove_all(GameState::GetSavesDirectory()),
                 Files::WriteAtomically(fs::path(GameState::GetSavesDirectory()).parent_path(), "x");
         }},
    };
    const std::string notice = LocaleController::instance().GetLabel("saveFailed");
    ASSERT_NE(notice, "saveFailed") << "the notice has a text";
    // The directory's text ends with a separator, so parent_path gives the folder itself and not
    // the one above: "x/Saves/" becomes "x/Saves". The block above relies on this too.
    const fs::path folder = fs::path(GameState::GetSavesDirectory()).parent_path();
    const fs::path files = folder.parent_path() / "SavesBeforeTheBlock";
    for (const auto& [block, apply] : blocks)
    {
        StartWithTwoSaves();
        // fs::copy does not overwrite files by default, so the copy made for the block before has
        // to go first.
        fs::remove_all(files);
        fs::copy(folder, files);
        apply();
        const support::LogWatch log;
        // The start's loading screen would cover the notice: it waits for the screen to go.
        NavigationController::loadingProgress = 50;
        SaveStamp(3);
        EXPECT_THAT(log.text, HasSubstr("Error in GameState.Save(): ")) << block;
        EXPECT_EQ(NoticeShown(), "") << block;
        NavigationController::loadingProgress = 100;
        EXPECT_EQ(NoticeShown(), notice) << block;
        // The first notice has to leave the screen, or it could not be told from a second one
        // after the next save.
        support::StepSeconds(4);
        SaveStamp(4);
        EXPECT_EQ(NoticeShown(), "") << block << ": told once, not at every save";

        fs::remove_all(folder);
        fs::copy(files, folder);
        // The files came back with 2, so a 5 in each part shows that saving works again in full.
        // This success is also what makes the next failure worth telling.
        SaveStamp(5);
        EXPECT_TRUE(Restart()) << block;
        EXPECT_THAT(Stamps(), testing::Each(5)) << block;
        apply();
        SaveStamp(6);
        EXPECT_EQ(NoticeShown(), notice) << block << ": told again after saves had worked";
        // The notice has to be gone before the next block, whose first check expects an empty
        // screen.
        support::StepSeconds(4);
        fs::remove_all(folder);
    }
}

TEST(SaveFiles, BackgroundSavesLandInTheOrderAskedEachOnceAndAFailedOneIsLoggedAndWrittenByTheNext)
{
    StartWithTwoSaves();
    support::TestLevel level({"r g b", "g b r"});
    // The level's own saves at its start.
    PlayWhileSavesAreWritten();
    int written = 0;
    // Counting starts after the level's own saves, which would otherwise spoil the expected 1.
    const auto listening = GameState::saveWritten.Subscribe([&] { ++written; });
    // Looks at the file and not at the save in memory, which holds the new stamp at once.
    const auto holds = [](int stamp) {
        return PlainText("Dictionary.REC").find(fmt::format(R"("stamp":{})", stamp)) != std::string::npos;
    };

    // Asked for three times in one step: one save, taken at the next.
    GameState::SetIntGlobalVariable("stamp", 3);
    for (int asked = 0; asked < 3; ++asked)
        GameState::SaveAsync();
    PlayWhileSavesAreWritten();
    EXPECT_EQ(written, 1);
    EXPECT_TRUE(holds(3));

    // One asked for while another is written comes after it, with what changed since.
    GameState::SetIntGlobalVariable("stamp", 4);
    GameState::SaveAsync();
    // A short play lets the save with 4 be taken before the stamp changes. The request for 5 may
    // then meet a writer still at work, and must not be dropped.
    support::StepSeconds(0.05f);
    GameState::SetIntGlobalVariable("stamp", 5);
    GameState::SaveAsync();
    PlayWhileSavesAreWritten();
    EXPECT_TRUE(holds(5));

    // A save in the foreground waits for the one in the background, so that the disk ends with the later.
    GameState::SetIntGlobalVariable("stamp", 6);
    GameState::SaveAsync();
    SaveStamp(7);
    EXPECT_TRUE(holds(7));
    // As the game waits for the last before it exits, the one asked for and not yet taken included.
    GameState::SetIntGlobalVariable("stamp", 8);
    GameState::SaveAsync();
    GameState::FinishWriting();
    EXPECT_TRUE(holds(8));

    // A part that cannot be written is logged, and keeps its mark for the next save.
    fs::remove(InSaves("Dictionary.REC"));
    // A file can't take the place of a folder, so writing this part fails while the others can
    // still be written.
    fs::create_directory(InSaves("Dictionary.REC"));
    const support::LogWatch log;
    GameState::SetIntGlobalVariable("stamp", 9);
    GameState::SaveAsync();
    PlayWhileSavesAreWritten();
    EXPECT_THAT(log.text, HasSubstr("Error in GameState.Save(): "));
    // The mark has to survive the failure, because the SaveAsync below follows without a new
    // change and still has to write the 9.
    EXPECT_TRUE(GameState::saveData().dictionarySaveData().isChanged);
    fs::remove(InSaves("Dictionary.REC"));
    GameState::SaveAsync();
    PlayWhileSavesAreWritten();
    EXPECT_TRUE(holds(9));
    EXPECT_TRUE(Restart());
    EXPECT_EQ(GameState::GetIntGlobalVariable("stamp", 0), 9);
}

TEST(SaveFiles, AnUnreadableSaveIsKeptUntilThePlayerAsksForDeletion)
{
    for (const std::string part : {"CurrentSave", "Dictionary"})
    {
        StartWithTwoSaves();
        // The file and its backup are both ruined, so there is nothing to fall back on and the
        // load as a whole fails.
        for (const std::string& name : {part + ".REC", part + ".BackupREC"})
            Files::WriteAtomically(InSaves(name), "noise");
        const auto missions = Files::Read(InSaves("Missions.REC"));
        ASSERT_FALSE(Restart()) << part;

        // NewGame puts the unreadable save's files aside here, Missions.REC among them although it
        // was intact, and leaves version.cfg alone in the save folder.
        const fs::path kept = SavesBackupManager::GetBackupRootPath() / "Unreadable/1/Missions.REC";
        GameState::NewGame("");
        EXPECT_THAT(GameState::GetCurrentSaveFiles(LoadType::FromRecAndBackups),
                    testing::ElementsAre(InSaves("version.cfg").string()));
        // With just version.cfg there is no save to load. The second NewGame must not replace what
        // the first one put aside.
        ASSERT_FALSE(Restart());
        GameState::NewGame("");
        EXPECT_EQ(Files::Read(kept), missions) << part;
        // Deleting has to reach the kept copies as well, not just the save folder.
        GameState::DeleteSaveFiles();
        EXPECT_FALSE(fs::exists(kept));
    }
}

TEST(SaveFiles, AnUpdateKeepsTheOldBuildsFolderAndACutVersionFileLosesNothing)
{
    StartWithTwoSaves();
    // The fourth line is the old build's number and names the folder, 299 or 177. The file "0"
    // ends after one line, so its build reads as 0 and the folder is named 0.
    for (const auto& [text, folder] :
         {std::pair("0\nTrue\n0.0.9\n299\n", "Backups/299"), {"0\nTrue\n0.0.1\n177\n", "177"}, {"0", "0"}})
    {
        Files::WriteAtomically(InSaves("version.cfg"), text);
        ASSERT_TRUE(Restart());
        EXPECT_TRUE(fs::exists(Application::persistentDataPath() / folder / "Dictionary.REC")) << folder;
    }
    // This map is made after the backup, so that the restore meets a map which the backup does not
    // have.
    GameState::FindOrLoadLocation("01_Garden");
    SaveStamp(3);
    SavesBackupManager::RestoreSavesBackup("", "299");
    ASSERT_TRUE(Restart());
    // The backup was taken while the parts held 2, so restoring it undoes the 3.
    EXPECT_THAT(Stamps(), testing::Each(2));
    EXPECT_TRUE(GameState::saveData().locationsSetSaveData().Find("01_Garden")) << "a map that the backup lacks stays";
}

TEST(SaveFiles, ABackgroundSaveNeedsALevelOrTheMapToRunIn)
{
    StartWithTwoSaves();
    GameState::SetIntGlobalVariable("stamp", 3);
    GameState::SaveAsync();
    PlayWhileSavesAreWritten();
    // The 3 stays in memory, and the disk keeps the 2 until a save finds a level to run in.
    EXPECT_EQ(Stamps()[1], 3);
    EXPECT_EQ(PlainText("Dictionary.REC").find(R"("stamp":3)"), std::string::npos) << "with nothing to host it";

    support::TestLevel level({"r g b", "g b r"});
    GameState::SaveAsync();
    PlayWhileSavesAreWritten();
    EXPECT_NE(PlainText("Dictionary.REC").find(R"("stamp":3)"), std::string::npos);
}

TEST(SaveFiles, MapsWhoseFilesAreAllGoneAreNotWrittenUntilTheStoryRebuildsThem)
{
    StartWithTwoSaves();
    GameState::saveData().missionsSaveData().AddCompleted(3);
    GameState::SaveSync();
    // With the file and its backup both gone, the load still succeeds, but it sets needToRewind to
    // show that the maps have to be rebuilt.
    for (const char* name : {"Location_02_Hall.MAP", "Location_02_Hall.BackupMAP"})
        fs::remove(InSaves(name));
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(GameState::needToRewind);

    // The map comes up empty here. Saved as it is, it would look like a real one at the next
    // start, and the loss could no longer be noticed.
    GameState::FindOrLoadLocation("02_Hall");
    GameState::SaveSync(true);
    EXPECT_FALSE(fs::exists(InSaves("Location_02_Hall.MAP"))) << "an empty map must not pass for the player's";
    GameState::needToRewind = false;
    // No new change is made: the map that was held back must still be waiting to be written once
    // the flag is cleared.
    GameState::SaveSync();
    EXPECT_TRUE(fs::exists(InSaves("Location_02_Hall.MAP")));
}

TEST(SaveFiles, NamesFromOutsideCannotLeaveTheirFolder)
{
    StartWithTwoSaves();
    const support::LogWatch log;
    SavesBackupManager::MakeSavesBackup("", "299");
    // As a path, an empty number would name the backup root itself, ".." its parent and "../Saves"
    // a folder beside it, while -1 is no build. These calls have to delete nothing, so that 299 is
    // still there below.
    for (const char* number : {"", "..", "../Saves", "-1"})
        SavesBackupManager::DeleteBackup("", number);
    // A map's name becomes part of its file's path, as in Location_02_Hall.MAP. Separators of both
    // kinds are refused, and so are leading dots without a separator.
    for (const char* name : {"x/../../Escaped", "x\\..\\..\\Escaped", "..Escaped"})
        GameState::FindOrLoadLocation(name);
    GameState::SaveSync();
    // The name ends in that of a real map, so a deletion that simplified the path could take the
    // player's file.
    GameState::DeleteLocationFiles("x/../02_Hall");

    for (const char* name : {"x/../../Escaped", "x\\..\\..\\Escaped", "..Escaped", "x/../02_Hall"})
        EXPECT_THAT(log.text, HasSubstr("Refused the map name \"" + std::string(name) + "\""));
    EXPECT_FALSE(fs::exists(Application::persistentDataPath() / "Escaped.MAP"));
    EXPECT_TRUE(fs::exists(InSaves("Location_02_Hall.MAP")));
    EXPECT_TRUE(fs::exists(SavesBackupManager::GetBackupRootPath() / "299"));
    // The refused names must not spoil the save either: it was written after they were asked for,
    // and it still loads.
    EXPECT_TRUE(Restart());
}

}
}
