/*
 * Checks that file writes happen whole or not at all, and that preferences and the device
 * identifier belong to the current data folder. Counting directory entries after each save reveals
 * any draft left behind. The last test switches the data path away and back, so the order of its
 * steps matters.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Files, AWriteThatFailsLeavesNothingBehind)
{
    const TemporaryDirectory folder;
    Files::WriteAtomically(folder.path() / "taken/save", "old");
    // "taken" is a folder that holds a file, so no file can take its place.
    EXPECT_THROW(Files::WriteAtomically(folder.path() / "taken", "new"), std::system_error);
    EXPECT_EQ(Files::Read(folder.path() / "taken/save"), "old");
    // Just "taken" itself; a forgotten draft would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_FALSE(Files::Read(folder.path() / "taken"));
}

TEST(Files, SeveralFilesAreReplacedTogetherOrNotAtAll)
{
    const TemporaryDirectory folder;
    const auto first = folder.path() / "first";
    Files::WriteAtomically(first, "old");
    // The second path needs "first" to be a folder, which it is not, so the valid first entry must
    // not go through either.
    EXPECT_THROW(Files::WriteAllAtomically({{first, "new"}, {first / "under a file", "new"}}), std::system_error);
    EXPECT_EQ(Files::Read(first), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    // The backup takes the old content over before the file gets its new one.
    const auto backup = folder.path() / "first.backup";
    Files::WriteAllAtomically({{backup, "old", first}, {first, "new"}, {folder.path() / "made/second", "2"}});
    EXPECT_EQ(Files::Read(backup), "old");
    EXPECT_EQ(Files::Read(first), "new");
    EXPECT_EQ(Files::Read(folder.path() / "made/second"), "2");
    // first, first.backup, the folder made, and made/second.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.path()), {}), 4);

    // A stop between the two replacements leaves the backup a second name of the file; the next save leaves no draft.
    std::filesystem::remove(backup);
    std::filesystem::create_hard_link(first, backup);
    // On POSIX systems, renaming one name of a file onto another name of the same file succeeds
    // and does nothing. A draft linked to "first" would then stay beside the backup, and the count
    // below would be 5.
    Files::WriteAllAtomically({{backup, "new", first}, {first, "newer"}});
    EXPECT_EQ(Files::Read(backup), "new");
    EXPECT_EQ(Files::Read(first), "newer");
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.path()), {}), 4);
}

TEST(Preferences, OutliveTheRunAndSurviveADamagedFile)
{
    const auto firstHome = Application::persistentDataPath();
    Preferences::SetInt("StopStage", -1);
    Preferences::SetString("Name", "Жанна");
    const std::string device = Device::uniqueIdentifier();

    const TemporaryDirectory damagedHome;
    Files::WriteAtomically(damagedHome.path() / "preferences.json", "{\"StopStage\": ");
    Application::SetPersistentDataPath(damagedHome.path());
    // The JSON breaks off before its value, so the fallback 7 is returned, and the -1 set under
    // the first home must not show through.
    EXPECT_EQ(Preferences::GetInt("StopStage", 7), 7);

    Application::SetPersistentDataPath(firstHome);
    EXPECT_EQ(Preferences::GetInt("StopStage"), -1);
    EXPECT_EQ(Preferences::GetString("Name"), "Жанна");
    // "Name" holds a string, so asking for it as an int gives the fallback.
    EXPECT_EQ(Preferences::GetInt("Name", 3), 3);
    EXPECT_EQ(Device::uniqueIdentifier(), device);
}
