#pragma once

#include "core/Game.h"

#include <filesystem>

namespace game
{

/// Saves one frame of the main camera as a picture beside the game's data, once each time its object starts.
class CaptureGIF final : public Component
{
public:
    static void Describe(Description<CaptureGIF>& d);

    void OnStart() override { StartCoroutine(TakeSingleScreenshot()); }
    /// Under the folder that holds the game's data folder.
    static std::filesystem::path GetFullPath(const std::string& assetPath);
    Routine TakeSingleScreenshot();

    /// The file that the capture writes.
    std::filesystem::path FilePath() const { return GetFullPath(ScreenshotDir) / (ScreenshotPrefix + ".png"); }
    bool captured() const { return done; }

    int ScreenshotWidth = 512;
    std::string ScreenshotDir = "PNGsForGIF";
    std::string ScreenshotPrefix = "Capture_";

private:
    bool done = false;
};

/// A testers' button that saves the main camera's frame: each press makes a new capture from its template, which saves
/// once as it starts, and the button then names the file.
class FrameCaptureButton final : public Component
{
public:
    static void Describe(Description<FrameCaptureButton>& d);

    void Capture();

    Ref<CaptureGIF> capturePrefab;
    Ref<Text> label;

private:
    Routine ShowWhenSaved(Ref<CaptureGIF> capture);

    Ref<CaptureGIF> lastCapture;
};

/// Measures milliseconds of the time of day, and writes them to the engine's log, one by one or gathered and sorted.
class Stopwatch
{
public:
    void Start();
    void Stop(const std::string& message);
    /// 0 until it has stopped.
    double delta() const { return completed ? endTime - startTime : 0.0; }

    /// While gathering, a second measurement under the same message is refused with an exception.
    void Log(const std::string& message, double value);
    static void ShowLog(const std::string& message, double value);
    static void StartLogAggregation();
    static void StopLogAggregation() { aggregation = false; }
    /// The largest first; equal ones keep their order.
    static void SortAggregatedLogs();
    static void ShowAggregatedLogs();
    /// The milliseconds since local midnight: the stopwatch's clock, which tests may set.
    static inline std::function<double()> timeOfDay;

    static inline bool aggregation = false;
    static inline std::vector<std::pair<std::string, double>> aggregations;

private:
    double startTime = 0.0;
    double endTime = 0.0;
    bool completed = true;
};

/// Shows the colours of the running level's board as letters, row by row from the top.
class ArrayController final : public Component
{
public:
    void OnStart() override;
    void OnUpdate() override;
    static std::string GetLetterColor(const std::string& color);
    /// The text of the running level's board, or empty without one.
    static std::string BoardText();

private:
    Ref<Text> text;
};

}
