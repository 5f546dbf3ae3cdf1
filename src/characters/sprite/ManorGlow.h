#pragma once

#include "core/Game.h"
#include "engine/particles/Particle.h"

namespace game
{

/// How a figure's own light burns at one end of its growth: its halo, the glow of its own picture, the light it throws
/// on the floor below it, its embers, and how much its halo flickers.
struct GlowLook
{
    static void Describe(Description<GlowLook>& d);

    /// The halo's local scale.
    float haloScale = 1.0f;
    /// The halo's brightness, laid on its own colour.
    float haloBrightness = 1.0f;
    /// How brightly the figure's own picture shines through, laid over it.
    float coreBrightness = 0.0f;
    float lightScale = 1.0f;
    float lightBrightness = 1.0f;
    /// Embers a second.
    float emberRate = 10.0f;
    /// The size that each ember starts at, drawn from the range.
    ParticleRange emberSize = {0.06f, 0.12f};
    /// How far the halo's brightness dips as it flickers, as a share of it.
    float flicker = 0.0f;
};

/// A figure's own light, which grows with the manor: from its faint look while only the areas open at the start stand
/// open, by a step for each area that the story opens, to its full look once all are. It reads the areas from the map
/// as they are, so that a restart, a rewind, a costume or a scene leave it where the story has brought it. An area that
/// opens while the figure is on the map swells its light up to the new step; it never jumps.
///
/// The halo, the glow over the picture and the floor's light follow the figure's picture: they fade as it does, take its
/// frame and facing, and go while it is dissolved on its way. A dim room greys the picture but not the figure's own light.
class ManorGlow final : public Component
{
public:
    static void Describe(Description<ManorGlow>& d);

    void OnWake() override;
    void OnLateUpdate() override;

    /// Where the glow stands between its faint look (0) and its full look (1); above 1 at the height of a swell.
    float Brightness() const { return shown; }
    /// The step that the open areas call for, from 0 to 1.
    float Step() const { return to; }

    /// The figure's picture, which the halo and the light follow; its own renderer when not set.
    Ref<SpriteRenderer> picture;
    Ref<SpriteRenderer> halo;
    /// The halo's colour, its alpha for its brightness; the look's brightness is laid on it.
    Color haloColor;
    /// Shows the picture's own frame over it, glowing: the figure shines from within.
    Ref<SpriteRenderer> core;
    Color coreColor;
    /// The light on the floor below the figure, laid flat by its parent.
    Ref<SpriteRenderer> light;
    Color lightColor;
    Ref<ParticleSystem> embers;
    GlowLook faint;
    GlowLook full;
    float swellSeconds = 2.5f;
    /// How far past the new step the light flares halfway through a swell.
    float swellFlare = 0.35f;
    /// Embers thrown off at once as a swell begins.
    int swellEmbers = 12;

private:
    void Show(float brightness);
    /// Takes the step from the open areas, and swells towards it.
    void FollowTheMap();

    bool begun = false;
    float shown = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
    /// Where the swell stands between its two steps, without its flare.
    float settled = 0.0f;
    /// Seconds into the swell; at or past swellSeconds when none runs.
    float swelling = 0.0f;
    /// The flicker's own clock.
    float clock = 0.0f;
};

}
