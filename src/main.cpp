#include "boot/loading/SceneNames.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"

#include <cstdio>
#include <cstdlib>

int main()
{
    using namespace engine;
    try
    {
        Window window("Lumenfold");
        if (const auto icon = Assets::Find<Sprite>("resources/Icon"))
            window.SetIcon(*icon);

        Application::UseRealBackends();
        Scenes::Load(game::SceneNames::start);
        RunMainLoop(window);
        Application::UseSilentBackends();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "Lumenfold cannot start: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
