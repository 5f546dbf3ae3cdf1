/*
 * Connects a timeline's tracks to live scene objects by parsing the track names, and afterwards
 * settles the characters that took part. Init stores the preferred characters and calls
 * RebindOutputs, which looks up a target for each unbound track, binds it and blocks it if it is a
 * character. Name lookups share the sceneObjects cache, which is filled on first need and then
 * reused. Characters() gathers its list once from the bindings of that moment, so it has to be
 * called after binding; the settling code and OnDestroy rely on it.
 */
#include "cutscenes/timeline/TimelineControllerBase.h"
#include "cutscenes/tracks/TrackWork.h"

#include "boot/start/GameBuildConfig.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/events/ModelEventController.h"
#include "characters/model/CharacterScriptController.h"
#include "core/log/Logger.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "core/util/StaticStrings.h"
#include "cutscenes/timeline/TimelineController.h"
#include "cutscenes/tracks/attachobject/AttachObjectTrack.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/kinds/AnimationTrack.h"
#include "engine/timeline/kinds/AudioTrack.h"
#include "map/LocationMapController.h"
#include "objects/base/ObjectBaseScriptController.h"
#include "objects/effects/EffectController.h"
#include "sound/SoundManager.h"
#include "story/LuaController.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace game
{
namespace
{

/// "Bench#2" gives ("Bench", 2); no id, or one that is not a whole number,
/// gives -1.
std::pair<std::string, int> NameAndId(std::string_view segment)
{
    const auto hash = segment.find('#');
    if (hash == std::string_view::npos)
        return {std::string(segment), -1};
    // Only the text between the first and a second hash is read as the id, so "Bench#2#7" gives 2.
    std::string_view idText = segment.substr(hash + 1);
    idText = idText.substr(0, idText.find('#'));
    int id = -1;
    const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // from_chars stops at the first character that is not a digit and still reports success, so
    // "2a" would pass as 2 without the check that the whole text was used. Any such text falls
    // back to -1, which the lookup treats as no id.
    if (error != std::errc() || end != idText.data() + idText.size() || idText.empty())
        id = -1;
    return {std::string(segment.substr(0, hash)), id};
}

// Cuts the text at every separator and keeps empty parts, so "A..B" gives three parts and an empty
// text gives one empty part; front() on the result is therefore valid. The parts are views into
// the given text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;)
    {
        const auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

// Compares the exact dynamic type: a track class derived from AnimationTrack does not count.
bool IsAnimationTrack(const Track& track)
{
    return typeid(track) == typeid(tracks::AnimationTrack);
}

} // namespace

void TimelineControllerBase::Describe(Description<TimelineControllerBase>& d)
{
    // These two fields are described for content; the remaining members are working state that is
    // filled at run time.
    d.Field("director", &TimelineControllerBase::director);
    d.Field("usedCharactersNames", &TimelineControllerBase::usedCharactersNames);
}

void TimelineControllerBase::CheckContent() const
{
    // The check can run before a director has been assigned, so the one on the component's own
    // object stands in.
    const Ref<PlayableDirector> source = director ? director : GetComponent<PlayableDirector>();
    if (!source || !source->timeline)
        return;
    // An entry that is in the table but holds nothing counts as missing too. The first bad key
    // throws, so later ones are reported only after it has been dealt with.
    for (const auto& track : source->timeline->tracks)
        for (const auto& clip : track->clips)
            if (const auto* attach = dynamic_cast<const AttachObjectBaseClip*>(clip.get()))
                for (const auto& key : attach->ReferenceNames())
                    if (const auto found = source->references.find(key); found == source->references.end() || !found->second)
                        throw ContentError(fmt::format("track \"{}\" at {} s: the director has no reference \"{}\"", track->name,
                                                       clip->start, key));
}

void TimelineControllerBase::Init(const std::vector<Ref<CharacterBaseScriptController>>& characters)
{
    // The list is replaced, not extended, and null entries are dropped. It has to be complete
    // before RebindOutputs, because the name lookup searches these characters ahead of everything
    // else in the scene.
    targetCharacters.clear();
    for (const auto& character : characters)
        if (character)
            targetCharacters.push_back(character);
    RebindOutputs();
    if (const auto& config = GameBuildConfig::instance(); config && config->SoundManagerBuild)
        StartCoroutine(ReplaceAudioClipsToLocalFiles());
}

void TimelineControllerBase::RebindOutputs()
{
    if (!director || !director->timeline)
        return;
    // Music comes before the early return below: a track that also works unbound does not count as
    // waiting, so with all other tracks bound the return would leave the music without its source.
    BindMusic();
    if (AreAllOutputsBinded())
        return;
    for (const auto& output : director->Outputs())
    {
        // Outputs that take no target and the marker stream are left alone.
        if (output.target.BindsNothing() || output.trackName == MarkersStreamName)
            continue;
        const auto track = std::find_if(director->timeline->tracks.begin(), director->timeline->tracks.end(),
                                        [&](const auto& candidate) { return candidate->name == output.trackName; });
        // A track with a live target keeps it, which makes repeated calls harmless to earlier
        // bindings and avoids blocking the same character again.
        if (track != director->timeline->tracks.end() && director->TargetOf(**track))
            continue;
        // A name that finds nothing leaves the track unbound without an error; a later call tries
        // it again.
        const Ref<Object> found = FindObjectOnScene(output.trackName, output.target.ComponentClass());
        if (!found)
            continue;
        // Bindings are stored as scene objects, so a found component is replaced by its owner. The
        // component itself still goes to BlockIfCharacter, which accepts either form.
        const Ref<SceneObject> object = found.Is<SceneObject>() ? found.As<SceneObject>() : found.As<Component>()->OwnerRef();
        director->SetBinding(output.trackName, object);
        BlockIfCharacter(found);
    }
}

void TimelineControllerBase::BindMusic()
{
    // The manager is asked for only if it has been created already, so that binding works in a
    // scene without sound.
    const auto sound = SoundManager::instantiated() ? SoundManager::instance() : nullptr;
    if (!sound || !sound->music || !director || !director->timeline)
        return;
    // All three conditions must hold: the music name, a track of the audio class, and no target
    // yet. A music track that was bound elsewhere stays as it is.
    for (const auto& track : director->timeline->tracks)
        if (track->name == MusicStreamName && TrackWork::ClassOf(*track) == typeid(tracks::AudioTrack) &&
            !director->TargetOf(*track))
            director->SetBinding(track->name, sound->music->OwnerRef());
}

bool TimelineControllerBase::AreAllOutputsBinded() const
{
    // Without a timeline nothing is waiting, so the answer is true.
    if (!director || !director->timeline)
        return true;
    for (const auto& track : director->timeline->tracks)
        // A track that works unbound as well (the cutscene's music) is not waiting for an object.
        if (!track->Target().BindsNothing() && !track->unbound && track->name != MarkersStreamName && !director->TargetOf(*track))
            return false;
    return true;
}

Ref<Object> TimelineControllerBase::FindObjectOnScene(const std::string& trackName, const std::type_info* objectType)
{
    // Only the first segment may carry an id. "Bench#2.Lamp" splits into "Bench#2" and "Lamp"; the
    // first becomes name Bench with id 2, and Lamp is then compared literally with child names.
    const auto segments = Split(trackName, '.');
    const auto [name, id] = NameAndId(segments.front());
    Ref<SceneObject> object = FindSceneObjectWithNameAndId(name, id);
    // The cutscene's own objects (what it spawns or carries) are children of its copy, hidden until their clip.
    if (!object)
        object = Owner().Find(name);
    // The last resort is a search by name alone; the id plays no part in this step or in the one
    // before it.
    if (!object)
        object = FindObject(name);
    if (!object)
        return nullptr;
    // Each step looks at direct children only and takes the first of that name. A missing child
    // empties object, which ends the loop and makes the whole lookup fail instead of settling for
    // the parent.
    for (std::size_t i = 1; i < segments.size() && object; ++i)
    {
        Ref<SceneObject> child;
        for (const auto& candidate : object->ChildList())
            if (candidate->Name() == segments[i])
            {
                child = candidate;
                break;
            }
        object = child;
    }
    if (!object)
        return nullptr;
    // A track that asks for no component class is given the object itself.
    if (!objectType)
        return object;
    // The lookup changes the scene here: an object without an Animator receives one, and a
    // disabled one is switched on, so that an animation track can drive it.
    if (*objectType == typeid(Animator))
    {
        auto animator = object->GetOrAddComponent<Animator>();
        if (!animator->Enabled())
            animator->SetEnabled(true);
        return animator;
    }
    // A component of exactly the wanted class is preferred. Only when there is none does the
    // output of this track resolve the object by its own rules, which lets derived classes in.
    for (const auto& component : object->Components())
        if (component && TrackWork::ClassOf(*component) == *objectType)
            return component;
    // A derived class of the kind the track asks for serves as well.
    for (const auto& output : director ? director->Outputs() : std::vector<PlayableDirector::Output>{})
        if (output.trackName == trackName && output.target.ComponentClass() == objectType)
            return output.target.Resolve(*object);
    // The object exists but has no fitting component, which the caller treats like a name that was
    // not found.
    return nullptr;
}

Ref<SceneObject> TimelineControllerBase::FindSceneObjectWithNameAndId(const std::string& name, int id)
{
    // A track that names no id binds the scene's own figure of that name: students share one name and differ by id.
    for (const auto& character : targetCharacters)
        if (character && character->name() == name && (character->id == id || id == -1))
            return character->OwnerRef();
    // The cache is filled on the first lookup that needs it and stays afterwards. Objects created
    // later are missing from it until findAllSceneObjects is called again; the fallbacks in
    // FindObjectOnScene may still find them by name.
    if (sceneObjects.empty())
        findAllSceneObjects();
    std::vector<Ref<SceneObject>> named;
    for (const auto& object : sceneObjects)
        if (object && object->Name() == name)
            named.push_back(object);
    if (named.empty())
        return nullptr;
    // A single match wins whatever its id: "Bench#2" binds the only Bench even if that one has id
    // 5. The id only chooses between several objects of one name.
    if (named.size() == 1)
        return named.front();
    for (const auto& object : named)
    {
        if (const auto mapObject = object->GetComponent<ObjectBaseScriptController>(); mapObject && mapObject->CompareId(id))
            return object;
        if (const auto character = object->GetComponent<CharacterBaseScriptController>(); character && character->id == id)
            return object;
    }
    // No id fits, so the first match in cache order is taken: map objects before characters,
    // characters before effects.
    return named.front();
}

const std::vector<Ref<SceneObject>>& TimelineControllerBase::findAllSceneObjects()
{
    // Rebuilds the list from nothing, so a repeated call drops stale entries. The order of the
    // three loops matters, since FindSceneObjectWithNameAndId falls back to the first match.
    sceneObjects.clear();
    for (const auto& mapObject : FindComponents<ObjectBaseScriptController>(true))
        sceneObjects.push_back(mapObject->OwnerRef());
    for (const auto& character : FindComponents<CharacterBaseScriptController>(true))
        sceneObjects.push_back(character->OwnerRef());
    for (const auto& effect : FindComponents<EffectController>(true))
        sceneObjects.push_back(effect->OwnerRef());
    return sceneObjects;
}

void TimelineControllerBase::BlockIfCharacter(const Ref<Object>& obj)
{
    // The argument may be the character, its scene object, or another component beside it, such as
    // the Animator that FindObjectOnScene returned. All three forms lead to the same character.
    Ref<CharacterBaseScriptController> character;
    if (const auto asCharacter = obj.As<CharacterBaseScriptController>())
        character = asCharacter;
    else if (const auto object = obj.As<SceneObject>())
        character = object->GetComponent<CharacterBaseScriptController>();
    else if (const auto component = obj.As<Component>())
        character = component->GetComponent<CharacterBaseScriptController>();
    if (!character)
        return;
    // The main script is told before the character's action is stopped; without a script
    // controller just the stopping remains.
    if (Controllers::lua)
        Controllers::lua->BlockCharacterInMainScript(LuaController::mainStreamId, character);
    character->StopAllAction(false, true, "Idle");
    // Only a story cutscene also stops the behaviours. For an ambient scene they are left alone.
    if (dynamic_cast<const TimelineController*>(this))
        character->StopAllBehaviours();
}

const std::vector<Ref<CharacterBaseScriptController>>& TimelineControllerBase::Characters()
{
    // The flag is set only once there is a timeline, so a call made too early returns an empty
    // list without fixing it for good.
    if (charactersGathered || !director || !director->timeline)
        return characters;
    charactersGathered = true;
    for (const auto& track : director->timeline->tracks)
    {
        const auto target = director->TargetOf(*track);
        if (!target)
            continue;
        if (IsAnimationTrack(*track))
        {
            // An animation track may be bound to the character's object or to its model. In the
            // second case the model's event controller leads back to the character.
            const auto object = target.Is<SceneObject>() ? target.As<SceneObject>() : target.As<Component>()->OwnerRef();
            auto character = object->GetComponent<CharacterBaseScriptController>();
            if (!character)
                if (const auto model = object->GetComponent<ModelEventController>())
                    character = model->GetParentController();
            // Several animation tracks can move one character, so it is added only if it is not in
            // the list yet.
            if (character && std::find(characters.begin(), characters.end(), character) == characters.end())
                characters.push_back(character);
        }
        else if (const auto character = target.As<CharacterBaseScriptController>())
            characters.push_back(character);
    }
    return characters;
}

std::vector<std::string> TimelineControllerBase::GetUsedCharacterNames(const Ref<SceneObject>& controllerSceneObject)
{
    if (!controllerSceneObject)
        return {};
    const auto controller = controllerSceneObject->GetComponent<TimelineControllerBase>();
    // The call is virtual, so a derived controller on the object answers with its own list.
    return controller ? controller->GetUsedCharacterNames() : std::vector<std::string>{};
}

std::vector<std::string> TimelineControllerBase::GetUsedCharacterNames() const
{
    return usedCharactersNames.empty() ? UsedCharacterNamesOfTimeline() : usedCharactersNames;
}

std::vector<std::string> TimelineControllerBase::UsedCharacterNamesOfTimeline() const
{
    // This also runs on a template that has not started, where director may still be empty.
    Ref<PlayableDirector> source = director ? director : GetComponent<PlayableDirector>();
    if (!source || !source->timeline)
        return {};
    const auto table = StaticStrings::Characters();
    std::vector<std::string> names;
    for (const auto& track : source->timeline->tracks)
    {
        // Everything before the first dot is kept, id included: "Ghost#2.Body" gives "Ghost#2".
        // The ignore list below is compared with that whole text.
        const std::string root = track->name.substr(0, track->name.find('.'));
        if (std::find(StaticStrings::IgnoredCharacterNames.begin(), StaticStrings::IgnoredCharacterNames.end(), root) !=
            StaticStrings::IgnoredCharacterNames.end())
            continue;
        // A table name counts wherever it stands in the root, which is how "Ghost#2" still yields
        // Ghost. If several names fit, the first in table order is taken.
        const auto character = std::find_if(table.begin(), table.end(),
                                            [&](const std::string& name) { return root.find(name) != std::string::npos; });
        if (character != table.end() && std::find(names.begin(), names.end(), *character) == names.end())
            names.push_back(*character);
    }
    return names;
}

void TimelineControllerBase::SetCurrentPointsInCharacters()
{
    // The filter accepts everyone, so all gathered characters are settled.
    SetCurrentPointsInCharacters([](const Ref<CharacterBaseScriptController>&) { return true; });
}

void TimelineControllerBase::SetCurrentPointsInCharacters(
    const std::function<bool(const Ref<CharacterBaseScriptController>&)>& settles)
{
    const auto& settings = ExternalSettingsDefinition::instance();
    // Missing settings count as the check being disabled. The value is passed on as
    // externalSettings and negated again for TryFindMap.
    const bool disableCheck = !settings || settings->disableCheckAvailableInTryFindMap;
    for (const auto& character : Characters())
        if (settles(character))
            SetCurrentPointsInCharacter(character, disableCheck);
}

void TimelineControllerBase::SetCurrentPointsInCharacter(const Ref<CharacterBaseScriptController>& characterController,
                                                         bool externalSettings)
{
    if (!characterController)
        return;
    std::string mapName;
    // The map name is updated first because the point search below uses it. If no map is found,
    // the character keeps its current one and the point is sought there.
    if (LocationMapController::TryFindMap(characterController, mapName, !externalSettings))
        characterController->ChangeCurrentMapName(mapName);
    characterController->currentPoint = LocationMapController::GetPointInArrayAround(
        characterController->currentMapName, characterController->Owner().Position(), true);
    // The old action is ended before the next behaviour is launched, and by then map and point
    // match the place where the cutscene left the character.
    characterController->StopAllAction(false, true, "Idle");
    characterController->LaunchNextBehaviour();
}

void TimelineControllerBase::OnCutsceneStop()
{
    SetCurrentPointsInCharacters();
}

void TimelineControllerBase::DisableAnimators()
{
    if (!director || !director->timeline)
        return;
    const auto table = StaticStrings::Characters();
    for (const auto& track : director->timeline->tracks)
    {
        if (!IsAnimationTrack(*track))
            continue;
        const auto object = director->GetBinding(track->name);
        // Only objects whose name is exactly one in the character table are touched; other
        // animated objects keep their animators running.
        if (!object || std::find(table.begin(), table.end(), object->Name()) == table.end())
            continue;
        const auto animator = object->GetComponent<Animator>();
        if (!animator)
            continue;
        // The pose of the root, and the turn of a separate model below, are read while the
        // animator is still on and written back after it is off, so that switching it off cannot
        // move or turn the character.
        const Vec3 position = object->Position();
        const Vec3 euler = object->Euler();
        Ref<SceneObject> model;
        Vec3 modelEuler(0.0f);
        if (const auto character = object->GetComponent<CharacterScriptController>(); character && character->animator)
        {
            model = character->animator->OwnerRef();
            modelEuler = model->Euler();
        }
        animator->SetEnabled(false);
        object->SetPosition(position);
        object->SetEuler(euler);
        if (model)
            model->SetEuler(modelEuler);
    }
}

void TimelineControllerBase::UnsetExternalAnimatorControllers()
{
    if (!director || !director->timeline)
        return;
    for (const auto& track : director->timeline->tracks)
    {
        if (!IsAnimationTrack(*track))
            continue;
        const auto object = director->GetBinding(track->name);
        // Just these two names are handled, and the comparison is exact.
        if (!object || (object->Name() != "Ghost" && object->Name() != "Phoenix"))
            continue;
        const auto animator = object->GetComponent<Animator>();
        if (!animator)
            continue;
        // The controller is saved under the object's name before it is cleared, as the animator no
        // longer holds it afterwards.
        externalAnimatorControllers[object->Name()] = animator->Controller();
        animator->SetController(nullptr);
        animator->SetEnabled(true);
    }
}

Routine TimelineControllerBase::ReplaceAudioClipsToLocalFiles()
{
    std::vector<std::string> found;
    if (director && director->timeline)
        for (const auto& track : director->timeline->tracks)
        {
            // Muted tracks are skipped, so their sounds are neither replaced nor listed.
            if (track->muted || TrackWork::ClassOf(*track) != typeid(tracks::AudioTrack))
                continue;
            for (const auto& clip : track->clips)
            {
                const auto audioClip = std::dynamic_pointer_cast<tracks::AudioClip>(clip);
                if (!audioClip)
                    continue;
                if (!audioClip->audio)
                {
                    Logger::LogError("audioClip is null for " + Owner().Name() + " " + track->name);
                    continue;
                }
                // The name is listed whether or not a local file exists; without one the clip
                // keeps its original sound.
                found.push_back(audioClip->audio->name);
                if (auto local = SoundManager::TryLoadClip(audioClip->audio->name))
                    director->ReplaceAsset(audioClip->audio->name, std::move(local));
                // Waiting a frame after each clip spreads the loading out instead of stalling one
                // frame.
                co_await NextFrame();
            }
        }
    // The member is filled only when the loop has finished. If the scene goes earlier, OnDestroy
    // finds it empty and removes nothing, which matches the fact that nothing was added.
    debugFoundSoundClips = found;
    if (SoundManager::instantiated())
        SoundManager::instance()->DebugAddCurrentPlayingSounds(debugFoundSoundClips);
}

void TimelineControllerBase::OnDestroy()
{
    // Takes back exactly the names that the audio routine added, provided the sound manager still
    // exists.
    if (!debugFoundSoundClips.empty())
    {
        if (SoundManager::instantiated())
            SoundManager::instance()->DebugRemoveCurrentPlayingSounds(debugFoundSoundClips);
        debugFoundSoundClips.clear();
    }
    const auto& settings = ExternalSettingsDefinition::instance();
    // Missing settings count as switched on. Story cutscenes are excluded; for the others each
    // model character refreshes its meshes.
    if ((!settings || settings->callAppearDisappearMeshesInTimelineBehaviours) && !dynamic_cast<const TimelineController*>(this))
        for (const auto& character : Characters())
            if (const auto model = character.As<CharacterScriptController>())
                model->AppearAndDisappearNeededMeshes();
}

} // namespace game

// Explicitly instantiates the registration template for this class. It stands outside namespace
// game because an explicit instantiation may not be placed in a namespace that does not enclose
// the template.
template class engine::Registered<game::TimelineControllerBase>;
