#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class CharacterBaseScriptController;
class PartMapController;

/// Darkens or lightens the bound area, its objects and characters; clips blend.
class MapBrightnessTrack final : public Track
{
public:
    static void Describe(Description<MapBrightnessTrack>& d);
    TrackTarget Target() const override;
};

/// The grey level. Neighbouring clips blend.
class MapBrightnessClip final : public Clip
{
public:
    static void Describe(Description<MapBrightnessClip>& d);

    /// 1 is full brightness.
    float brightness = 1.0f;
};

/// Blends the brightness with the area's own, which it reads at the first evaluation; 1 for an area without a sprite.
class MapBrightnessMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    std::vector<Ref<SpriteRenderer>> childrenSprites;
    std::vector<Ref<Renderer>> childrenMeshes;
    std::vector<Ref<CharacterBaseScriptController>> characters;
    bool firstFrameHappened = false;
    float defaultBrightness = 1.0f;
};

}
