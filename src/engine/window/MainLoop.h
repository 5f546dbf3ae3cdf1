#pragma once

#include <functional>

namespace engine
{

class Window;

/// Steps the game in real time and shows it in the window, until it quits and nothing holds the quit.
void RunMainLoop(Window& window);

/// Steps the game in real time and shows it in the window as the main loop does, until `isDone` says so: a picture the
/// same as the last is not drawn again, and between steps the loop sleeps.
void RunPaced(Window& window, const std::function<bool()>& isDone);

}
