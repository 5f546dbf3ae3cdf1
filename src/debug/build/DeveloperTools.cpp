/*
 * Helps developers look into a running game by saving a camera picture, timing stretches of code
 * and showing the board as text. The capture button creates a capture object and follows it with a
 * coroutine until the picture is saved. The stopwatch works on shared state as a single clock: a
 * start and a stop form one measurement, which is logged at once or, after aggregation has begun,
 * collected for sorting and showing later. The board text is rebuilt from the current level at
 * each update.
 */
#include "debug/build/DeveloperTools.h"

#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "engine/base/Console.h"
#include "engine/describe/Description.h"
#include "engine/platform/Application.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Text.h"
#include "level/scene/SceneController.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game
{
namespace
{
double MillisecondsOfTheDay()
{
    // A `timeOfDay` hook, when set, replaces the calendar, and has to count in milliseconds too.
    return Stopwatch::timeOfDay ? Stopwatch::timeOfDay() : Calendar::Now().timeOfDay().totalMilliseconds();
}
}

void CaptureGIF::Describe(Description<CaptureGIF>& d)
{
    d.Field("ScreenshotWidth", &CaptureGIF::ScreenshotWidth);
    d.Field("ScreenshotDir", &CaptureGIF::ScreenshotDir);
    d.Field("ScreenshotPrefix", &CaptureGIF::ScreenshotPrefix);
}

std::filesystem::path CaptureGIF::GetFullPath(const std::string& assetPath)
{
    // Resolves against the folder that contains the data folder, not the data folder itself.
    return Application::dataPath().parent_path() / assetPath;
}

Routine CaptureGIF::TakeSingleScreenshot()
{
    const auto camera = Camera::main();
    if (!camera)
        co_return;
    const auto folder = GetFullPath(ScreenshotDir);
    std::filesystem::create_directories(folder);
    const int width = ScreenshotWidth;
    // The height follows the camera's shape, with the fraction cut off: a width of 800 at an
    // aspect of 2 gives 400.
    const int height = static_cast<int>(static_cast<float>(width) / camera->aspect());
    auto target = std::make_shared<RenderTarget>(width, height);
    // The camera draws into the picture from here on; its former target is kept to be put back
    // after the capture.
    const auto formerTarget = std::exchange(camera->targetTexture, target);

    co_await EndOfFrame();
    // The camera may have been destroyed during the wait, so it is tested again before it is used.
    if (camera)
    {
        camera->Render();
        camera->targetTexture = formerTarget;
    }
    // The file is written before `done` is set, so code that waits for the flag finds the picture
    // in place.
    Files::WriteAtomically(folder / (ScreenshotPrefix + ".png"), target->ReadPixels().EncodeToPng());
    done = true;
    Console::Log("Screenshot Captured!");
}

void FrameCaptureButton::Describe(Description<FrameCaptureButton>& d)
{
    d.Field("capturePrefab", &FrameCaptureButton::capturePrefab);
    d.Field("label", &FrameCaptureButton::label);
    d.Operation("Capture", &FrameCaptureButton::Capture);
}

void FrameCaptureButton::Capture()
{
    if (!capturePrefab)
        return;
    // The former capture goes first, so the button keeps one at a time; a coroutine still waiting
    // for the old one sees it gone and ends.
    if (lastCapture)
        Destroy(lastCapture->OwnerRef());
    lastCapture = Instantiate(capturePrefab);
    StartCoroutine(ShowWhenSaved(lastCapture));
}

Routine FrameCaptureButton::ShowWhenSaved(Ref<CaptureGIF> capture)
{
    // A destroyed capture ends the wait as well, and the label then keeps its text. The lambda
    // holds its own copy of the reference.
    co_await Until([capture] { return !capture || capture->captured(); });
    if (capture && label)
        label->text = "Saved: " + capture->FilePath().filename().string();
}

void Stopwatch::Start()
{
    // A start during a measurement is ignored, so the time runs on from the first one.
    if (!completed)
        return;
    completed = false;
    startTime = MillisecondsOfTheDay();
}

void Stopwatch::Stop(const std::string& message)
{
    if (completed)
        return;
    completed = true;
    // The end is taken before logging, so the time spent on the log isn't part of the measurement.
    endTime = MillisecondsOfTheDay();
    Log(message, delta());
}

void Stopwatch::Log(const std::string& message, double /*value*/)
{
    if (!aggregation)
    {
        ShowLog(message, delta());
        return;
    }
    // The message serves as the key of an aggregated measurement, so timing the same one twice
    // before the next `StartLogAggregation` throws.
    if (std::ranges::any_of(aggregations, [&](const auto& entry) { return entry.first == message; }))
        throw std::invalid_argument("Stopwatch: \"" + message + "\" was measured already");
    aggregations.emplace_back(message, delta());
}

void Stopwatch::ShowLog(const std::string& message, double value)
{
    Console::Log(fmt::format("Stopwatch: {} {:.15g}", message, value));
}

void Stopwatch::StartLogAggregation()
{
    aggregation = true;
    // Results of an earlier aggregation are dropped here; show them before starting anew.
    aggregations.clear();
}

void Stopwatch::SortAggregatedLogs()
{
    // Longest first; equal times keep the order in which they were measured.
    std::ranges::stable_sort(aggregations, std::greater<>(), &std::pair<std::string, double>::second);
}

void Stopwatch::ShowAggregatedLogs()
{
    for (const auto& [message, value] : aggregations)
        ShowLog(message, value);
}

void ArrayController::OnStart()
{
    text = GetComponentInChildren<Text>();
}

void ArrayController::OnUpdate()
{
    if (text)
        text->text = BoardText();
}

std::string ArrayController::GetLetterColor(const std::string& color)
{
    static const std::map<std::string, std::string, std::less<>> letters = {
        {"Blue", " <color=#0000ffff>B</color>"}, {"Green", "<color=#008000ff>G</color>"},
        {"Pink", "<color=#ff00ffff>P</color>"},  {"Red", "<color=#ffa500ff>R</color>"},
        {"White", "<color=#ff0000ff>W</color>"}, {"Yellow", "<color=#ffff00ff>Y</color>"}};
    const auto found = letters.find(color);
    // A colour outside the table gives "X", the same mark that `BoardText` uses for a cell without
    // a gem.
    return found == letters.end() ? "X" : found->second;
}

std::string ArrayController::BoardText()
{
    const auto& level = SceneController::instance();
    // Between levels there may be no instance or no board, and the text is then empty.
    const auto board = level ? level->currentBoard() : nullptr;
    if (!board)
        return "";
    std::string grid;
    // The highest row is written first, so row 0 becomes the bottom line of the text.
    for (int row = board->rows - 1; row >= 0; --row)
    {
        for (int column = 0; column < board->columns; ++column)
        {
            const auto gem = board->GetGem(column, row);
            grid += (gem ? GetLetterColor(gem->color()) : std::string("X")) + "\t";
        }
        grid += "\n";
    }
    return grid;
}

}

template class engine::Registered<game::CaptureGIF>;
template class engine::Registered<game::ArrayController>;
template class engine::Registered<game::FrameCaptureButton>;
