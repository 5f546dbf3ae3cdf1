/*
 * Leaves the map as the end of a cutscene would, by reading the tracks and applying their final
 * state to the bound targets instead of playing them. Process picks a handler by the exact class
 * of each track. Changing objects and idles are settled on every run; brightness, fog, poses,
 * appearances and the black-out only during an instant rewind. A second pass then handles the
 * tracks that copy another object's look. Targets come from the director, so its bindings must
 * still be live when Process runs.
 */
#include "cutscenes/timeline/TimelineLocationChangesFinalizer.h"
#include "cutscenes/tracks/TrackWork.h"

#include "boot/loading/Controllers.h"
#include "characters/appearance/BaseAppearance.h"
#include "characters/appearance/ChangeCharacterAppearanceTrack.h"
#include "core/log/Logger.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "core/util/StaticStrings.h"
#include "cutscenes/frames/BlackOutController.h"
#include "cutscenes/tracks/blackout/BlackOutTrack.h"
#include "cutscenes/tracks/changeobject/ChangeObjectTrack.h"
#include "cutscenes/tracks/fog/FogTrack.h"
#include "cutscenes/tracks/idle/IdleTrack.h"
#include "cutscenes/tracks/mapbrightness/MapBrightnessTrack.h"
#include "cutscenes/tracks/setobject/SetObjectTrack.h"
#include "engine/animation/ClipRig.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/kinds/AnimationTrack.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "objects/changing/ChangingPrefabController.h"
#include "story/LuaController.h"

#include <algorithm>

