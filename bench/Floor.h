#pragma once

#include "Figures.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

// Frames are measured against a floor that the same run measures too, since these machines are shared and their speed
// comes and goes: a figure is the ratio of a frame's time to the floor's.

namespace bench
{

/// The frames that a frame's benchmark times, each beside one of the floor: their medians make its figures. A benchmark left
/// to choose would measure a single frame, for the first pass that is over budget ends it.
constexpr int framesMeasured = 120;

/// What the screen costs at the least: a bare OpenGL ES loop with a shader of its own that draws a full-screen background
/// and 352 sprites from one atlas at 1280x720 and reads the picture back, with nothing of the engine between.
class Floor
{
public:
    static constexpr int width = 1280;
    static constexpr int height = 720;
    static constexpr int sprites = 352;

    Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor();

    /// Draws and reads back one frame, in a context of its own; the one that was current is current again afterwards.
    void DrawFrame();

private:
    struct Gl;
    std::unique_ptr<Gl> gl;
};

/// Times `frame` and the floor by turns for each iteration, and adds to the figures their medians and "ratio_to_floor",
/// the ratio of the two, with its budget. `prepare`, when given, runs untimed before each frame: it sets up what the frame
/// is to show.
void MeasureAgainstFloor(benchmark::State& state, Figures& figures, const std::function<void()>& frame, double budget,
                         const std::function<void()>& prepare = {});
/// The same for a frame of the scene as it plays, a step of the game and its picture read back at 1280x720: a scene's
/// benchmark is this one call. What stands still is not drawn again, as in the game's window.
void MeasureSceneAgainstFloor(benchmark::State& state, Figures& figures, double budget,
                              const std::function<void()>& prepare = {});

}
