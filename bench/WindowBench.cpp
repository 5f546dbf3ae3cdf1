#include "Floor.h"
#include "Overdraw.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "playtest/script/Script.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <sstream>

// The overdraw of a window over the manor and over a level, each frame drawn whole: the world behind it, its dim veil, the
// window's own backdrop and what stands on it.

namespace game
{
namespace
{

/// The windows, each opened on a new game's manor or in a level as a player opens them. The budgets: the layers that
/// cover all the screen are the backdrop of the world behind (the manor's dusk in its tiles, or a level's backdrop) and the
/// veil over it, two; the screens covered one over another stay within 6.5: the manor's own 5, and one and a half for the
/// veil, the window and what stands on it; and of those all but the opaque backdrop's screen may blend. The shop sells
/// nothing for money, so `shop` opens the dialog that says no coins are for sale: the `shop_*` figures are that dialog's.
void OverdrawBehindAWindow(benchmark::State& state)
{
    constexpr int mostFullScreenLayers = 2;
    constexpr double mostScreensCovered = 6.5;
    constexpr double mostScreensBlended = mostScreensCovered - 1.0;
    const struct
    {
        const char* name;
        const char* commands;
    } windows[] = {
        {"shop_over_map", "start\nwait 30\nclosewindows\nshop\nwait 40"},
        {"book_over_map", "closewindows\nwait 30\nbook\nwait 40"},
        // The book is left open by the case before (a script's closewindows keeps it): shut, as a player would, so the
        // gifts open over the map and not in the book's fading veil.
        {"daily_gift_over_map", "key Escape\nwait 60\nclosewindows\nwait 30\ngift daily\nwait 40"},
        {"shop_over_level", "closewindows\nwait 30\nlevel 45\nshop\nwait 40"},
    };
    std::ostringstream output;
    playtest::Script script{output};
    bench::Figures figures(state);
    int fullScreenLayers = 0;
    double covered = 0.0;
    double blended = 0.0;
    for ([[maybe_unused]] auto _ : state)
    {
        if (!script.Run(fmt::format("size {} {}", bench::Floor::width, bench::Floor::height)))
            state.SkipWithError(script.error().c_str());
        for (const auto& [name, commands] : windows)
        {
            if (!script.Run(commands))
            {
                state.SkipWithError(fmt::format("{} did not open: {}", name, script.error()).c_str());
                return;
            }
            engine::DrawList list;
            engine::Screen::Record(list);
            // Drawn once, so that what its pictures' copies hold is known.
            engine::Screen::Capture();
            const int layers = bench::FullScreenLayers(list);
            const double screens = bench::ScreensCovered(list);
            figures.Add(std::string(name) + "_full_screen_layers", layers);
            figures.Add(std::string(name) + "_screens_covered", screens);
            const double screensBlended = bench::ScreensBlended(list);
            figures.Add(std::string(name) + "_screens_blended", screensBlended);
            fullScreenLayers = std::max(fullScreenLayers, layers);
            covered = std::max(covered, screens);
            blended = std::max(blended, screensBlended);
        }
    }
    figures.Add("full_screen_layers_most", fullScreenLayers, mostFullScreenLayers);
    figures.Add("screens_covered_most", covered, mostScreensCovered);
    figures.Add("screens_blended_most", blended, mostScreensBlended);
}
BENCHMARK(OverdrawBehindAWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}
}
