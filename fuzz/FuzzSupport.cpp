#include "FuzzSupport.h"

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
}

void OpenGame()
{
    Prepare();
    static std::ostringstream output;
    static playtest::Script script(output);
    playtest::LevelPlayer(script).OpenGame();
}

}