namespace game
{
namespace
{

template <class Kind>
bool IsExactly(const Track& track)
{
    // Derived track classes do not match, so a new subclass is passed over until Process names it.
    return typeid(track) == typeid(Kind);
}

} // namespace

void TimelineLocationChangesFinalizer::Process()
{
    if (!director || !director->timeline)
        return;
    const auto& rewind = LuaController::rewindSettings();
    // Without rewind settings both flags are false, and the cutscene is treated as one that ran
    // normally.
    const bool instant = rewind && rewind->isInstantlyRewindActive;
    const bool ignoreCharacters = rewind && rewind->ignoreCharactersTracks;
    for (const auto& track : director->timeline->tracks)
    {
        // A muted track had no effect in the scene, so it leaves none here.
        if (!track || track->muted)
            continue;
        // The order of this chain carries meaning: kinds tested above the instant check are
        // handled on every run, kinds below it only in an instant rewind. The characters' tracks
        // can be left out of the rewind separately.
        if (IsExactly<ChangeObjectTrack>(*track))
            ProcessChangeObjectTrack(*track);
        else if (IsExactly<IdleTrack>(*track))
            ProcessIdleTrack(*track);
        else if (!instant)
            continue;
        else if (IsExactly<MapBrightnessTrack>(*track))
            ProcessMapBrightnessTrack(*track);
        else if (IsExactly<FogTrack>(*track))
            ProcessFogTrack(*track);
        else if (IsExactly<tracks::AnimationTrack>(*track) && !ignoreCharacters)
            ProcessAnimatorTrack(*track);
        else if (IsExactly<ChangeCharacterAppearanceTrack>(*track) && !ignoreCharacters)
            ProcessChangeCharacterAppearanceTrack(*track);
        else if (IsExactly<BlackOutTrack>(*track))
            ProcessBlackoutTrack(*track);
    }
    // Once every spot that the scene renovates has its look, those that follow one take it.
    for (const auto& track : director->timeline->tracks)
        if (track && !track->muted && IsExactly<SetObjectTrack>(*track))
            ProcessSetObjectTrack(*track);
}

void TimelineLocationChangesFinalizer::ProcessSetObjectTrack(const Track& track)
{
    // A spot that a clip was to give its source's look, where the clip never played (an instant rewind, a scene cut
    // short), still follows its source.
    const auto object = director->TargetOf(track).As<ChangingObjectScriptController>();
    // An object that is already activated is left as it is.
    if (!object || object->isActivated || !Controllers::lua)
        return;
    for (const auto& clip : track.clips)
        if (const auto* set = dynamic_cast<const SetObjectClip*>(clip.get()))
        {
            // The additional names are joined with commas and no spaces: A and B become "A,B", and
            // an empty list gives an empty text. Each clip of the kind makes its own call, in clip
            // order.
            std::string others;
            for (const auto& other : set->additionalObjects)
                others += (others.empty() ? "" : ",") + other;
            Controllers::lua->FollowLook(object->Owner().Name(), set->source, others);
        }
}

void TimelineLocationChangesFinalizer::ProcessChangeObjectTrack(const Track& track)
{
    // Every changing object, of either kind: the manor's spots are of the older kind, and a scene that was not played
    // to its choice (an instant rewind, a scene cut short) must still leave them renovated.
    const auto object = director->TargetOf(track).As<ChangingObjectScriptController>();
    if (!object)
        return;
    const auto& settings = ExternalSettingsDefinition::instance();
    // An object that was not activated is changed through the script controller. One that was
    // activated needs at most its texture name repaired, and only if it is of the prefab kind and
    // the setting is on; missing settings mean no repair.
    if (!object->isActivated)
    {
        if (Controllers::lua)
            Controllers::lua->ChangeObjectInRewind(false, object->Owner().Name(), "");
    }
    else if (const auto prefab = object.As<ChangingPrefabController>();
             prefab && settings && settings->fixEmptyTextureNameAfterCutscene)
        prefab->FixTextureNameIfNeed();
}

void TimelineLocationChangesFinalizer::ProcessIdleTrack(const Track& track)
{
    const auto target = director->TargetOf(track).As<SceneObjectScriptController>();
    if (!target)
        return;
    // The last clip that has an idle decides.
    const IdleClip* last = nullptr;
    // Walks from the end and stops at the first idle clip it meets; clips of other kinds behind it
    // are passed over.
    for (auto clip = track.clips.rbegin(); clip != track.clips.rend() && !last; ++clip)
        last = dynamic_cast<const IdleClip*>(clip->get());
    if (!last)
        return;
    const auto& settings = ExternalSettingsDefinition::instance();
    if (const auto changing = target.As<ChangingPrefabController>())
    {
        // The flag is set before the collider check, so that the check sees the new value.
        changing->isDisactivated = last->isNotActiveChangingObject;
        changing->CheckActiveCollider();
        // The texture name is tested because it is dereferenced in the call below. Missing
        // settings switch this step off, unlike the two animator checks further down, which they
        // leave on.
        if (changing->isActivated && !changing->isDisactivated && settings &&
            settings->forceReplaceObjectToCompleteAfterCutscene && changing->textureName)
            changing->SelectWithComplete(*changing->textureName, false, true);
    }
    // A differing idle is simply set, and no comparison with the animator follows. The checks
    // below serve the other case, where the recorded idle is right but the animator may be showing
    // something else.
    if (target->GetIdle() != last->stateName)
    {
        target->SetIdle(last->stateName);
        return;
    }
    const std::string owner = director->Owner().Name() + ": " + target->Owner().Name();
    bool matches = true;
    // The state name is compared first. The clip name is tried only if that check is switched off
    // or its call returns false; matches carries the result in both cases, and a mismatch is
    // logged and the idle set again.
    if ((!settings || settings->checkForAnimatorStateNameAfterMission) &&
        target->TryCompareCurrentStateName(last->stateName, matches))
    {
        if (!matches)
        {
            Logger::LogError(owner + "'s current state is not " + last->stateName);
            target->SetIdle(last->stateName);
        }
    }
    else if ((!settings || settings->checkForAnimatorClipNameAfterMission) &&
             target->TryCompareCurrentClipName(last->stateName, matches) && !matches)
    {
        Logger::LogError(owner + "'s current clip is not " + last->stateName);
        target->SetIdle(last->stateName);
    }
}

void TimelineLocationChangesFinalizer::ProcessMapBrightnessTrack(const Track& track)
{
    const auto area = director->TargetOf(track).As<PartMapController>();
    if (!area)
        return;
    // One clip of the kind is enough, and its own values are not read: the area gets the same
    // fixed value in each case.
    if (std::any_of(track.clips.begin(), track.clips.end(),
                    [](const auto& clip) { return dynamic_cast<const MapBrightnessClip*>(clip.get()) != nullptr; }))
        area->SetDark(1.0f);
}

void TimelineLocationChangesFinalizer::ProcessFogTrack(const Track& track)
{
    const auto area = director->TargetOf(track).As<PartMapController>();
    if (!area)
        return;
    // The last fog clip alone decides. With a Form clip followed by one of another action, the
    // area ends up dispelled, and the earlier clip is not applied on the way.
    for (auto clip = track.clips.rbegin(); clip != track.clips.rend(); ++clip)
        if (const auto* fog = dynamic_cast<const FogClip*>(clip->get()))
        {
            if (fog->action == FogClip::Action::Form)
                area->FormEffects(false, true, false);
            else
                area->DispelEffects(fog->withDarkness, true, true);
            return;
        }
}

void TimelineLocationChangesFinalizer::ProcessAnimatorTrack(const Track& track)
{
    // The pose is written to the bound object itself, so the plain binding is used here and not
    // the track's component target.
    const auto root = director->GetBinding(track.name);
    if (!root)
        return;
    const auto table = StaticStrings::Characters();
    // Only objects named in the character table are posed; other animated objects keep their
    // present state.
    if (std::find(table.begin(), table.end(), root->Name()) == table.end())
        return;
    // Clips without an animation are passed over, so the last one that has something to show sets
    // the pose.
    for (auto clip = track.clips.rbegin(); clip != track.clips.rend(); ++clip)
        if (const auto* animation = dynamic_cast<const tracks::AnimationClip*>(clip->get()); animation && animation->clip)
        {
            ClipRig rig;
            // The animation is sampled at the time that corresponds to the clip's full length,
            // with weight 1: for a clip of 4 seconds, at AnimationTime(4). The root is placed
            // after the pose has been written, so its placement comes last.
            rig.Blend(*root, animation->clip, animation->AnimationTime(animation->length()), 1);
            rig.Write();
            animation->PlaceRoot(*root);
            return;
        }
}

void TimelineLocationChangesFinalizer::ProcessChangeCharacterAppearanceTrack(const Track& track)
{
    const auto target = director->TargetOf(track).As<BaseAppearancesController>();
    if (!target)
        return;
    for (auto clip = track.clips.rbegin(); clip != track.clips.rend(); ++clip)
        if (const auto* appearance = dynamic_cast<const ChangeCharacterAppearanceClip*>(clip->get()))
        {
            // The change is requested only if the name differs. The search ends here either way,
            // so an earlier clip cannot bring back an older appearance.
            if (target->currentAppearanceName() != appearance->settings.appearanceName)
                target->ChangeCharacterAppearanceIfNeed(appearance->settings.appearanceName);
            return;
        }
}

void TimelineLocationChangesFinalizer::ProcessBlackoutTrack(const Track& /*track*/)
{
    // The track is not read; its presence alone leads here. Without a map or its canvas button
    // there is nothing to act on, and several such tracks merely repeat the same call.
    const auto& map = Controllers::locationMap();
    if (!map || !map->canvasButton)
        return;
    if (const auto blackOut = map->canvasButton->GetComponentInChildren<BlackOutController>(true))
        blackOut->SetBlackOut(0.0f, 0.0f, Vec2(0.0f), "");
}

} // namespace game
