#pragma once

#include "core/Game.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{
class VideoPlayer;
}

namespace game
{

/// When a subtitle fades in or out: seconds and frames at thirty a second.
struct PhraseTiming
{
    static void Describe(Description<PhraseTiming>& d);

    static constexpr int fps = 30;
    static constexpr float deltaFrame = 1.0f / fps;

    float timeStart() const { return static_cast<float>(secondStart) + static_cast<float>(frameStart) * deltaFrame; }
    float timeEnd() const { return static_cast<float>(secondEnd) + static_cast<float>(frameEnd) * deltaFrame; }
    float duration() const { return timeEnd() - timeStart(); }
    /// "seconds:frames".
    static int GetSecondsFromString(const std::string& text);
    static int GetFramesFromString(const std::string& text);

    int secondStart = 0;
    int frameStart = 0;
    int secondEnd = 0;
    int frameEnd = 0;
};

struct IntroHintMeta
{
    static void Describe(Description<IntroHintMeta>& d);

    PhraseTiming fadeIn;
    PhraseTiming fadeOut;
};

/// The timings of the intro's subtitles; the texts of each language pair with them by position.
class IntroHints final : public SettingsAsset
{
public:
    static void Describe(Description<IntroHints>& d);

    std::vector<IntroHintMeta> hints;
};

/// The intro's subtitles, each faded in and out at its time.
class IntroTextController final : public Component
{
public:
    static void Describe(Description<IntroTextController>& d);

    enum class PhraseStep
    {
        FadeIn,
        FadeOut
    };

    struct Phrase
    {
        std::string text;
        std::map<PhraseStep, PhraseTiming> timing;
    };

    /// Keeps the subtitle clear of the letterbox that a wide screen puts round the movie.
    struct TextPositioner
    {
        static constexpr float subsNormalPosition = 184.0f;
        static constexpr float subsBlackLineMargin = 60.0f;
        static constexpr float videoAspectRatio = 16.0f / 9.0f;
        static constexpr float minAspectRatioToMoveSubs = 1.4f;

        /// Over a 16:9 picture fitted to the width, the subtitle sits above the black band below it.
        void Position() const;

        Ref<RectTransform> mainRect;
        Ref<RectTransform> parentRect;
    };

    void Init();
    RoutineHandle Launch();
    /// Where it stands.
    void Stop();

    Ref<CanvasGroup> canvasGroup;
    Ref<Text> text;
    /// The movie whose own clock the subtitles keep to, from its first picture; without one they count from the launch.
    Ref<VideoPlayer> movie;

private:
    Routine PlayPhrases();

    /// In the order of their fade-in.
    std::vector<Phrase> phrases;
    RoutineHandle animation;
    AssetRef<IntroHints> loadedHints;
};

}
