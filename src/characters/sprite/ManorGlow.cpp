#include "characters/sprite/ManorGlow.h"

#include "engine/animation/Ease.h"
#include "engine/describe/Description.h"
#include "engine/math/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "map/LocationMapController.h"

#include <cmath>

namespace game
{
namespace
{

GlowLook Between(const GlowLook& a, const GlowLook& b, float t)
{
    GlowLook mix;
    mix.haloScale = LerpUnclamped(a.haloScale, b.haloScale, t);
    mix.haloBrightness = LerpUnclamped(a.haloBrightness, b.haloBrightness, t);
    mix.coreBrightness = LerpUnclamped(a.coreBrightness, b.coreBrightness, t);
    mix.lightScale = LerpUnclamped(a.lightScale, b.lightScale, t);
    mix.lightBrightness = LerpUnclamped(a.lightBrightness, b.lightBrightness, t);
    mix.emberRate = LerpUnclamped(a.emberRate, b.emberRate, t);
    mix.emberSize = {LerpUnclamped(a.emberSize.min, b.emberSize.min, t), LerpUnclamped(a.emberSize.max, b.emberSize.max, t)};
    // A flame past its full look at the height of a swell flickers no less than none.
    mix.flicker = std::max(0.0f, LerpUnclamped(a.flicker, b.flicker, t));
    return mix;
}

/// An uneven wave from 0 to 1, as a small flame wavers: three sines that never fall into step.
float Waver(float seconds)
{
    const float sum = std::sin(5.1f * seconds) + 0.6f * std::sin(8.7f * seconds + 1.3f) + 0.4f * std::sin(13.9f * seconds + 0.4f);
    return Clamp01((sum / 2.0f + 1.0f) / 2.0f);
}

Color Lit(Color own, float brightness, float alpha)
{
    return own.WithAlpha(own.a * brightness * alpha);
}

}

void GlowLook::Describe(Description<GlowLook>& d)
{
    d.Field("haloScale", &GlowLook::haloScale);
    d.Field("haloBrightness", &GlowLook::haloBrightness);
    d.Field("coreBrightness", &GlowLook::coreBrightness);
    d.Field("lightScale", &GlowLook::lightScale);
    d.Field("lightBrightness", &GlowLook::lightBrightness);
    d.Field("emberRate", &GlowLook::emberRate);
    d.Field("emberSize", &GlowLook::emberSize);
    d.Field("flicker", &GlowLook::flicker);
}

void ManorGlow::Describe(Description<ManorGlow>& d)
{
    d.Field("picture", &ManorGlow::picture);
    d.Field("halo", &ManorGlow::halo);
    d.Field("haloColor", &ManorGlow::haloColor);
    d.Field("core", &ManorGlow::core);
    d.Field("coreColor", &ManorGlow::coreColor);
    d.Field("light", &ManorGlow::light);
    d.Field("lightColor", &ManorGlow::lightColor);
    d.Field("embers", &ManorGlow::embers);
    d.Field("faint", &ManorGlow::faint);
    d.Field("full", &ManorGlow::full);
    d.Field("swellSeconds", &ManorGlow::swellSeconds);
    d.Field("swellFlare", &ManorGlow::swellFlare);
    d.Field("swellEmbers", &ManorGlow::swellEmbers);
}

void ManorGlow::OnWake()
{
    if (!picture)
        picture = GetComponent<SpriteRenderer>();
}

void ManorGlow::OnLateUpdate()
{
    FollowTheMap();
    clock += Time::Delta();
    Show(shown);
}

void ManorGlow::FollowTheMap()
{
    // Without areas there is no map to read yet (or it is being built anew): the light stays as it is, and takes the
    // map's step at once when the areas are there again, as when the figure first comes onto the map.
    if (LocationMapController::partMaps.empty())
    {
        begun = false;
        return;
    }
    const float step = LocationMapController::ShareOfAreasOpened();
    if (!begun)
    {
        begun = true;
        settled = shown = to = step;
        swelling = swellSeconds;
        return;
    }
    if (step != to)
    {
        from = settled;
        to = step;
        swelling = 0.0f;
        if (to > from && embers && swellEmbers > 0)
            embers->Emit(swellEmbers);
    }
    if (swelling >= swellSeconds)
    {
        settled = shown = to;
        return;
    }
    swelling += Time::Delta();
    const float share = Clamp01(swellSeconds > 0.0f ? swelling / swellSeconds : 1.0f);
    settled = LerpUnclamped(from, to, Evaluate(Ease::SmoothStep, share));
    // Growing, the light flares past its new step halfway through and settles on it; dimming, it only dims.
    const float flare = to > from ? swellFlare * std::sin(pi * share) : 0.0f;
    shown = settled + flare;
}

void ManorGlow::Show(float brightness)
{
    const GlowLook look = Between(faint, full, brightness);
    // The halo and the light show as much as the picture does. A dim room greys the picture, not the light that the
    // figure gives: that is its own.
    const bool seen = picture && picture->Enabled();
    const float alpha = seen ? picture->color.a : 0.0f;
    const float wavering = 1.0f - look.flicker * Waver(clock);
    if (halo)
    {
        halo->color = Lit(haloColor, look.haloBrightness * wavering, alpha);
        halo->Owner().SetLocalScale({look.haloScale, look.haloScale, 1.0f});
    }
    if (core)
    {
        // A picture that glows already (a costume that draws it additive) has its light in it: laid over it again, it
        // would burn to white.
        const bool glowing = seen && picture->material && picture->material->shader == Shader::Additive;
        core->sprite = seen ? picture->sprite : AssetRef<Sprite>();
        core->flipX = seen && picture->flipX;
        core->color = Lit(coreColor, glowing ? 0.0f : std::max(0.0f, look.coreBrightness) * wavering, alpha);
    }
    if (light)
    {
        // The floor's light wavers half as much: it is the flame's light spread out.
        light->color = Lit(lightColor, look.lightBrightness * (1.0f - look.flicker * 0.5f * Waver(clock)), alpha);
        light->Owner().SetLocalScale({look.lightScale, look.lightScale, 1.0f});
    }
    if (embers)
    {
        embers->rate = std::max(0.0f, look.emberRate);
        embers->startSize = look.emberSize;
    }
}

}

template class engine::Registered<game::ManorGlow>;
