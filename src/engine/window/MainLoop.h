#pragma once

namespace engine
{

class Window;

/// Steps the game in real time and shows it in the window, until it quits and nothing holds the quit.
void RunMainLoop(Window& window);

}
