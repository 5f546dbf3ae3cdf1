#pragma once

#include "core/Game.h"

namespace game
{
/// Gives an object numbered sounds of its own, for its clips to play. They fade out while its sprite is off the screen.
class AudioObjectController final : public Component
{
public:
    static void Describe(Description<AudioObjectController>& d);
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// The text is a track's number and whether it loops: "2 True".
    void PlaySoundByOwnSource(const std::string& trackAndLoop) { PlayFromText(source, trackAndLoop); }
    void PlaySoundByOwnSource(int num, bool loop) { PlayTrack(source, num, loop); }
    void PlaySoundByGlobalSource(const std::string& trackAndLoop);
    void PlaySoundByGlobalSource(int num, bool loop);
    void StopSoundByOwnSource();
    void StopSound() { StopSoundByOwnSource(); }

    /// Works out the mute and the volume again; the value counts only with `changeFlag`.
    void SetEnabled(bool value, bool changeFlag);
    void AddToList();
    /// Empty, and logged, for a track that isn't there.
    std::string GetPath(int num) const;

    std::vector<std::string> paths;
    Ref<AudioSource> source;
    /// A cutscene's sounds go on wherever the camera looks.
    bool isCutscene = false;

private:
    void PlayFromText(const Ref<AudioSource>& target, const std::string& trackAndLoop);
    void PlayTrack(const Ref<AudioSource>& target, int num, bool loop);
    Routine FadeIn();
    Routine FadeOut();

    Ref<SpriteRenderer> sprite;
    RoutineHandle fadeCoroutine;
    RoutineHandle volumeFade;
    bool enable = false;
    bool wasVisible = false;
};
}
