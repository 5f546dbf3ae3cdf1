#pragma once

#include "core/Game.h"
#include "engine/animation/AnimatorController.h"

#include <string>
#include <vector>

namespace game
{
class CharacterScriptController;
class ParticleSystemSetColors;
class SoundManager;

/// Marks an object as a character's model; it has no behaviour of its own.
class ModelController final : public Component
{
public:
    static void Describe(Description<ModelController>& d);
};

/// Receives a model's animation events: its props, its casts' particles, its shadow and its sounds.
class ModelEventController : public Component
{
public:
    static void Describe(Description<ModelEventController>& d);
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Enable();
    void Disable();
    Ref<CharacterScriptController> GetParentController() const { return parent; }

    // Props: 1 shows, anything else hides.
    void Staff(int isAppear);
    void Crystal(int isAppear);
    void Book(int isAppear);
    void Spoon(int isAppear);
    void Stick(int isAppear);
    void Mirror(int isAppear);
    virtual void Bottle(int isAppear);
    void Bottle2(int isAppear);
    void BottleFill(int unused);
    void BottleEmpty(int unused);
    void BottleDrink(int unused);
    /// Names separated by commas.
    void ActivateMesh(const std::string& names);
    void DeactivateMesh(const std::string& names);
    void ActivateMeshes(const std::vector<Ref<Renderer>>& meshes);
    void DeactivateMeshes(const std::vector<Ref<Renderer>>& meshes);

    // An empty group name means the default emission group.
    virtual void StartEmision(const std::string& group);
    virtual void StopEmision(const std::string& group);
    virtual void StartEmission(const std::string& group);
    virtual void StopEmission(const std::string& group);
    void Burst(int count);
    void Fire(int count);
    void StopOnBurst();

    void ShadowOn();
    void ShadowOff();
    void StartAppear(float time);
    void StartDisappear(float time);

    // The character's sounds, on its source: a model's clips reach them here.
    void PlaySound(const std::string& path);
    virtual void PlayLoopSound(const std::string& path);
    virtual void StopLoopSound(const std::string& path);
    virtual void PlayWalk();
    virtual void PlayClap();
    /// A syllable of the character's voice, which is the model's unless the character has one of its own.
    void PlayVoice();
    // The player's own sounds and the flier's, which the clips that every figure shares ask of all: another model lets
    // them pass.
    virtual void PlayCast() {}
    virtual void PlayCastLong() {}
    virtual void PlayGetObject() {}
    virtual void PlayTalkJoke() {}
    virtual void PlayTalkSad() {}
    virtual void PlayWind() {}

    Routine DisappearAppearCoroutine(std::string names, float time, bool isAppear);
    Routine DisappearAppearCoroutine(float time, bool isAppear, std::vector<Ref<Renderer>> meshes);
    Routine ChangeCoroutine(std::string names, std::string var, float time);
    Routine ShadowAppear();
    Routine ShadowDisappear();

    /// The model that has its shadow found, not given.
    static constexpr const char* flyingModelName = "owl";
    static constexpr NameHash AnimatorPropertyStaff{"Staff"};
    static constexpr NameHash AnimatorPropertyIsCrystal{"isCrystal"};
    static constexpr NameHash AnimatorPropertyMirror{"Mirror"};

    std::vector<Ref<ParticleSystem>> fireEffects;
    std::vector<Ref<ParticleSystem>> stickEffect;
    std::vector<Ref<ParticleSystem>> burstEffects;
    std::vector<Ref<ParticleSystem>> emisionEffects;
    std::vector<Ref<ParticleSystem>> LongCastList1;
    std::vector<Ref<ParticleSystem>> LongCastList2;
    Ref<Animator> animator;
    Ref<CharacterScriptController> parent;
    Ref<AudioSource> audioSource;
    Ref<SceneObject> shadow;
    Ref<SpriteRenderer> shadowImage;
    Vec3 bigShadow{0.0f};
    Vec3 smallShadow{0.0f};
    /// Of a shadow's growing or shrinking.
    float time = 0.85f;
    bool isActive = true;
    /// The model's voice, "bundle/name", which its character speaks in when it has none of its own.
    std::string voice;
    int voiceSyllables = 0;

protected:
    /// Whether the main camera shows the figure: one out of sight makes no sound.
    bool IsSeen() const;

    /// The sound service, with this figure's source registered to follow its switch.
    Ref<SoundManager> Heard();

    /// Fades a prop, or the shadow, in place of a fade of it still under way.
    void FadeProp(const std::string& prop, Routine fade);

private:
    std::map<std::string, RoutineHandle> propFades;
    bool isHeard = false;
};

/// The player's model: its casts.
class HeroEventController final : public ModelEventController
{
public:
    enum class CastType
    {
        CastEasy = 0,
        CastError = 1,
        CastFire = 2,
        CastLight = 3,
        CastStar = 4,
        RainbowCast = 5,
        CastWater = 6,
        None = 999
    };

    static void Describe(Description<HeroEventController>& d);

    void StartEmission(const std::string& group) override;
    void StopEmission(const std::string& group) override;
    void StopCast();
    void StartCast();
    void PlayCastLong() override;
    void PlayCast() override;
    void PlayGetObject() override;
    void PlayTalkJoke() override;
    void PlayTalkSad() override;

    std::vector<Ref<ParticleSystemSetColors>> LongCastListSetColors1;
    std::vector<Ref<ParticleSystemSetColors>> LongCastListSetColors2;
    std::vector<Ref<ParticleSystem>> LongCastList3;
    /// One for each cast kind, in their order.
    std::vector<Ref<Animator>> castAnimators;
    CastType castType = CastType::None;
};

/// The steward's model: a bottle and a hammer.
class StewardEventController final : public ModelEventController
{
public:
    static void Describe(Description<StewardEventController>& d);

    void Bottle(int isAppear) override;
    void Hammer(int isAppear);
    void PlayHammerKnock();

    Ref<Renderer> bottle;
    Ref<Renderer> hammer;
};

/// The ghost's model: its own steps and wind.
class GhostEventController final : public ModelEventController
{
public:
    static void Describe(Description<GhostEventController>& d);

    void PlayWalk() override;
    void PlayCastLong() override;
    void PlayWind() override;
};

/// A child's model: lighter steps.
class ChildEventController final : public ModelEventController
{
public:
    static void Describe(Description<ChildEventController>& d);

    void PlayWalk() override;
};

}
