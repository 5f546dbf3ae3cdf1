/*
 * Swaps the sprite of the bound scene object when the playhead leaves a clip, which shows as a
 * drop in the clip's weight between two evaluations. CheckTarget rejects a clip whose sprite is in
 * neither of the object's atlases. Evaluate calls the object directly or sends an event named
 * after its current map, and marks the clip in isStarted. When a cutscene ends early, OnDestroy
 * reads that mark to decide whether the last clip's sprite is still owed.
 */
#include "cutscenes/tracks/changesprite/ChangeSpriteTrack.h"

#include "core/services/EventManager.h"
#include "core/util/StringFunctions.h"
#include "engine/assets/Assets.h"
#include "engine/base/Fault.h"
#include "engine/base/Strings.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteAtlas.h"
#include "objects/scene/SceneObjectScriptController.h"

#include <algorithm>
#include <fmt/format.h>

namespace game
{
namespace
{

/// Whether the atlas holds the sprite, found as the game finds it: by its exact name, else by its name in any case.
bool Holds(const std::string& atlasName, const std::string& spriteName)
{
    // The pack is looked up by the lower-case atlas name, the atlas inside it by the name as
    // given. If either is not found, the answer is false rather than an error.
    const auto pack = Assets::Pack(ToLower(atlasName));
    const auto atlas = pack ? pack->Load<SpriteAtlas>(atlasName) : nullptr;
    return atlas && std::ranges::any_of(atlas->sprites, [&](const auto& sprite) {
               return sprite && (sprite->name == spriteName || ToLower(sprite->name) == ToLower(spriteName));
           });
}

} // namespace

void ChangeSpriteTrack::Describe(Description<ChangeSpriteTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget ChangeSpriteTrack::Target() const
{
    return TrackTarget::ComponentOf<SceneObjectScriptController>();
}

void ChangeSpriteClip::Describe(Description<ChangeSpriteClip>& d)
{
    d.Inherit<Clip>();
    d.Field("spriteName", &ChangeSpriteClip::spriteName);
    d.Field("animated", &ChangeSpriteClip::animated);
    d.Field("broadcast", &ChangeSpriteClip::broadcast);
}

void ChangeSpriteClip::CheckTarget(SceneObject& target) const
{
    const auto object = target.GetComponent<SceneObjectScriptController>();
    if (!object)
        return;
    // The object looks in its own atlas first, then in the renovated one that its folder becomes.
    const std::string folder = object->folderName.value_or("");
    // A folder "BarnOld" gives "BarnNew". A folder without "Old" stays the same, and the error
    // below then names one atlas instead of two.
    const std::string renovated = StringFunctions::ReplaceAll(folder, "Old", "New");
    if (Holds(folder, spriteName) || Holds(renovated, spriteName))
        return;
    throw ContentError(renovated == folder
                           ? fmt::format("{} has no sprite \"{}\" in its atlas \"{}\"", target.Name(), spriteName, folder)
                           : fmt::format("{} has no sprite \"{}\" in its atlases \"{}\" and \"{}\"", target.Name(), spriteName,
                                         folder, renovated));
}

void ChangeSpriteMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto object = context.Target<SceneObjectScriptController>();
    if (!object)
        return;
    clips.Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const float last = std::exchange(clips.lastInputWeights[i], inputs[i].weight);
        const auto* clip = inputs[i].As<ChangeSpriteClip>();
        // The sprite changes as the playhead leaves the clip.
        if (!clip || inputs[i].weight >= last)
            continue;
        // The mark means that the clip has been left, not entered, and OnDestroy relies on that
        // meaning.
        clips.isStarted[i] = true;
        const std::string name = object->Owner().Name();
        SceneObjectScriptController::EventArguments arguments{name, clip->spriteName};
        if (clip->broadcast)
        {
            // The event carries the flag only when it is true, so listeners get two or three
            // arguments; the direct call below passes three either way.
            if (clip->animated)
                arguments.emplace_back(true);
            EventManager::Invoke(object->currentMapName + "ChangeSprite", arguments);
        }
        else
        {
            arguments.emplace_back(clip->animated);
            object->ChangeSprite(arguments);
        }
    }
}

void ChangeSpriteMixerBehaviour::OnDestroy(const MixerContext& context)
{
    // Cut short, the object still takes the sprite of the last clip that it did
    // not leave.
    const auto object = context.Target<SceneObjectScriptController>();
    if (!object || !context.IsEndingEarly())
        return;
    const auto& all = context.GetTrack().clips;
    // Sizes the flags even if Evaluate returned before its own Init. Clip i of the track has to be
    // input i of Evaluate for the marks to match.
    clips.Init(all.size());
    // The decrement sits in the test because the index is unsigned: three clips give 2, 1, 0, and
    // an empty track gives no pass. The first sprite clip met is the last on the track and alone
    // decides. Its sprite is set by a direct call without animation, whatever its own flags say.
    for (std::size_t i = all.size(); i-- > 0;)
        if (const auto* clip = dynamic_cast<const ChangeSpriteClip*>(all[i].get()))
        {
            if (!clips.isStarted[i])
                object->ChangeSprite(
                    SceneObjectScriptController::EventArguments{object->Owner().Name(), clip->spriteName, false});
            return;
        }
}

} // namespace game

template class engine::Registered<game::ChangeSpriteTrack>;
template class engine::Registered<game::ChangeSpriteClip>;
template class engine::Registered<game::ChangeSpriteMixerBehaviour>;
