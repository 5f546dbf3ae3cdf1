#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class ChangingObjectScriptController;

/// Lets the player choose a variant of the bound changing object, and holds the cutscene until the choice is made.
class ChangeObjectTrack final : public Track
{
public:
    static void Describe(Description<ChangeObjectTrack>& d);
    TrackTarget Target() const override;
};

/// One choice.
class ChangeObjectClip final : public Clip
{
public:
    static void Describe(Description<ChangeObjectClip>& d);

    /// The menu previews the linked objects with the master.
    bool previewLink = false;
    /// Played after the choice; empty for none.
    std::string nextIdle;
    /// The choice runs as the tutorial one.
    bool showTutorial = false;
};

/// Starts each clip's choice on the story runner, so that it outlives the cutscene, and holds the time a second before the clip's
/// end (never before its start) until it is made.
class ChangeObjectMixerBehaviour final : public Mixer, public std::enable_shared_from_this<ChangeObjectMixerBehaviour>
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;
    Routine Change(Ref<ChangingObjectScriptController> changingObject, bool previewLink, int inputIndex, bool isRewind,
                   std::string nextIdle, bool showTutorial);

private:
    /// Shared with the routines of the choices.
    std::shared_ptr<ClipFlags> clips = std::make_shared<ClipFlags>();
};

}
