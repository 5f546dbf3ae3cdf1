#pragma once

#include "core/Game.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Animation;
}

namespace game
{

/// An effect placed on the map or on an element of it: it plays its clips, bursts on a tap, and fades away when removed.
class EffectController : public Component
{
public:
    static void Describe(Description<EffectController>& d);
    void OnWake() override;
    void OnStart() override;

    void PlayIdle(const std::string& idleName);
    /// After the clip that plays.
    void PlayAnimation(const std::string& name);
    void CrossFadeAnimation(const std::string& name, float time);
    bool IsPlaying() const;
    /// Jumps the clip's effects to their end.
    void RewindAnimation(const std::string& clipName);
    void PrewarmAnimations();
    void OnClick();
    /// Lets its particles die out, then goes.
    void WaitAndDestroy();
    void Destroy();
    void SetLifeTime(float time, std::function<void()> callback);

    // Called from the effect's own clips.
    void DestoyObject(const std::string& parameter);
    /// "a|b" or "a|b|c".
    void ChangeSprite(const std::string& parameters);
    void Play(const std::string& parameters);
    void PlaySoundBySceneSource(const std::string& path);
    /// "track loop".
    void PlaySoundByOwnSource(const std::string& parameters);
    virtual void StopSoundByOwnSource();
    void PlayChildrenAnimation(const std::string& name);
    void CrossFadeChildrenAnimation(const std::string& name);
    /// "child|clip".
    void CrossFadeChildrenAnimationWithName(const std::string& parameters);
    /// Stores the idle in the saved records of this effect.
    void SetIdle(const std::string& idleName);
    /// The end mark of a clip; the effect needs nothing done there.
    void FinishEvent() {}
    void CheckPrefab();

    static constexpr float storyCrossFadeSeconds = 0.2f;
    static constexpr float destroyEventSeconds = 0.5f;

    /// Left before it goes once removal starts.
    float lifeTime = 0.0f;
    /// Shrinks away on removal.
    Ref<SceneObject> sprite;
    std::optional<std::string> pathSound;
    float waitBeforeSound = 0.0f;
    Ref<Animation> animation;
    std::vector<Ref<Animation>> animations;
    std::vector<Ref<ParticleSystem>> clickEmmiters;
    int emmitCount = 10;
    std::optional<std::string> idle;
    /// The effect answers taps on the object that carries it.
    bool isClick = false;

private:
    Routine PlayStartSound();
    Routine ShrinkAndGo();
    Routine DetachAndCountDown();
    /// Takes lifeTime down in steps of 0.1 s, then goes.
    Routine CountDown();
    /// "a|b" raises (a, b, true) for the story's area, "a|b|c" (a_b, c, true).
    void RaiseForStoryArea(const std::string& suffix, const std::string& parameters);

    std::function<void()> onLifeEnded;
};

}
