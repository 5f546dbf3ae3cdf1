#include "playtest/script/Script.h"

#include "core/frame/CoroutineManager.h"
#include "debug/DebugMode.h"
#include "debug/tests/BaseTest.h"
#include "engine/platform/Files.h"
#include "server/CloudSaveManager.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

#include <ostream>

namespace playtest
{
namespace
{

/// A tester's build would ask the tester list first; a script is a tester by definition.
void SwitchDebugMode(Script& script, Arguments& arguments)
{
    const std::string state = arguments.Word();
    if (state != "on" && state != "off")
        throw CommandFailed("debug takes on or off, not " + state);
    if (game::DebugMode::enableStatus != (state == "on"))
        game::DebugMode::Switch();
    script.Step();
}

game::CloudSaveFormat ReadFormat(Arguments& arguments)
{
    const std::string format = arguments.Word();
    if (format != "V0" && format != "V1")
        throw CommandFailed("the cloud formats are V0 and V1, not " + format);
    return format == "V0" ? game::CloudSaveFormat::V0 : game::CloudSaveFormat::V1;
}

/// "write V0|V1 FILE" keeps the save as the cloud would get it; "import V0|V1 FILE" loads such a text into a new game.
void UseCloudSave(Script& script, Arguments& arguments)
{
    const std::string what = arguments.Word();
    const auto format = ReadFormat(arguments);
    const auto file = std::filesystem::absolute(arguments.Rest());
    if (what == "write")
    {
        game::PlayerCloudSave::CaptureMaps();
        engine::Files::WriteAtomically(file, game::PlayerCloudSave::Write(game::GameState::saveData(), format));
        return;
    }
    if (what != "import")
        throw CommandFailed("cloudsave writes or imports, it does not " + what);
    const auto text = engine::Files::Read(file);
    if (!text)
        throw CommandFailed("cannot read " + file.string());
    // The oldest build of each format that this game knows.
    const int build = format == game::CloudSaveFormat::V0 ? game::PlayerCloudSave::lastV0AndroidBuild
                                                          : game::PlayerCloudSave::lastV0AndroidBuild + 1;
    const auto import =
        game::CoroutineManager::StartRoutine(game::BaseTest::ImportAndWaitForReload(*text, game::RemotePlatform::Android, build));
    script.StepUntil([&import] { return !import.keepWaiting(); }, "the imported save's map");
}

const Commands debugCommands{
    {"cloudsave", "write|import V0|V1 FILE", "writes the save as a cloud-save text of that format, or loads one into a new game",
     UseCloudSave},
    {"debug", "on|off", "switches the testers' tools on or off, as a tester on the server's list does with Backspace",
     SwitchDebugMode},
};

}
}
