#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace engine
{
class AudioSource;
class Image;
class Sprite;
class Texture;

/// Plays a movie with its sound. A thread of its own decodes a little ahead, and each step only hands the picture that is due
/// to the texture. A movie that cannot be played logs one error with its name and counts as ended, so whoever waits goes on.
class VideoPlayer final : public Component
{
public:
    ~VideoPlayer() override { Close(); }

    static void Describe(Description<VideoPlayer>& d);
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { Close(); }
    void OnFieldsChanged() override { ApplyVolume(); }

    /// Opens `clip`, or the file at `url` when there is no clip, and shows its first picture. False, with the reason
    /// logged, when there is no movie to play there; the player has then ended.
    bool Prepare();
    /// Prepares the movie if that has not been done, and plays it from where it stands.
    void Play();
    /// Holds the picture and the sound.
    void Pause();
    /// Closes the movie: a new Play starts it again from its beginning.
    void Stop();
    /// Goes back to the first picture, playing or not.
    void Rewind();

    bool isPrepared() const { return static_cast<bool>(decoder); }
    bool isPlaying() const { return isStarted && !isHeld && !ended; }
    bool isPaused() const { return isStarted && isHeld; }
    bool hasEnded() const { return ended; }
    /// Seconds; 0 for a movie that cannot be played.
    double length() const { return header.seconds; }
    double frameRate() const { return header.frameRate; }
    Vec2i size() const { return header.size; }
    /// The second of the movie that is showing.
    double time() const { return clock; }
    float volume() const { return loudness; }
    void SetVolume(float value);

    /// The movie's pictures; none before it is prepared.
    const AssetRef<Texture>& texture() const { return pictures; }
    const AssetRef<Sprite>& sprite() const { return picture; }
    /// Raised once when the last picture has had its time, or when the movie turns out not to play.
    Signal<>& OnEnded() { return endedSignal; }

    AssetRef<VideoClip> clip;
    /// A file outside the bundles.
    std::string url;
    /// Shows the pictures.
    Ref<Image> targetImage;
    /// The movie's sound is heard at its volume and is muted with it, so it follows the game's sound switch.
    Ref<AudioSource> audioSource;
    bool playOnAwake = false;

private:
    void Close();
    void Fail(const std::string& reason);
    void ShowDuePicture(bool wait);
    void AdvanceClock();
    void ReportDamage();
    float HeardVolume() const;
    void ApplyVolume() const;

    std::unique_ptr<MovieDecoder> decoder;
    std::shared_ptr<SoundStream> sound;
    AudioBackend::Voice voice = 0;
    bool isHeard = false;
    bool followsDevice = false;
    bool damageReported = false;
    mutable float appliedVolume = -1.0f;
    MovieInfo header;
    AssetRef<Texture> pictures;
    AssetRef<Sprite> picture;
    double clock = 0.0;
    std::int64_t steps = 0;
    double shownUntil = 0.0;
    float loudness = 1.0f;
    bool isStarted = false;
    bool isHeld = false;
    bool ended = false;
    bool endAnnounced = false;
    Signal<> endedSignal;
};
}
