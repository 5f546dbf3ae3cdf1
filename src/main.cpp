#include "boot/loading/SceneNames.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"
#include "engine/window/WindowPlace.h"
#include "state/GameState.h"

#include <cstdio>
#include <cstdlib>

int main()
{
    using namespace engine;
    try
    {
        Window window("Lumenfold", KeptWindowPlace());
        if (const auto icon = Assets::Find<Sprite>("resources/Icon"))
            window.SetIcon(*icon);

        Application::UseRealBackends();
        Scenes::Load(game::SceneNames::start);
        Loop::Step();
        // Without its first scene the game has no boot, and so no dialog of its own either: it would stay a black window.
        if (Scenes::Active().Name() != game::SceneNames::start)
        {
            const std::string reason =
                "its data in " + Application::dataPath().string() + " is missing or damaged. Please install the game again.";
            std::fprintf(stderr, "Lumenfold cannot start: %s\n", reason.c_str());
            window.ShowError("Lumenfold cannot start", "Lumenfold cannot start: " + reason);
            return EXIT_FAILURE;
        }
        RunMainLoop(window);
        // However the game was left (its quit, the window's cross, a signal), the last save reaches the disk first.
        game::GameState::FinishWriting();
        KeepWindowPlace(window.place());
        Application::UseSilentBackends();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "Lumenfold cannot start: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
