#pragma once

#include "core/Game.h"

namespace game
{
class AppearOnClickText;
class IntroTextController;
class VideoPlayerController;

/// The intro movie, which the title plays when the build has the template "Video/Intro": the picture and its sound with
/// timed subtitles, skipped by two taps.
class StartMovieController final : public Component
{
public:
    static void Describe(Description<StartMovieController>& d);
    void OnWake() override;
    void OnUpdate() override;

    /// Ends when the canvases have faded in and the movie has ended or been skipped; none when it plays already.
    RoutineHandle Play();
    /// Fades out and goes; none when it does not play.
    RoutineHandle Stop();
    void StopVideo();

protected:
    void PlayVideo();
    void SetActive(bool enable);
    void SetClick(bool enable);
    void StartClick();
    void EndClick();
    void UpdateClickCoordinates();
    bool CanBeClicked() const;
    void HandleClick();
    void StopWaitingVideoEnd();
    void StopCurrentAnimation();
    void StopCoroutines();
    void Destruct();
    void InitCanvases();
    Routine WaitPlay(RoutineHandle fadeIn, RoutineHandle videoEnd);
    Routine WaitVideoEnd();
    Routine FadeOutAndGo(RoutineHandle fadeOut);

    /// The picture's canvas, with a fade group.
    Ref<Canvas> videoCanvas;
    Ref<Canvas> subsCanvas;
    Ref<VideoPlayerController> videoPlayer;
    Ref<IntroTextController> subs;
    Ref<AppearOnClickText> skipText;
    /// A press has started.
    bool isClicked = false;
    /// Where the press began, in screen pixels.
    Vec2 clickCoordinates{0.0f};
    bool active = false;
    bool skipped = false;
    RoutineHandle currentAnimation;
    RoutineHandle waitingVideoEnd;
    /// The movie's own play, on its component.
    RoutineHandle videoAnimation;
};

}
