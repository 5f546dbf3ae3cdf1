/*
 * Copies the save folder to and from backup folders, uploads a backup and deletes backups. The
 * operations on one build get their folder from GetBackupFolderPath, which refuses a bad build
 * number, and then do nothing more. Copying goes through CopyFolderFiles in both directions. Saves
 * that could not be read are kept apart, in numbered folders of their own.
 */
#include "state/files/SavesBackupManager.h"

#include "core/frame/CoroutineManager.h"
#include "core/log/Logger.h"
#include "core/util/PathManager.h"
#include "core/util/StringFunctions.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "server/BinaryFileUploader.h"
#include "server/ServerManager.h"
#include "state/GameState.h"
#include "state/files/Codecs.h"
#include "state/files/GameVersion.h"

namespace game
{
namespace
{

namespace fs = std::filesystem;

// The last builds that kept their backups in the data directory itself.
constexpr int lastAndroidBuildWithoutRoot = 177;
constexpr int lastIosBuildWithoutRoot = 214;

// Lies inside the backup root, so DeleteAllBackups removes it as well. Its name cannot clash with
// a build's folder, which is all digits.
fs::path UnreadableSavesRoot()
{
    return SavesBackupManager::GetBackupRootPath() / "Unreadable";
}

// A missing source counts as success with nothing copied. A failure midway returns false and
// leaves the files copied so far; files in the target that the source lacks are not removed.
bool CopyFolderFiles(const fs::path& from, const fs::path& to, const std::string& failure)
{
    try
    {
        if (fs::exists(from))
            for (const std::string& file : PathManager::GetFilesInDirectory(from))
                Files::WriteAtomically(to / fs::path(file).filename(), FileReader::ReadFileAsBytes(file));
        return true;
    }
    catch (const std::exception& error)
    {
        Logger::LogError(failure + error.what());
        return false;
    }
}

// A folder that does not exist is no error for remove_all, so nothing is logged for it.
void DeleteFolder(const fs::path& folder, const std::string& operation)
{
    std::error_code error;
    fs::remove_all(folder, error);
    if (error)
        Logger::LogError(operation + ": Path " + folder.string() + " error " + error.message());
}

}

fs::path SavesBackupManager::GetBackupRootPath()
{
    return Application::persistentDataPath() / "Backups";
}

fs::path SavesBackupManager::GetBackupRootPath(const std::string& buildNumber)
{
    const auto number = StringFunctions::ParseNumber<int>(buildNumber);
    const RemotePlatform platform = ServerManager::GetCurrentPlatform();
    // The limits are inclusive: on Android, build 177 has its backup in the data directory and
    // build 178 under "Backups". A text that is no number, or another platform, gets "Backups".
    const bool isOld = number && ((platform == RemotePlatform::Android && *number <= lastAndroidBuildWithoutRoot) ||
                                  (platform == RemotePlatform::iOS && *number <= lastIosBuildWithoutRoot));
    return isOld ? Application::persistentDataPath() : GetBackupRootPath();
}

std::optional<fs::path> SavesBackupManager::GetBackupFolderPath(const std::string& /*buildVersion*/,
                                                                const std::string& buildNumber)
{
    // Digits alone cannot name a parent folder or hold a separator, so the path stays under its
    // root. Build "300" on Android gives "Backups/300", and "150" gives "150" in the data
    // directory itself.
    if (!buildNumber.empty() && buildNumber.find_first_not_of("0123456789") == std::string::npos)
        return GetBackupRootPath(buildNumber) / buildNumber;
    Logger::LogError("Refused the build number \"" + buildNumber + "\"");
    return std::nullopt;
}

void SavesBackupManager::MakeSavesBackup(const std::string& buildVersion, const std::string& buildNumber)
{
    if (const auto folder = GetBackupFolderPath(buildVersion, buildNumber))
        CopyFolderFiles(GameState::GetSavesDirectory(), *folder, "Can't make saves backup: ");
}

void SavesBackupManager::RestoreSavesBackup(const std::string& buildVersion, const std::string& buildNumber)
{
    if (const auto folder = GetBackupFolderPath(buildVersion, buildNumber))
        CopyFolderFiles(*folder, GameState::GetSavesDirectory(), "Can't restore saves backup: ");
}

void SavesBackupManager::SendBackupToFtp(const std::string& buildVersion, const std::string& buildNumber)
{
    const auto folder = GetBackupFolderPath(buildVersion, buildNumber);
    if (!folder)
        return;
    // The files are read from the backup folder, not from the live saves; an empty result starts
    // no upload.
    std::string bytes = UploadSavesScheme{GameState::GetCurrentSaveFiles(*folder, LoadType::FromRec)}.Serialize();
    if (!bytes.empty())
        CoroutineManager::StartRoutine(BinaryFileUploader::StartUploadFile(std::move(bytes), buildNumber), "SendBackupToFtp");
}

void SavesBackupManager::DeleteBackup(const std::string& buildVersion, const std::string& buildNumber)
{
    if (const auto folder = GetBackupFolderPath(buildVersion, buildNumber))
        DeleteFolder(*folder, "DeleteBackup");
}

void SavesBackupManager::DeleteAllBackups()
{
    const fs::path root = GetBackupRootPath();
    std::error_code missing;
    // Refuses when the save folder lies directly in the root, since the saves would be deleted
    // too. equivalent compares the real directories, so ".." and links do not mislead it; if the
    // root is missing it gives false and the deletion finds nothing. Backups of old builds in the
    // data directory are not touched.
    if (fs::equivalent(fs::path(GameState::GetSavesDirectory()) / "..", root, missing))
        Logger::LogError("DeleteAllBackups: Path " + root.string() + " contains Saves Directory");
    else
        DeleteFolder(root, "DeleteAllBackups");
}

bool SavesBackupManager::KeepUnreadableSave()
{
    int number = 1;
    // Takes the first free number: with folders 1 and 2 present, the copy goes to 3. An earlier
    // unreadable save is thus not overwritten.
    for (std::error_code missing; fs::exists(UnreadableSavesRoot() / std::to_string(number), missing);)
        ++number;
    return CopyFolderFiles(GameState::GetSavesDirectory(), UnreadableSavesRoot() / std::to_string(number),
                           "Can't make saves backup: ");
}

void SavesBackupManager::DeleteUnreadableSaves()
{
    DeleteFolder(UnreadableSavesRoot(), "DeleteBackup");
}

}
