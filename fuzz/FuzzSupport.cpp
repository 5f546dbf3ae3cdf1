#include "FuzzSupport.h"

#include "core/log/LogTransports.h"
#include "core/log/Logger.h"
#include "engine/base/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "playtest/script/LevelPlayer.h"

#include <sstream>

namespace fuzz
{

void Prepare()
{
    static const engine::TemporaryDirectory scratch;
    engine::Application::SetPersistentDataPath(scratch.path());
    engine::Console::SetPrintedFrom(engine::Console::Kind::Exception);
    // The log file's queue fills with every refused input until it is written out, which would make each input look as
    // if it leaked, and have it searched for leaks.
    game::Logger::UnregisterLogTransport(game::Logger::GetLogTransport<game::FileLogTransport>());
}

void OpenGame()
{
    Prepare();
    static std::ostringstream output;
    static playtest::Script script(output);
    playtest::LevelPlayer(script).OpenGame();
}

}
