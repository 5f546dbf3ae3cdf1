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

/// Plays a movie with its sound. A thread of its own opens the movie and decodes a little ahead, and each step only hands the
/// picture that is due to the texture, so no frame waits for the movie. A movie that cannot be played logs one error with its
/// name and counts as ended, so whoever waits goes on.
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

    /// Begins to open `clip`, or the file at `url` when there is no clip, on the decoder's thread; the player is preparing
    /// until a step finds it open, and then shows its first picture. False, with the reason logged, when there is no movie
    /// to open there; the player has then ended, as it has when the movie turns out not to play. The silent form waits here
    /// for the opening, so that a movie shows the same pictures in every run.
    bool Prepare();
    /// Prepares the movie if that has not been done, and plays it from where it stands, or once it is prepared.
    void Play();
    /// Waits until the decoder's thread has opened the movie or found that it cannot, and takes what it found: for tools.
    void FinishPreparing();
    /// Holds the picture and the sound.
    void Pause();
    /// Closes the movie: a new Play starts it again from its beginning.
    void Stop();
    /// Goes back to the first picture, playing or not.
    void Rewind();

    bool isPrepared() const { return decoder && !preparing; }
    /// The movie is being opened on the decoder's thread; what it holds (its length, size, sound) is not known yet.
    bool isPreparing() const { return decoder && preparing; }
    /// Also while a movie asked to play is being prepared.
    bool isPlaying() const { return !isHeld && !ended && (isStarted || (isPreparing() && playsWhenPrepared)); }
    bool isPaused() const { return isStarted && isHeld; }
    bool hasEnded() const { return ended; }
    /// Seconds; 0 while it is prepared and for a movie that cannot be played.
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
    /// Takes what the decoder's thread found, once it has opened the movie; with `wait`, waits for it. False while it opens
    /// and when it could not.
    bool TakeOpened(bool wait);
    void Start();
    void ReportOnce(const std::string& damage);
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
    bool preparing = false;
    bool playsWhenPrepared = false;
    bool ended = false;
    bool endAnnounced = false;
    Signal<> endedSignal;
};
}
