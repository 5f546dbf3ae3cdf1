#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game
{

/// Copies of the whole save folder: one for each build that the player has updated from, and saves that could not be read.
/// Errors are logged. A build number that is not all digits is refused, since it becomes a folder's name.
class SavesBackupManager
{
public:
    static std::filesystem::path GetBackupRootPath();
    static std::filesystem::path GetBackupRootPath(const std::string& buildNumber);
    static std::optional<std::filesystem::path> GetBackupFolderPath(const std::string& buildVersion,
                                                                    const std::string& buildNumber);

    static void MakeSavesBackup(const std::string& buildVersion, const std::string& buildNumber);
    /// Files that the backup lacks stay.
    static void RestoreSavesBackup(const std::string& buildVersion, const std::string& buildNumber);
    static void SendBackupToFtp(const std::string& buildVersion, const std::string& buildNumber);
    static void DeleteBackup(const std::string& buildVersion, const std::string& buildNumber);
    static void DeleteAllBackups();

    /// Copies the save folder to a new folder under "Backups/Unreadable"; false when that failed.
    static bool KeepUnreadableSave();
    static void DeleteUnreadableSaves();
};

}
