/*
 * The test makes the save folder read-only and checks that a failed save is logged, told to the
 * player once and leaves the files as they were. The failing part runs in a separate process, so
 * that the capabilities given up there stay with the test process. Back in the parent, the
 * folder's bytes are compared and the old save is loaded.
 */
#include "boot/loading/NavigationController.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"
#include "support/Support.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace game
{
namespace
{

namespace fs = std::filesystem;

/// The files of the save folder with their bytes.
std::map<std::string, std::string> FilesOfTheSaveFolder()
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(GameState::GetSavesDirectory()))
        files[entry.path().filename().string()] = Files::Read(entry.path()).value_or("");
    return files;
}

std::string NoticeOnTheScreen()
{
    support::StepSeconds(0.5f);
    const auto plate = FindObject("TextNotificationController/Plate");
    return plate && plate->GetComponent<CanvasGroup>()->alpha > 0 ? plate->Find("Label")->GetComponent<Text>()->text : "";
}

/// Lets permissions count for this process, as for a player's, though it runs as root: a folder's owner without write
/// permission can then write nothing into it.
bool HeedPermissions()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface uses two 32-bit words. The three capabilities have numbers below
    // 32, so their bits are in data[0]; the other bits stay as capget gave them.
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
    if (syscall(SYS_capget, &header, data.data()) != 0)
        return false;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[0].effective &= ~(1u << capability);
    return syscall(SYS_capset, &header, data.data()) == 0;
}

TEST(SaveFiles, AReadOnlySaveFolderIsToldToThePlayerAndLosesNothing)
{
    GameState::NewGame("");
    GameState::SetIntGlobalVariable("stamp", 1);
    GameState::SaveSync(true);
    const auto before = FilesOfTheSaveFolder();
    const std::string notice = LocaleController::instance().GetLabel("saveFailed");

    // The life that saves heeds the folder's permissions, as a player's game does.
    EXPECT_TRUE(support::LivesInAProcessOfItsOwn([&notice] {
        // The mode is changed on disk, where it outlives the child, so the parent has to give the
        // write permission back below. Returning false fails the expectation instead of passing
        // with nothing tested.
        if (chmod(GameState::GetSavesDirectory().c_str(), 0555) != 0 || !HeedPermissions())
            return false;
        const support::LogWatch log;
        // The notice waits for the loading screen to go, so loading has to count as finished.
        NavigationController::loadingProgress = 100;
        GameState::SetIntGlobalVariable("stamp", 2);
        GameState::SaveSync(true);
        const bool logged = log.text.find("Error in GameState.Save(): ") != std::string::npos;
        const bool told = NoticeOnTheScreen() == notice;
        // Time for the first notice to leave, so that an empty text after the next failure means
        // it was not told twice.
        support::StepSeconds(4);
        GameState::SetIntGlobalVariable("stamp", 3);
        GameState::SaveSync(true);
        const bool once = NoticeOnTheScreen().empty();
        return logged && told && once;
    }));

    fs::permissions(GameState::GetSavesDirectory(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(FilesOfTheSaveFolder(), before) << "nothing is written, and no draft is left";
    GameState::saveIsLoaded = false;
    GameState::EasyLoad();
    ASSERT_TRUE(GameState::StartLoad(LoadType::FromRecAndBackups));
    // The 2 and the 3 were set in the child's memory alone, so the load finds 1.
    EXPECT_EQ(GameState::GetIntGlobalVariable("stamp", 0), 1);
}

}
}
