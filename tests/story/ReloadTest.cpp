/*
 * Overwrites save files with unreadable bytes and reloads through the controller's coroutine, to
 * check that a backup is tried first and that starting over keeps the unreadable files.
 */
#include "engine/platform/Files.h"
#include "state/PlayingData.h"
#include "state/files/SavesBackupManager.h"
#include "story/RunnerFixture.h"

#include <filesystem>

namespace game
{
namespace
{

namespace fs = std::filesystem;

class Reload : public storytest::RunnerTest
{
protected:
    void ReloadNow()
    {
        const auto run = lua->StartCoroutine(lua->ReloadFromSave(false, false, false));
        ASSERT_TRUE(support::StepUntil([&] { return !run.IsRunning(); }, 30.0f));
    }

    static void Damage(const std::string& file)
    {
        // The whole file is replaced by 300 equal bytes, so it still exists but cannot be read as
        // a save.
        Files::WriteAtomically(GameState::GetSavesDirectory() + file, std::string(300, '\xa7'));
    }
};

TEST_F(Reload, AnUnreadableSaveComesBackFromItsBackupsAndIsNeverWipedForANewGame)
{
    // Two saves are needed: the second, with 7 crystals, leaves the first, with 5, as the backup.
    PlayingData::instance().SetCrystals(5);
    GameState::SaveSync(true);
    PlayingData::instance().SetCrystals(7);
    GameState::SaveSync(true);

    Damage("Dictionary.REC");
    ReloadNow();
    EXPECT_FALSE(GameState::isNewGame());
    EXPECT_EQ(PlayingData::instance().crystals(), 5) << "the part came from its backup";

    // With its backup gone too the reload starts over, but keeps the unreadable files for the player.
    Damage("Dictionary.REC");
    Damage("Dictionary.BackupREC");
    ReloadNow();
    EXPECT_EQ(PlayingData::instance().crystals(), 0);
    EXPECT_TRUE(fs::exists(SavesBackupManager::GetBackupRootPath() / "Unreadable"));
}

}
}
