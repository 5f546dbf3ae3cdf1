#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class Dialog;

/// Plays dialogs in the dialog window and holds the cutscene until each is read.
class DialogTrack final : public Track
{
public:
    static void Describe(Description<DialogTrack>& d);
    TrackTarget Target() const override { return TrackTarget::Nothing(); }
    bool MayBeUnbound() const override { return true; }
};

/// One dialog.
class DialogClip final : public Clip
{
public:
    static void Describe(Description<DialogClip>& d);
    void CheckContent() const override;

    AssetRef<Dialog> dialog;
    /// For the reader.
    std::string tag;
};

/// Starts each clip's dialog on the story runner and holds the time a second before the clip's end (never before its start) until
/// the dialog is done; a dialog cut short is closed.
class DialogMixerBehaviour final : public Mixer, public std::enable_shared_from_this<DialogMixerBehaviour>
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;
    Routine Dialog(AssetRef<game::Dialog> dialog, int inputIndex);
    Routine ForceDisappearDialog(int inputIndex);

private:
    /// Shared with the routines of the dialogs.
    std::shared_ptr<ClipFlags> clips = std::make_shared<ClipFlags>();
};

}
