/*
 * Drives an effect object: its clips, sounds, click particles and removal. Several operations
 * don't act on the object themselves but raise an event whose name starts with the current story
 * area, and leave the work to its listeners. Removal runs from WaitAndDestroy through an optional
 * shrink and a detach to CountDown, which SetLifeTime enters directly. Both ways share lifeTime
 * and onLifeEnded, and end with the owner destroyed before the callback is called.
 */
#include "objects/effects/EffectController.h"

#include "boot/loading/Controllers.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/scene/KeyStepping.h"
#include "sound/AudioObjectController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/records/LocationsSetSaveData.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"

#include <algorithm>

namespace game
{
namespace
{
// Keeps empty parts: "a||b" gives "a", "" and "b". Even an empty text gives one part, so the first
// element can be read without a check.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start))
    {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Accepts both kinds of slash: "fx/door/open" gives "open". A path without one is returned whole.
std::string FileName(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr float countdownStep = 0.1f;
}

void EffectController::Describe(Description<EffectController>& d)
{
    using Self = EffectController;
    d.Field("lifeTime", &Self::lifeTime);
    d.Field("sprite", &Self::sprite);
    d.Field("pathSound", &Self::pathSound);
    d.Field("waitBeforeSound", &Self::waitBeforeSound);
    d.Field("animation", &Self::animation);
    d.Field("animations", &Self::animations);
    d.Field("clickEmmiters", &Self::clickEmmiters);
    d.Field("emmitCount", &Self::emmitCount);
    d.Field("isClick", &Self::isClick);
    d.Operation("DestoyObject", &Self::DestoyObject);
    d.Operation("ChangeSprite", &Self::ChangeSprite);
    d.Operation("Play", &Self::Play);
    d.Operation("PlaySoundBySceneSource", &Self::PlaySoundBySceneSource);
    d.Operation("PlaySoundByOwnSource", &Self::PlaySoundByOwnSource);
    d.Operation("StopSoundByOwnSource", &Self::StopSoundByOwnSource);
    d.Operation("PlayChildrenAnimation", &Self::PlayChildrenAnimation);
    d.Operation("CrossFadeChildrenAnimation", &Self::CrossFadeChildrenAnimation);
    d.Operation("CrossFadeChildrenAnimationWithName", &Self::CrossFadeChildrenAnimationWithName);
    d.Operation("SetIdle", &Self::SetIdle);
    d.Operation("FinishEvent", &Self::FinishEvent);
}

void EffectController::OnWake()
{
    // Only a root object is kept when scenes change; one with a parent shares its parent's fate.
    if (!Owner().Parent())
        KeepAcrossScenes(OwnerRef());
    if (!animation)
        animation = GetComponent<Animation>();
    // Needs the animation found just above, whether it was set in the data or sits on the same
    // object.
    if (animation)
        PrewarmAnimations();
}

void EffectController::OnStart()
{
    if (pathSound && !pathSound->empty())
        StartCoroutine(PlayStartSound());
}

Routine EffectController::PlayStartSound()
{
    // The sound has to start before the effect is gone, so the wait is cut to 90% of the lifetime:
    // with waitBeforeSound 3 and lifeTime 2 it starts after 1.8 seconds. A lifeTime of 0 sets no
    // limit. OnStart has already checked that pathSound is there.
    float wait = waitBeforeSound;
    if (lifeTime > 0)
        wait = std::min(wait, lifeTime * 0.9f);
    co_await Seconds(wait);
    PlaySoundBySceneSource(*pathSound);
}

void EffectController::PlayIdle(const std::string& idleName)
{
    if (!animation)
        return;
    idle = idleName;
    // Blends only out of a clip that was started by a call. When nothing plays, or the animation
    // is one that starts by itself, the idle begins at once.
    if (animation->IsPlaying() && !animation->playAutomatically)
        animation->CrossFade(idleName, 0.1f);
    else
        animation->Play(idleName);
}

void EffectController::PlayAnimation(const std::string& name)
{
    if (animation)
        animation->PlayQueued(name);
}

void EffectController::CrossFadeAnimation(const std::string& name, float time)
{
    if (animation)
        animation->CrossFade(name, time);
}

bool EffectController::IsPlaying() const
{
    return animation && animation->IsPlaying();
}

void EffectController::RewindAnimation(const std::string& clipName)
{
    if (!animation)
        animation = GetComponent<Animation>();
    if (!animation)
        return;
    const auto clip = animation->GetClip(clipName);
    if (!clip)
        return;
    // Brings about the clip's effects without playing it: its events are sent one after another
    // with no regard to their times. The two sound events are left out, or their sounds would all
    // start together.
    for (const ClipEvent& event : clip->events)
        if (event.name != "PlaySoundBySceneSource" && event.name != "PlaySoundByOwnSource")
            Owner().SendMessage(event.name, event.argument);
}

void EffectController::PrewarmAnimations()
{
    if (!animation)
        return;
    const auto& lua = Controllers::lua;
    // Applies while the story is only setting objects up, when the results of the default clip are
    // wanted at once.
    if (animation->playAutomatically && animation->GetClip() && lua && lua->OnlySetObects)
        RewindAnimation(animation->defaultClip);
}

void EffectController::OnClick()
{
    for (const auto& emitter : clickEmmiters)
        if (emitter)
            emitter->Emit(emmitCount);
}

void EffectController::WaitAndDestroy()
{
    std::vector<Ref<ParticleSystem>> systems;
    if (const auto own = GetComponent<ParticleSystem>())
        systems.push_back(own);
    for (const auto& child : Owner().ChildList())
        if (const auto system = child->GetComponent<ParticleSystem>())
            systems.push_back(system);
    for (const auto& system : systems)
    {
        // Stops making new particles; those alive go on to their end.
        system->Stop(false);
        // The object must outlive its longest particle: with lifeTime 1 and systems of 2.5 and 0.8
        // seconds, it becomes 2.5. A longer lifeTime already set is kept.
        lifeTime = std::max(lifeTime, system->startLifetime.max);
    }
    StartCoroutine(sprite ? ShrinkAndGo() : DetachAndCountDown());
}

Routine EffectController::ShrinkAndGo()
{
    const Ref<SceneObject> part = sprite;
    // Three scales bound two steps, so i + 1 stays in range: the part swells from 1 to 1.1, then
    // shrinks to 0. With i = 1 and e = 0.5 the scale is 1.1 - 1.1 * 0.5 = 0.55.
    const std::vector<float> scales{1.0f, 1.1f, 0.0f};
    co_await KeyStepping::Step({0.15f, 0.25f}, [part, scales](std::size_t i, float e) {
        if (part)
            part->SetLocalScale(Vec3(scales[i] + (scales[i + 1] - scales[i]) * e));
    });
    co_await DetachAndCountDown();
}

Routine EffectController::DetachAndCountDown()
{
    // From here on the effect no longer goes away with its former parent and can last out its
    // countdown.
    Owner().SetParent(nullptr);
    co_await CountDown();
}

Routine EffectController::CountDown()
{
    // lifeTime is read anew on each pass, so raising it during the countdown prolongs the effect.
    // Whole steps are waited: 0.25 takes three of them, about 0.3 seconds. At 0 or below the
    // object goes at once.
    while (lifeTime > 0)
    {
        co_await Seconds(countdownStep);
        lifeTime -= countdownStep;
    }
    // Moved into the routine before the object is destroyed, so that the call below doesn't read a
    // member of a destroyed component.
    const auto callback = std::move(onLifeEnded);
    engine::Destroy(OwnerRef());
    if (callback)
        callback();
}

void EffectController::Destroy()
{
    engine::Destroy(OwnerRef());
}

void EffectController::SetLifeTime(float time, std::function<void()> callback)
{
    // Both fields are set before the routine starts, since a time of 0 or less takes it straight
    // to the destruction and the callback.
    lifeTime = time;
    onLifeEnded = std::move(callback);
    StartCoroutine(CountDown());
}

void EffectController::DestoyObject(const std::string& parameter)
{
    // The area's name is put before the event's: on a map named Hall, "HallDestoyObject" is
    // raised. Without a story controller the event goes out with no prefix.
    const std::string area = Controllers::lua ? Controllers::lua->currentMapName : "";
    EventManager::Invoke(area + "DestoyObject", std::vector<std::any>{parameter, destroyEventSeconds});
}

void EffectController::RaiseForStoryArea(const std::string& suffix, const std::string& parameters)
{
    const auto parts = Split(parameters, '|');
    if (parts.size() < 2)
    {
        Logger::LogError(Owner().Name() + ": the clip event " + suffix + " needs \"object|value\", not \"" + parameters + "\"");
        return;
    }
    const std::string area = Controllers::lua ? Controllers::lua->currentMapName : "";
    // "lamp|on" sends "lamp" and "on"; "hall|lamp|on" joins the first two and sends "hall_lamp"
    // and "on". Parts after the third are ignored.
    if (parts.size() == 2)
        EventManager::Invoke(area + suffix, std::vector<std::any>{parts[0], parts[1], true});
    else
        EventManager::Invoke(area + suffix, std::vector<std::any>{parts[0] + "_" + parts[1], parts[2], true});
}

void EffectController::ChangeSprite(const std::string& parameters)
{
    RaiseForStoryArea("ChangeSprite", parameters);
}

// Asks the story area to animate the object named in the parameters; this effect's own animation
// isn't touched.
void EffectController::Play(const std::string& parameters)
{
    RaiseForStoryArea("ObjectPlayAnimation", parameters);
}

void EffectController::PlaySoundBySceneSource(const std::string& path)
{
    // Tested first, so that instance() is asked for only when a sound manager already exists.
    if (SoundManager::instantiated())
        SoundManager::instance()->PlaySound(path, SoundManager::bundle, FileName(path));
}

void EffectController::PlaySoundByOwnSource(const std::string& parameters)
{
    // Only the presence of a space is checked here; the whole text is passed on for the audio
    // component to take apart.
    if (parameters.find(' ') == std::string::npos)
    {
        Logger::LogError(Owner().Name() + ": a sound of its own is \"track loop\", not \"" + parameters + "\"");
        return;
    }
    if (const auto audio = GetComponent<AudioObjectController>())
        audio->PlaySoundByOwnSource(parameters);
}

void EffectController::StopSoundByOwnSource()
{
    if (const auto audio = GetComponent<AudioObjectController>())
        audio->StopSoundByOwnSource();
}

void EffectController::PlayChildrenAnimation(const std::string& name)
{
    for (const auto& child : animations)
        if (child)
            child->PlayQueued(name);
}

void EffectController::CrossFadeChildrenAnimation(const std::string& name)
{
    for (const auto& child : animations)
        if (child)
            child->CrossFade(name);
}

void EffectController::CrossFadeChildrenAnimationWithName(const std::string& parameters)
{
    const auto parts = Split(parameters, '|');
    if (parts.size() < 2)
    {
        Logger::LogError(Owner().Name() + ": a child's clip is \"child|clip\", not \"" + parameters + "\"");
        return;
    }
    // Names must match exactly, and if several children share the name they all fade to the clip.
    // A name that matches none is passed over without a log entry.
    for (const auto& child : animations)
        if (child && child->Owner().Name() == parts[0])
            child->CrossFade(parts[1]);
}

void EffectController::SetIdle(const std::string& idleName)
{
    if (!GameState::saveIsLoaded)
        return;
    auto& set = GameState::saveData().locationsSetSaveData();
    std::string ownName = Owner().Name();
    // A copy made from a template may carry this suffix, while the match below needs the plain
    // name. Everything from the suffix on is cut: "Lamp(Clone)" becomes "Lamp".
    if (const auto clone = ownName.find("(Clone)"); clone != std::string::npos)
        ownName.erase(clone);
    // Changes the saved records, not the clip now playing. Only those of type 0 with no parent are
    // matched, and if several share the name, each one gets the new idle.
    for (Effect& effect : set.effectsList)
        if (effect.type == 0 && effect.name == ownName && effect.parent.empty())
        {
            effect.idleAnimation = idleName;
            set.SetChanged();
        }
}

void EffectController::CheckPrefab()
{
    if (!animation)
        return;
    // Reports every entry that has a name but no clip, and changes nothing.
    for (const auto& [name, clip] : animation->clips)
        if (!clip)
            Logger::LogError(Owner().Name() + " :: Необходимо проверить параметры анимации " + name);
}

}

template class engine::Registered<game::EffectController>;
