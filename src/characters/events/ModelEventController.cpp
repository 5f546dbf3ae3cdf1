/*
 * Answers the events of a model's animations by fading props, switching particle streams, scaling
 * the shadow and playing sounds. Describe binds event names to methods, and OnWake finds the
 * character, sound source and animator that those methods rely on. Prop and shadow changes go
 * through FadeProp, which keeps one running coroutine for each key, while particle starts and
 * bursts are let through only while isActive is set. Sounds go to the owning character where there
 * is one, or through Heard, which registers the source with the sound service before use. The
 * hero, steward, ghost and child controllers build on this base with casts, props and sounds of
 * their own.
 */
#include "characters/events/ModelEventController.h"

#include "characters/animator/AnimatorProperties.h"
#include "characters/model/CharacterScriptController.h"
#include "core/log/Logger.h"
#include "core/util/StaticStrings.h"
#include "core/util/StringFunctions.h"
#include "effects/pooled/particles/ParticleHelpers.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/describe/Description.h"
#include "engine/figure/Figure.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "sound/SoundManager.h"

#include <cmath>

// A model's animation events. Its props are parts of its drawn figure, shown and hidden by name, or renderers that the
// content names; its casts' particles, its shadow and its sounds go with it.

namespace game
{
namespace
{

// The shadow's opacity at full size; both shadow coroutines scale it by their progress.
constexpr float shadowShownAlpha = 0.55f;
constexpr const char* staffHand = "HandL";

// The flag and the playback change together, because StopOnBurst reads the flag to find the
// streams that are running. Null entries are skipped.
void SetEmission(const std::vector<Ref<ParticleSystem>>& systems, bool on)
{
    for (const auto& system : systems)
        if (system)
        {
            system->emission = on;
            // A stream runs its cycle only while it is switched on, so that a figure at rest costs nothing.
            if (on)
                system->Play(false);
            else
                system->Stop(false);
        }
}

/// A clip of the general sound bundle, named by what follows the path's last slash.
void PlayOn(const Ref<SoundManager>& sounds, const Ref<AudioSource>& source, const std::string& path, bool loop)
{
    if (!source)
        return;
    const std::string name = SoundManager::ClipNameOf(path);
    if (loop)
        sounds->PlayLoopSound(source, path, SoundManager::bundle, name);
    else
        sounds->PlaySound(source, path, SoundManager::bundle, name);
}

/// A part of that name in the figure's drawing, however the animation spells its first letter.
std::optional<std::string> PartNamed(const Ref<Figure>& figure, std::string name)
{
    // The exact spelling is tried first and then a capital first letter: "staff" can find "Staff",
    // but "Staff" never finds "staff". Callers must use the returned name, since that is the one
    // the rig knows. The empty check also guards the access to name[0].
    if (!figure || !figure->rig || name.empty())
        return std::nullopt;
    if (figure->rig->HasPart(name))
        return name;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return figure->rig->HasPart(name) ? std::optional(name) : std::nullopt;
}

}

void ModelController::Describe(Description<ModelController>& /*d*/) {}

// Fields and events are bound by text, apart from the C++ names. Methods of one signature are
// listed together, and the spelled-out member pointer type is what picks the right overload.
void ModelEventController::Describe(Description<ModelEventController>& d)
{
    d.Field("fireEffects", &ModelEventController::fireEffects);
    d.Field("stickEffect", &ModelEventController::stickEffect);
    d.Field("burstEffects", &ModelEventController::burstEffects);
    d.Field("emisionEffects", &ModelEventController::emisionEffects);
    d.Field("LongCastList1", &ModelEventController::LongCastList1);
    d.Field("LongCastList2", &ModelEventController::LongCastList2);
    d.Field("animator", &ModelEventController::animator);
    d.Field("audioSource", &ModelEventController::audioSource);
    d.Field("shadow", &ModelEventController::shadow);
    d.Field("shadowImage", &ModelEventController::shadowImage);
    d.Field("bigShadow", &ModelEventController::bigShadow);
    d.Field("smallShadow", &ModelEventController::smallShadow);
    d.Field("time", &ModelEventController::time);
    for (const auto& [name, method] : std::initializer_list<std::pair<const char*, void (ModelEventController::*)(int)>>{
             {"Staff", &ModelEventController::Staff},
             {"Crystal", &ModelEventController::Crystal},
             {"Book", &ModelEventController::Book},
             {"Spoon", &ModelEventController::Spoon},
             {"Stick", &ModelEventController::Stick},
             {"Mirror", &ModelEventController::Mirror},
             {"Bottle", &ModelEventController::Bottle},
             {"Bottle2", &ModelEventController::Bottle2},
             {"BottleFill", &ModelEventController::BottleFill},
             {"BottleEmpty", &ModelEventController::BottleEmpty},
             {"BottleDrink", &ModelEventController::BottleDrink},
             {"Burst", &ModelEventController::Burst},
             {"Fire", &ModelEventController::Fire}})
        d.Operation(name, method);
    // StartEmision and StartEmission are both bound, as are their Stop counterparts, so an
    // animation may use either spelling.
    for (const auto& [name, method] :
         std::initializer_list<std::pair<const char*, void (ModelEventController::*)(const std::string&)>>{
             {"ActivateMesh", &ModelEventController::ActivateMesh},
             {"DeactivateMesh", &ModelEventController::DeactivateMesh},
             {"StartEmision", &ModelEventController::StartEmision},
             {"StopEmision", &ModelEventController::StopEmision},
             {"StartEmission", &ModelEventController::StartEmission},
             {"StopEmission", &ModelEventController::StopEmission},
             {"PlaySound", &ModelEventController::PlaySound},
             {"PlayLoopSound", &ModelEventController::PlayLoopSound},
             {"StopLoopSound", &ModelEventController::StopLoopSound}})
        d.Operation(name, method);
    d.Operation("StopOnBurst", &ModelEventController::StopOnBurst);
    d.Operation("ShadowOn", &ModelEventController::ShadowOn);
    d.Operation("ShadowOff", &ModelEventController::ShadowOff);
    d.Operation("StartAppear", &ModelEventController::StartAppear);
    d.Operation("StartDisappear", &ModelEventController::StartDisappear);
    d.Operation("PlayWalk", &ModelEventController::PlayWalk);
    d.Operation("PlayClap", &ModelEventController::PlayClap);
    d.Operation("PlayVoice", &ModelEventController::PlayVoice);
    for (const auto& [name, method] : std::initializer_list<std::pair<const char*, void (ModelEventController::*)()>>{
             {"PlayCast", &ModelEventController::PlayCast},
             {"PlayCastLong", &ModelEventController::PlayCastLong},
             {"PlayGetObject", &ModelEventController::PlayGetObject},
             {"PlayTalkJoke", &ModelEventController::PlayTalkJoke},
             {"PlayTalkSad", &ModelEventController::PlayTalkSad},
             {"PlayWind", &ModelEventController::PlayWind}})
        d.Operation(name, method);
    d.Field("voice", &ModelEventController::voice);
    d.Field("voiceSyllables", &ModelEventController::voiceSyllables);
}

// Fills in only the references that are still empty, from the nearest likely holder outwards. The
// order matters: the character must be found before the sound source, which is taken from it
// first.
void ModelEventController::OnWake()
{
    // Stays null when the object has no parent, and the later steps check for that.
    const Ref<SceneObject> grandparent = Owner().Parent() ? Owner().Parent()->Parent() : nullptr;
    // The flier's shadow lies beside its model, not under it, so that the model can rise alone.
    // One that its template gives a shadow keeps it: the one found above may be another figure's.
    if (Owner().Name() == flyingModelName && grandparent && !shadow)
    {
        shadow = grandparent->Find("Shadow");
        if (shadow)
        {
            shadowImage = shadow->GetComponentInChildren<SpriteRenderer>();
            // The size the shadow has in the scene becomes its full size, replacing the described
            // value. A shadow given by the template keeps the described bigShadow.
            bigShadow = shadow->LocalScale();
        }
    }
    if (!parent && grandparent)
        parent = grandparent->GetComponent<CharacterScriptController>();
    // A figure drawn on its own object carries its character there or just above.
    if (!parent)
        parent = GetComponentInParent<CharacterScriptController>();
    // The source is sought in turn on the character, on the grandparent and on the model's own
    // object; one that is already set wins over them all.
    if (!audioSource && parent)
        audioSource = parent->audioSource;
    if (!audioSource && grandparent)
        audioSource = grandparent->GetComponent<AudioSource>();
    if (!audioSource)
        audioSource = GetComponent<AudioSource>();
    if (!animator)
        animator = GetComponent<Animator>();
}

// Registers the source early only if the sound service already exists; otherwise the first call to
// Heard does it.
void ModelEventController::OnEnable()
{
    if (SoundManager::instantiated())
        Heard();
}

void ModelEventController::OnDisable()
{
    // The exchange comes first, so isHeard is cleared even when the service is gone, and a later
    // enable can register the source again. It also makes a second disable do nothing.
    if (std::exchange(isHeard, false) && SoundManager::instantiated())
        SoundManager::instance()->RemoveAudioSource(audioSource);
}

// The way to the sound service for this class and those derived from it: besides returning the
// service, it registers the figure's source once.
Ref<SoundManager> ModelEventController::Heard()
{
    const auto sounds = SoundManager::instance();
    // Registered, the figure's source follows the sound switch.
    if (audioSource && !std::exchange(isHeard, true))
        sounds->AddAudioSource(audioSource);
    return sounds;
}

// Only opens the gate that StartEmission, Burst and Fire check; streams stopped by Disable stay
// off until an event starts them again.
void ModelEventController::Enable()
{
    isActive = true;
}

void ModelEventController::Disable()
{
    isActive = false;
    SetEmission(emisionEffects, false);
    SetEmission(burstEffects, false);
    SetEmission(LongCastList2, false);
    SetEmission(LongCastList1, false);
}

// Fades named parts of the figure. The names are taken by value because the coroutine outlives the
// call that made it, and names the rig does not have are dropped. When a part is put away, it is
// hidden only after the fade has ended.
Routine ModelEventController::DisappearAppearCoroutine(std::string names, float fadeTime, bool isAppear)
{
    const Ref<Figure> figure = GetComponentInParent<Figure>();
    std::vector<std::string> parts;
    for (const std::string& name : StringFunctions::Split(names, ','))
        if (const auto part = PartNamed(figure, std::string(StringFunctions::Trim(name))))
            parts.push_back(*part);
    // Putting away what is already away, as every idle does, has nothing to fade.
    if (parts.empty() ||
        (!isAppear && std::ranges::none_of(parts, [&](const std::string& part) { return figure->IsPartShown(part); })))
        co_return;
    // All of them start from where the last one stands now; one that is put away stands unseen.
    const float from = figure->IsPartShown(parts.back()) ? figure->PartAlpha(parts.back()) : 0.0f;
    const float to = isAppear ? 1.0f : 0.0f;
    const auto fade = [&](float alpha) {
        for (const std::string& part : parts)
            figure->SetPartAlpha(part, alpha);
    };
    // The first step of the loop sets the starting alpha before any frame passes, so the parts do
    // not flash up whole.
    if (isAppear)
        for (const std::string& part : parts)
            figure->SetPartShown(part, true);
    for (float t = 0.0f; t < fadeTime; t += Time::Delta())
    {
        // Staff takes 0.5 s, so from 0 the alpha is 0.5 after 0.25 s. If a fade out was cut short
        // at 0.4, the fade in starts there and reaches 0.7 at the same moment. A fadeTime of zero
        // skips the loop, and so the division.
        fade(std::lerp(from, to, t / fadeTime));
        co_await NextFrame();
        // The figure can be destroyed during the wait, and the fade would then touch a dead
        // object.
        if (!figure)
            co_return;
    }
    fade(to);
    if (isAppear)
        co_return;
    // Put away, a prop is whole again for whatever shows it next.
    for (const std::string& part : parts)
        figure->SetPartShown(part, false);
    // Alpha goes back to 1 only once the parts are hidden, or they would show whole for an
    // instant. ActivateMesh relies on this, since it shows a part without setting its alpha.
    fade(1.0f);
}

// The same fade for separate renderers, told apart from the one above by its parameter order. It
// works on the material colour instead of a part's alpha.
Routine ModelEventController::DisappearAppearCoroutine(float fadeTime, bool isAppear, std::vector<Ref<Renderer>> meshes)
{
    // Dropping null entries first makes back() below a live renderer. Later steps check each one
    // again, because it may be destroyed while the fade waits.
    std::erase_if(meshes, [](const Ref<Renderer>& mesh) { return !mesh; });
    if (meshes.empty())
        co_return;
    // All of them fade from the colour the last one has now: in to the figure's own tint, so that a prop in a dark area is
    // as dark as the hand that holds it, or out to transparent.
    const Color from = meshes.back()->OwnMaterial().GetColor(StaticStrings::ShaderPropertyColor);
    // Fading out moves the tint towards white as well as to transparent: from (0.4, 0.4, 0.4, 1)
    // the halfway colour is (0.7, 0.7, 0.7, 0.5). Without a character, white stands in for the
    // figure's tint.
    const Color to = isAppear ? (parent ? parent->startColor : Color(1.0f, 1.0f, 1.0f, 1.0f)) : Color(1.0f, 1.0f, 1.0f, 0.0f);
    const auto tint = [&](Color color) {
        for (const auto& mesh : meshes)
            if (mesh)
                mesh->OwnMaterial().SetColor(StaticStrings::ShaderPropertyColor, color);
    };
    // Enabled before the fade, since a disabled renderer would show nothing of it.
    if (isAppear)
        for (const auto& mesh : meshes)
            mesh->SetEnabled(true);
    for (float t = 0.0f; t < fadeTime; t += Time::Delta())
    {
        tint(Lerp(from, to, t / fadeTime));
        co_await NextFrame();
    }
    tint(to);
    // Unlike a figure's parts, a hidden renderer keeps its transparent colour, and the next fade
    // in starts from that.
    if (!isAppear)
        for (const auto& mesh : meshes)
            if (mesh)
                mesh->SetEnabled(false);
}

// Sweeps one drawing value of the named parts from 0 towards 1. With a changeTime of 1 s, the
// frame at 0.25 s sets 0.25.
Routine ModelEventController::ChangeCoroutine(std::string names, std::string var, float changeTime)
{
    const Ref<Figure> figure = GetComponentInParent<Figure>();
    std::vector<std::string> parts;
    for (const std::string& name : StringFunctions::Split(names, ','))
        if (const auto part = PartNamed(figure, std::string(StringFunctions::Trim(name))))
            parts.push_back(*part);
    if (parts.empty())
        co_return;
    // No last assignment: the value stays where the last frame before the end left it.
    for (float t = 0.0f; t < changeTime; t += Time::Delta())
    {
        for (const std::string& part : parts)
            figure->SetPartValue(part, var, t / changeTime);
        co_await NextFrame();
        if (!figure)
            co_return;
    }
}

// The key is the exact string, so showing and hiding must pass the same one to replace each other.
// Different keys, such as "staff,stones" and "stone", run side by side.
void ModelEventController::FadeProp(const std::string& prop, Routine fade)
{
    // A prop fades one way at a time: a later fade takes over from where the one before it has come, which left running
    // would end after it and undo it, as a cast's putting away of the staff would hide the staff of the next cast.
    RoutineHandle& running = propFades[prop];
    running.Stop();
    running = StartCoroutine(std::move(fade));
}

// As in the other prop events, 1 shows the prop and any other number hides it. The animator flag
// changes at once, not when the fade ends.
void ModelEventController::Staff(int isAppear)
{
    FadeProp("staff,stones", DisappearAppearCoroutine("staff,stones", 0.5f, isAppear == 1));
    if (animator)
        animator->SetBool(AnimatorPropertyStaff, isAppear == 1);
}

void ModelEventController::Crystal(int isAppear)
{
    FadeProp("stone", DisappearAppearCoroutine("stone", 0.5f, isAppear == 1));
    if (animator)
        animator->SetBool(AnimatorPropertyIsCrystal, isAppear == 1);
}

void ModelEventController::Book(int isAppear)
{
    FadeProp("book", DisappearAppearCoroutine("book", 0.2f, isAppear == 1));
}

void ModelEventController::Spoon(int isAppear)
{
    FadeProp("spoon", DisappearAppearCoroutine("spoon", 0.2f, isAppear == 1));
}

// Two sets of parts change places: 1 brings in the first three and fades out "stick_body", and any
// other number does the reverse. Each set has its own key, so starting the second fade does not
// stop the first.
void ModelEventController::Stick(int isAppear)
{
    FadeProp("Cone,stick,stick_stone", DisappearAppearCoroutine("Cone,stick,stick_stone", 0.1f, isAppear == 1));
    FadeProp("stick_body", DisappearAppearCoroutine("stick_body", 0.1f, isAppear != 1));
}

void ModelEventController::Mirror(int isAppear)
{
    FadeProp("Mirror", DisappearAppearCoroutine("Mirror", 0.5f, isAppear == 1));
    if (animator)
        animator->SetBool(AnimatorPropertyMirror, isAppear == 1);
}

// The part name has to match the drawing's own spelling, because a name the rig lacks is dropped
// without a message.
void ModelEventController::Bottle(int isAppear)
{
    FadeProp("botle", DisappearAppearCoroutine("botle", 0.5f, isAppear == 1));
}

void ModelEventController::Bottle2(int isAppear)
{
    FadeProp("botle.001", DisappearAppearCoroutine("botle.001", 0.5f, isAppear == 1));
}

// Started outside FadeProp, so it runs alongside a fade of the same bottle. That fade changes the
// alpha, while this changes only "_Devider".
void ModelEventController::BottleFill(int /*unused*/)
{
    StartCoroutine(ChangeCoroutine("botle", "_Devider", 1.0f));
}

void ModelEventController::BottleEmpty(int /*unused*/)
{
    StartCoroutine(ChangeCoroutine("botle.001", "_Devider", 1.0f));
}

void ModelEventController::BottleDrink(int /*unused*/)
{
    StartCoroutine(ChangeCoroutine("Bottle", "_Devider", 1.0f));
}

// Shows the parts at once, without a fade. The names are separated by commas, and spaces around
// them are trimmed.
void ModelEventController::ActivateMesh(const std::string& names)
{
    const Ref<Figure> figure = GetComponentInParent<Figure>();
    for (const std::string& name : StringFunctions::Split(names, ','))
        if (const auto part = PartNamed(figure, std::string(StringFunctions::Trim(name))))
        {
            figure->SetPartShown(*part, true);
            // PartNamed may have returned either "staff" or "Staff", so the comparison ignores
            // case. The animator is then told just as Staff(1) tells it.
            if (StringFunctions::ToLower(*part) == "staff" && animator)
                animator->SetBool(AnimatorPropertyStaff, true);
        }
}

void ModelEventController::DeactivateMesh(const std::string& names)
{
    const Ref<Figure> figure = GetComponentInParent<Figure>();
    for (const std::string& name : StringFunctions::Split(names, ','))
        if (const auto part = PartNamed(figure, std::string(StringFunctions::Trim(name))))
        {
            figure->SetPartShown(*part, false);
            // An event that says "mirror" also gets here when the rig has only "Mirror", because
            // PartNamed returns the rig's spelling.
            if (*part == "Mirror" && animator)
                animator->SetBool(AnimatorPropertyMirror, false);
        }
}

void ModelEventController::ActivateMeshes(const std::vector<Ref<Renderer>>& meshes)
{
    for (const auto& mesh : meshes)
        if (mesh)
            mesh->SetEnabled(true);
}

void ModelEventController::DeactivateMeshes(const std::vector<Ref<Renderer>>& meshes)
{
    for (const auto& mesh : meshes)
    {
        // A null entry is logged with the owner's name, and the rest of the list is still handled.
        if (!mesh)
        {
            Logger::LogError("DeactivateMesh (" + Owner().Name() + "): mesh is null");
            continue;
        }
        mesh->SetEnabled(false);
    }
}

void ModelEventController::StartEmision(const std::string& group)
{
    StartEmission(group);
}

void ModelEventController::StopEmision(const std::string& group)
{
    StopEmission(group);
}

// The group name picks the list of streams: an empty name means emisionEffects, and an unknown one
// does nothing. Nothing starts while the controller is inactive.
void ModelEventController::StartEmission(const std::string& group)
{
    if (!isActive)
        return;
    if (group.empty())
        SetEmission(emisionEffects, true);
    else if (group == "CastLong1")
        SetEmission(LongCastList1, true);
    else if (group == "CastLong2")
        SetEmission(LongCastList2, true);
    else if (group == "StickLight")
        SetEmission(stickEffect, true);
}

// There is no isActive check here, so a stream can still be stopped after Disable.
void ModelEventController::StopEmission(const std::string& group)
{
    if (group.empty())
        SetEmission(emisionEffects, false);
    else if (group == "CastLong1")
        SetEmission(LongCastList1, false);
    else if (group == "CastLong2")
        SetEmission(LongCastList2, false);
    else if (group == "StickLight")
        SetEmission(stickEffect, false);
}

// Switches off the running streams of three lists before a burst. Systems that are already off are
// left alone, and so are the stick's.
void ModelEventController::StopOnBurst()
{
    for (const auto* group : {&emisionEffects, &LongCastList1, &LongCastList2})
        for (const auto& system : *group)
            if (system && system->emission)
                SetEmission({system}, false);
}

// The streams stop first and then each burst system emits the given count at once. Fire does the
// same with its own list.
void ModelEventController::Burst(int count)
{
    if (!isActive)
        return;
    StopOnBurst();
    for (const auto& system : burstEffects)
        if (system)
            system->Emit(count);
}

void ModelEventController::Fire(int count)
{
    if (!isActive)
        return;
    StopOnBurst();
    for (const auto& system : fireEffects)
        if (system)
            system->Emit(count);
}

// ShadowOn and ShadowOff share the key "shadow", so the later event stops the coroutine of the
// earlier one.
void ModelEventController::ShadowOn()
{
    FadeProp("shadow", ShadowAppear());
}

void ModelEventController::ShadowOff()
{
    FadeProp("shadow", ShadowDisappear());
}

// Grows the shadow from smallShadow to bigShadow while it darkens. Halfway through, the ratio is
// 0.5 and the alpha 0.275. A time of zero changes nothing, as the loop never runs.
Routine ModelEventController::ShadowAppear()
{
    if (!shadow)
    {
        co_await NextFrame();
        co_return;
    }
    for (float t = 0.0f; t < time; t += Time::Delta())
    {
        const float ratio = std::clamp(t / time, 0.0f, 1.0f);
        shadow->SetLocalScale(Lerp(smallShadow, bigShadow, ratio));
        if (shadowImage)
            shadowImage->color = Color(1.0f, 1.0f, 1.0f, shadowShownAlpha * ratio);
        co_await NextFrame();
    }
}

// The mirror image of ShadowAppear: at a quarter of the time the shadow is a quarter of the way to
// smallShadow and its alpha is 0.55 * 0.75, about 0.41.
Routine ModelEventController::ShadowDisappear()
{
    if (!shadow)
    {
        co_await NextFrame();
        co_return;
    }
    for (float t = 0.0f; t < time; t += Time::Delta())
    {
        const float ratio = std::clamp(t / time, 0.0f, 1.0f);
        shadow->SetLocalScale(Lerp(bigShadow, smallShadow, ratio));
        if (shadowImage)
            shadowImage->color = Color(1.0f, 1.0f, 1.0f, shadowShownAlpha * (1.0f - ratio));
        co_await NextFrame();
    }
}

// The whole character appears or disappears, not just this model, so the event goes on to it and
// is dropped when there is none.
void ModelEventController::StartAppear(float appearTime)
{
    if (parent)
        parent->StartAppear(appearTime);
}

void ModelEventController::StartDisappear(float disappearTime)
{
    if (parent)
        parent->StartDisappear(disappearTime);
}

// With a character, the sound is left to it; a model on its own plays through its own source.
void ModelEventController::PlaySound(const std::string& path)
{
    if (parent)
        parent->PlaySound(path);
    else
        PlayOn(Heard(), audioSource, path, false);
}

void ModelEventController::PlayLoopSound(const std::string& path)
{
    if (parent)
        parent->PlayLoopSound(path);
    else
        PlayOn(Heard(), audioSource, path, true);
}

void ModelEventController::StopLoopSound(const std::string& path)
{
    // Without a character, only a loop of this very clip is affected. Clearing the loop flag does
    // not cut the sound off where it stands.
    if (parent)
        parent->StopLoopSound(path);
    else if (audioSource && audioSource->clip && audioSource->clip->name == SoundManager::ClipNameOf(path))
        audioSource->loop = false;
}

// With no renderer on the object or above it, being active in the scene counts as being seen.
bool ModelEventController::IsSeen() const
{
    // A drawn figure, or a character drawn as a flat picture.
    const Ref<Renderer> drawing = GetComponentInParent<Renderer>();
    return drawing ? drawing->isVisible() : Owner().ActiveInHierarchy();
}

void ModelEventController::PlayWalk()
{
    // The character's own footsteps, not its kind's way of walking, which comes back here.
    if (parent)
        parent->CharacterBaseScriptController::PlayWalk();
}

void ModelEventController::PlayVoice()
{
    if (parent)
        parent->PlayVoice();
}

void ModelEventController::PlayClap()
{
    // Visibility is tested before Heard is called, so a clap out of sight neither plays nor
    // registers the source.
    if (audioSource && IsSeen())
        Heard()->PlayCharacterClap(audioSource);
}

// Inherit brings in what the base describes; the lines after it add the hero's own fields and
// event.
void HeroEventController::Describe(Description<HeroEventController>& d)
{
    d.Inherit<ModelEventController>();
    d.Field("LongCastListSetColors1", &HeroEventController::LongCastListSetColors1);
    d.Field("LongCastListSetColors2", &HeroEventController::LongCastListSetColors2);
    d.Field("LongCastList3", &HeroEventController::LongCastList3);
    d.Field("castAnimators", &HeroEventController::castAnimators);
    d.Operation("StartCast", &HeroEventController::StartCast);
}

// Makes the base's choice of group with two additions: a third long cast, and colour setters that
// run for the first two.
void HeroEventController::StartEmission(const std::string& group)
{
    if (!isActive)
        return;
    const auto reroll = [](const std::vector<Ref<ParticleSystemSetColors>>& setters) {
        for (const auto& setter : setters)
            if (setter)
                setter->Init();
    };
    if (group.empty())
        SetEmission(emisionEffects, true);
    else if (group == "CastLong1")
    {
        // The setters run before the stream is switched on, so that its first particles already
        // follow them.
        reroll(LongCastListSetColors1);
        SetEmission(LongCastList1, true);
    }
    else if (group == "CastLong2")
    {
        reroll(LongCastListSetColors2);
        SetEmission(LongCastList2, true);
    }
    else if (group == "CastLong3")
        SetEmission(LongCastList3, true);
    else if (group == "StickLight")
        SetEmission(stickEffect, true);
}

// "All" is understood only when stopping, and it covers the same five lists that can be started by
// group. Like the base, it works while inactive.
void HeroEventController::StopEmission(const std::string& group)
{
    if (group.empty())
        SetEmission(emisionEffects, false);
    else if (group == "CastLong1")
        SetEmission(LongCastList1, false);
    else if (group == "CastLong2")
        SetEmission(LongCastList2, false);
    else if (group == "CastLong3")
        SetEmission(LongCastList3, false);
    else if (group == "StickLight")
        SetEmission(stickEffect, false);
    else if (group == "All")
        for (const auto* systems : {&stickEffect, &LongCastList1, &LongCastList3, &LongCastList2, &emisionEffects})
            SetEmission(*systems, false);
}

// castType doubles as the index into castAnimators and must be set before the event comes. None,
// an index past the end or an empty slot means no cast.
void HeroEventController::StartCast()
{
    if (!isActive || castType == CastType::None || static_cast<std::size_t>(castType) >= castAnimators.size())
        return;
    const auto& cast = castAnimators.at(static_cast<std::size_t>(castType));
    if (!cast)
        return;
    // The spell rises on the side of the hand that holds her staff, which her facing puts to the left or the right.
    if (const auto figure = GetComponent<Figure>(); figure && &cast->Owner() != &Owner())
    {
        Vec3 place = cast->Owner().LocalPosition();
        const bool handOnLeft = figure->JointPosition(staffHand).x < Owner().Position().x;
        // Only the sign of x changes. With the hand at 4.6 and the hero at 5.0 the hand is on the
        // left, so an offset of 0.3 becomes -0.3. Taking the absolute value first lets repeated
        // casts switch sides without drifting.
        place.x = handOnLeft ? -std::abs(place.x) : std::abs(place.x);
        cast->Owner().SetLocalPosition(place);
    }
    cast->SetTrigger(AnimatorProperties::CastStart);
}

// Ends the cast that castType names and then resets it, so a second call does nothing and the next
// StartCast needs the type set anew. It works while inactive too, so a cast begun earlier can
// still be ended.
void HeroEventController::StopCast()
{
    if (castType == CastType::None || static_cast<std::size_t>(castType) >= castAnimators.size())
        return;
    if (const auto& cast = castAnimators.at(static_cast<std::size_t>(castType)))
        cast->SetTrigger(AnimatorProperties::CastEnd);
    castType = CastType::None;
}

// The hero's own sounds hand a missing source on to the sound service, which then says so.
void HeroEventController::PlayCastLong()
{
    Heard()->PlayHeroCastLong(audioSource);
}

void HeroEventController::PlayCast()
{
    Heard()->PlayHeroCast(audioSource);
}

void HeroEventController::PlayGetObject()
{
    Heard()->PlayHeroGetObject(audioSource);
}

void HeroEventController::PlayTalkJoke()
{
    Heard()->PlayHeroTalkJoke(audioSource);
}

void HeroEventController::PlayTalkSad()
{
    Heard()->PlayHeroTalkSad(audioSource);
}

// The two renderers are optional, and whether each is set decides how its prop is faded below.
void StewardEventController::Describe(Description<StewardEventController>& d)
{
    d.Inherit<ModelEventController>();
    d.Field("bottle", &StewardEventController::bottle);
    d.Field("hammer", &StewardEventController::hammer);
    d.Operation("Hammer", &StewardEventController::Hammer);
    d.Operation("PlayHammerKnock", &StewardEventController::PlayHammerKnock);
}

// A steward drawn as one figure carries his bottle and his hammer as parts of that name.
void StewardEventController::Bottle(int isAppear)
{
    // A separate renderer is faded by its colour, and otherwise the figure's part of that name by
    // its alpha. Both ways use the same key, so a later event replaces the earlier fade.
    if (bottle)
        FadeProp("bottle", DisappearAppearCoroutine(0.25f, isAppear == 1, {bottle}));
    else
        FadeProp("bottle", DisappearAppearCoroutine("bottle", 0.25f, isAppear == 1));
}

// Follows the same choice as the bottle, under its own key, so both props can fade at the same
// time.
void StewardEventController::Hammer(int isAppear)
{
    if (hammer)
        FadeProp("hammer", DisappearAppearCoroutine(0.25f, isAppear == 1, {hammer}));
    else
        FadeProp("hammer", DisappearAppearCoroutine("hammer", 0.25f, isAppear == 1));
}

void StewardEventController::PlayHammerKnock()
{
    Heard()->PlayObjectHammerKnock(audioSource);
}

void GhostEventController::Describe(Description<GhostEventController>& d)
{
    d.Inherit<ModelEventController>();
}

// Replaces the footsteps of the base: the ghost's walk events ask for the flying sound instead.
void GhostEventController::PlayWalk()
{
    // The sound service lets the flight be heard only by the sound designer and in the debug mode.
    Heard()->PlayAssistantFly(audioSource);
}

// The ghost casts with the hero's sounds, and like hers they hand a missing source on to the sound service.
void GhostEventController::PlayCastLong()
{
    Heard()->PlayHeroCastLong(audioSource);
}

// The wind event plays the hero's short cast sound, the one that HeroEventController uses in
// PlayCast.
void GhostEventController::PlayWind()
{
    Heard()->PlayHeroCast(audioSource);
}

void ChildEventController::Describe(Description<ChildEventController>& d)
{
    d.Inherit<ModelEventController>();
}

// Deliberately empty: a child's walk events make no sound, where the base would play the
// character's footsteps.
void ChildEventController::PlayWalk() {}

}

// Explicit instantiation makes the compiler emit the members of each of these templates here, even
// though nothing else in the code above uses them.
template class engine::Registered<game::ModelController>;
template class engine::Registered<game::ModelEventController>;
template class engine::Registered<game::HeroEventController>;
template class engine::Registered<game::StewardEventController>;
template class engine::Registered<game::GhostEventController>;
template class engine::Registered<game::ChildEventController>;
