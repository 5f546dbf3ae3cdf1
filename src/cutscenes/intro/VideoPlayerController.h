#pragma once

#include "core/Game.h"

namespace engine
{
class VideoPlayer;
}

namespace game
{

/// The intro's picture over the main camera's view, with its sound; every fade of it lasts animationTime.
class VideoPlayerController final : public Component
{
public:
    static void Describe(Description<VideoPlayerController>& d);

    static constexpr float animationTime = 0.5f;

    void Init();
    /// Ends after the fade-in and the movie's end.
    Routine PlayVideo();
    /// None when it does not play or has no player.
    RoutineHandle StopVideo();
    void StopCoroutines();
    /// From the play until the fade-out begins.
    bool isPlaying() const { return active; }

    Routine AppearCoroutine();
    Routine AppearVideo();
    Routine AppearSound();
    Routine DisappearCoroutine();
    Routine DisappearVideo();
    Routine DisappearSound();
    Routine ChangeAlpha(float time, float startAlpha, float targetAlpha);
    Routine ChangeVolume(float time, float startVolume, float targetVolume);
    Routine FinishAfterPlaying();
    void PlaySound();
    Ref<AudioSource> GetAudioSource() const;

    Ref<VideoPlayer> videoPlayer;
    /// The image that shows the pictures; its alpha fades them.
    Ref<Image> picture;

private:
    RoutineHandle currentAnimation;
    RoutineHandle waitingFinishCoroutine;
    bool active = false;
};

}
