#pragma once

#include "engine/base/Signal.h"

/// The frame. Whoever owns the process (the window, playtest, a test) calls Step sixty times for each second of play.
namespace engine::Loop
{

/// The places in a step where the engine's other modules do their work.
enum class Stage
{
    Input,   ///< First of all: the queued presses become this step's input.
    Pointer, ///< Pointer events go out, before any update.
    Layout,  ///< After destruction, before drawing.
    Draw,    ///< Before the routines that wait for the end of the frame.
    EndOfStep
};

Signal<>& On(Stage stage);

/// Runs a scene change that is due, input, pointer events, pending starts, fixed update, update, routines, animation,
/// late update, destruction, layout, drawing and end-of-frame waits; then frees what can be freed.
void Step();
void Step(int count);

}
