// The fog of the map: the clouds that an area emits over its fog cells and their dispelling, the figure that clears
// the fog round itself, and the drifting sprite clouds.
#include "map/fog/FogLocationController.h"

#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/player/PlayerController.h"
#include "core/tween/CommonOperations.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace game
{
namespace
{
// The greatest drift on each axis, either way. DoEmit scales it down toward the rim of the fog.
constexpr float cloudDrift = 0.35f;
/// How dense a cloud of the smallest share comes, against a whole one.
constexpr float edgeAlpha = 0.55f;
/// The layer's mask of one cell, and its copies on the fog's cells.
constexpr const char* cellMaskName = "CellMask";
// Both MaskCells and ShowMasks find the copies by this name alone, so no other child of the area
// may carry it.
constexpr const char* maskedCellName = "MaskedCell";
constexpr int cloudTurn = 60;
/// Stars come one in so many clouds, on average.
constexpr float starsPerCloud = 1.3f;
/// The alpha a push-away takes off in its time, in steps of 1/255, and the world units it pushes.
constexpr float pushFade = 1020.0f;
constexpr float pushDistance = 30.0f;

// The share of becameVisibleTime that a cloud takes to appear, and that its blinking waits.
constexpr float cloudAppearShare = 0.25f;
constexpr float cloudShownAlpha = 0.5f;
constexpr float faintestCloud = 0.1f;
constexpr float blinkPauseMost = 3.0f;
constexpr float blinkShortest = 2.0f;
constexpr float blinkLongest = 6.0f;
constexpr float fluctuationLeast = 0.1f;
constexpr float fluctuationMost = 0.3f;
constexpr float fluctuationStepSeconds = 1.25f;
constexpr float crushDistance = 40.0f;
constexpr float crushedLingerSeconds = 10.0f;
// Steps 0 to 3 are the four legs between the five stations in Fluctuations; a higher number needs
// more stations there.
constexpr int lastIterationNum = 3;

float Draw(float least, float most)
{
    return Random::Looks().Range(least, most);
}

/// A particle's place in the world, whatever the space its system keeps it in.
Vec3 WorldOf(const ParticleSystem& system, Vec3 position)
{
    return system.space == ParticleSystem::Space::World ? position : system.Owner().TransformPoint(position);
}

// The inverse of WorldOf: a particle moved in world space has to be written back through this.
Vec3 SystemOf(const ParticleSystem& system, Vec3 world)
{
    return system.space == ParticleSystem::Space::World ? world : system.Owner().InverseTransformPoint(world);
}

Vec2 Away(Vec2 from, Vec2 point)
{
    const Vec2 offset = point - from;
    // Two equal points have no direction, and normalising a zero length would give invalid
    // numbers, so the answer is no movement.
    return glm::length(offset) > 0.0f ? glm::normalize(offset) : Vec2{0.0f};
}
}

void FogLocationController::OnEnable()
{
    // Only an area whose fog is still on resumes here. On a first opening Enable sets the flag
    // after switching the object on, and starts the routine itself.
    if (isEnable)
        emitting = StartCoroutine(EmitRepeatedly());
}

void FogLocationController::OnDisable()
{
    // The routine ends with the object; the handle would only point at a stopped one.
    emitting = {};
}

void FogLocationController::OnUpdate()
{
    // Once the fog has cleared, its masks would only let other masked drawings of the map show over the area.
    const auto lingering = [](const Ref<ParticleSystem>& system) { return system->particleCount() > 0; };
    // Masks stay while there are points to emit from, or while old clouds are still alive after
    // the emission has stopped.
    const bool wanted = (isEnable && !positions.empty()) || std::ranges::any_of(Systems(), lingering);
    // Compared first, so the children are walked only when the state changes.
    if (wanted != masksShown)
        ShowMasks(wanted);
}

void FogLocationController::ShowMasks(bool shown)
{
    masksShown = shown;
    for (const auto& child : Owner().ChildList())
        if (child->Name() == maskedCellName)
            child->SetActive(shown);
}

void FogLocationController::AddPositon(Vec3 position, float share)
{
    positions.push_back(position);
    // Keeps shares in step with positions: points that came without a share count as whole ones.
    // With three such points, the list is filled to three before the fourth share is added.
    shares.resize(positions.size() - 1, 1.0f);
    shares.push_back(Clamp01(share));
    // Grows to the furthest point; DoEmit uses it to calm the clouds near the rim.
    radius = std::max(radius, glm::distance(center, Vec2(position)));
}

void FogLocationController::MaskCells(const std::vector<Vec3>& cells)
{
    const auto mask = Owner().Find(cellMaskName);
    if (!mask)
        return;
    // The template is only there to be copied and stays hidden itself.
    mask->SetActive(false);
    std::vector<Ref<SceneObject>> old;
    // The old copies are gathered first, so that the child list is not changed while it is being
    // walked.
    std::ranges::copy_if(Owner().ChildList(), std::back_inserter(old),
                         [](const Ref<SceneObject>& child) { return child->Name() == maskedCellName; });
    for (const auto& cell : old)
        DestroyImmediate(cell);
    for (const Vec3& position : cells)
    {
        const auto cell = Instantiate(mask, OwnerRef());
        cell->SetName(maskedCellName);
        // The place comes from the cell, the depth from the template.
        cell->SetPosition(Vec3(Vec2(position), mask->Position().z));
        cell->SetActive(true);
    }
    // Matches the copies just switched on; the next update hides them again if there is no fog to
    // mask.
    masksShown = true;
}

void FogLocationController::Enable(Vec2 centre)
{
    center = centre;
    Owner().SetActive(true);
    // An area without fog cells, open from the start, has no fog: masks over its ground would let the clouds of a closed
    // area beside it show over its open ground as they drift.
    if (positions.empty())
    {
        StopEmitting();
        ShowMasks(false);
        return;
    }
    if (!masksShown)
        ShowMasks(true);
    // A repeated call while the fog is on only moves the centre and brings back hidden masks; it
    // does not emit a second time.
    if (isEnable)
        return;
    isEnable = true;
    if (!emitting.IsRunning())
        emitting = StartCoroutine(EmitRepeatedly());
    // The repeating routine waits before its first emission, so this one supplies the clouds that
    // are seen at the start.
    StartCoroutine(EmitOnceTheMapIsUp());
}

void FogLocationController::Disable()
{
    // The flag must be cleared before the object goes off, or OnEnable would take up the emission
    // again later.
    StopEmitting();
    Owner().SetActive(false);
}

void FogLocationController::StopEmitting()
{
    // Clouds already in the air live on. An EmitOnceTheMapIsUp still waiting is not stopped here,
    // but DoEmit finds isEnable false and does nothing.
    emitting.Stop();
    emitting = {};
    isEnable = false;
}

Routine FogLocationController::EmitRepeatedly()
{
    // Each cloud lives a little longer than the pause, so the fog never thins between two emissions.
    const float pause = std::max(lifeTimeParticle - 1.0f, Time::UnscaledDelta());
    while (true)
    {
        co_await Seconds(pause);
        DoEmit();
    }
}

Routine FogLocationController::EmitOnceTheMapIsUp()
{
    co_await Until([] { return static_cast<bool>(Controllers::locationMap()); });
    DoEmit();
}

std::vector<Ref<ParticleSystem>> FogLocationController::Systems() const
{
    std::vector<Ref<ParticleSystem>> systems;
    for (const auto& system : {fogParticle, StarsParticle})
        if (system)
            systems.push_back(system);
    return systems;
}

void FogLocationController::DoEmit()
{
    // Both routines can arrive here after the fog was switched off, so the state is checked at the
    // moment of emission.
    if (!isEnable || !Owner().ActiveInHierarchy())
        return;
    Random& random = Random::Looks();
    shares.resize(positions.size(), 1.0f);
    for (std::size_t index = 0; index < positions.size(); ++index)
    {
        const Vec3& point = positions[index];
        // Toward the edge the clouds come smaller and thinner, so that the fog thins out before its mask ends it.
        const float share = shares[index];
        // A share of 0 gives 0.55, a half 0.775 and a whole cell 1.
        const float thinning = Lerp(edgeAlpha, 1.0f, share);
        const float distance = glm::distance(center, Vec2(point));
        // Clouds near the rim drift least, which keeps them over their cells: with a radius of 10,
        // a point 8 from the centre gets 0.2 of the drift. A radius of zero leaves the drift
        // whole.
        const float calm = radius > 0.0f ? std::min(1.0f, (radius - distance) / radius) : 1.0f;
        Particle cloud;
        // Each cloud lives between one and two times the set lifetime, so they do not all end
        // together. Both fields start equal, because CircleDisappear reads their ratio as the life
        // left.
        cloud.startLifetime = cloud.remainingLifetime = lifeTimeParticle + random.Range(0.0f, lifeTimeParticle);
        cloud.rotation = static_cast<float>(random.Range(-cloudTurn, cloudTurn));
        cloud.velocity = Vec3(random.Range(-cloudDrift, cloudDrift), random.Range(-cloudDrift, cloudDrift), 0.0f) * calm;
        cloud.seed = random.Value();
        if (fogParticle)
        {
            // The drawn values are copied, so that a point's cloud and its star share their life,
            // turn and drift, while size and colour come from each system's own template.
            Particle made = cloud;
            made.position = SystemOf(*fogParticle, point);
            // The template's sizes fit its pictures to the cells they cover.
            made.size = fogParticle->startSize.Draw() * share;
            made.color = fogParticle->startColor.Draw();
            made.color.a *= thinning;
            fogParticle->Emit(made);
        }
        // The draw is cut to a whole number: below 1 there is no star and from 1 to 1.3 there is
        // one, so about 23 points in a hundred get a star at each emission.
        if (StarsParticle)
            for (int star = static_cast<int>(random.Range(0.0f, starsPerCloud)); star > 0; --star)
            {
                Particle made = cloud;
                made.position = SystemOf(*StarsParticle, point);
                made.size = StarsParticle->startSize.Draw();
                made.color = StarsParticle->startColor.Draw();
                made.color.a *= thinning;
                StarsParticle->Emit(made);
            }
    }
}

void FogLocationController::Disappear(bool instantly)
{
    const float time = instantly ? 0.0f : disappearTime;
    const auto& player = Controllers::Player;
    // The clouds flee from the player; without one they flee from the area's centre.
    const Vec2 centre = player ? Vec2(player->Owner().Position()) : center;
    for (const auto& system : Systems())
        StartCoroutine(PushAway(system, time, centre));
    StopEmitting();
}

Routine FogLocationController::PushAway(Ref<ParticleSystem> system, float time, Vec2 centre)
{
    // Both rates below divide by the time, so zero or less must not get past here.
    if (time <= 0.0f)
        co_return;
    // The fade is counted in whole steps of alpha, as a byte holds them: its low eight bits are what is left.
    const auto step = static_cast<std::uint8_t>(static_cast<std::uint32_t>(pushFade / time) & 0xffu);
    const float fadePerSecond = static_cast<float>(step) / 255.0f;
    // Whatever the time, a cloud travels about pushDistance in all.
    const float speed = pushDistance / time;
    // The system is checked again each round, because it may be destroyed while the routine waits
    // for the next frame.
    for (float elapsed = 0.0f; elapsed < time && system; elapsed += Time::Delta())
    {
        const float delta = Time::Delta();
        for (Particle& particle : system->particles)
        {
            particle.color.a = std::max(0.0f, particle.color.a - delta * fadePerSecond);
            const Vec3 world = WorldOf(*system, particle.position);
            // The direction is taken anew from the cloud's present place; one lying exactly on the
            // centre does not move.
            const Vec2 pushed = Vec2(world) + delta * speed * Away(centre, Vec2(world));
            particle.position = SystemOf(*system, Vec3(pushed, world.z));
        }
        co_await NextFrame();
    }
}

void FogLocationController::CircleDisappear(Vec3 position, float time, float speedDivider, bool instantly)
{
    // An endless radius takes in every cloud but clears no points, so a later Enable can emit from
    // them again.
    CircleDisappear(position, time, speedDivider, std::numeric_limits<float>::infinity(), instantly);
}

void FogLocationController::CircleDisappear(Vec3 position, float time, float speedDivider, float radius, bool instantly)
{
    // Points within a finite radius are removed for good, so no new clouds rise there when the fog
    // is enabled again.
    if (std::isfinite(radius))
        ClearPoints(Vec2(position), radius);
    SoundManager::instance()->PlayFogDispel();
    const float lifetime = instantly ? 0.0f : time;
    for (const auto& system : Systems())
    {
        // The system moves to the point; the clouds it holds stay where they are in the world.
        std::vector<Vec3> places;
        // World places must be read before the owner moves: in a system that keeps local
        // positions, they would shift with it.
        for (const Particle& particle : system->particles)
            places.push_back(WorldOf(*system, particle.position));
        SceneObject& owner = system->Owner();
        owner.SetPosition({position.x, position.y, owner.Position().z});
        system->startSpeed = 0.0f;
        const Vec3 from{position.x, position.y, owner.Position().z};
        for (std::size_t i = 0; i < places.size(); ++i)
        {
            Particle& particle = system->particles[i];
            // Done for every cloud, also those beyond the radius, which need their place restored
            // although their life and speed stay.
            particle.position = SystemOf(*system, places[i]);
            if (glm::distance(Vec2(places[i]), Vec2(position)) > radius)
                continue;
            // The share of life left is kept while the length changes: a cloud with 6 of 12
            // seconds left, given a new lifetime of 2, has 1 second to go. An instant call makes
            // both zero.
            const float left = particle.startLifetime > 0.0f ? particle.remainingLifetime / particle.startLifetime : 0.0f;
            particle.remainingLifetime = left * lifetime;
            particle.startLifetime = lifetime;
            // Outward on the map's plane: a cloud keeps the depth it sorts at.
            const Vec3 away(Away(Vec2(from), Vec2(places[i])), 0.0f);
            // The speed is converted as the difference of two points, so the owner's position
            // cancels out and only its turn and scale count. Despite its name, speedDivider
            // multiplies the outward direction and so is the speed in world units a second.
            particle.velocity = SystemOf(*system, from + away * speedDivider) - SystemOf(*system, from);
        }
    }
    StopEmitting();
}

// Makes the clouds in the circle invisible at once, yet keeps them alive for the given seconds,
// during which OnUpdate still counts them and leaves the masks on. The unnamed flag has no effect.
void FogLocationController::Disappear(float x, float y, float radius, bool /*instantly*/, float seconds)
{
    ClearPoints({x, y}, radius);
    for (const auto& system : Systems())
        for (Particle& particle : system->particles)
            if (glm::distance(Vec2(WorldOf(*system, particle.position)), Vec2{x, y}) <= radius)
            {
                particle.color = Color{1.0f, 1.0f, 1.0f, 0.0f};
                particle.remainingLifetime = seconds;
            }
    StopEmitting();
}

void FogLocationController::ClearPoints(Vec2 centre, float radius)
{
    shares.resize(positions.size(), 1.0f);
    std::size_t kept = 0;
    // Packs the kept points to the front in their old order. The write place never passes the read
    // place, so nothing unread is lost: if the second of three points is cleared, the third moves
    // to slot 1 and both lists shrink to two. A point exactly on the radius is cleared.
    for (std::size_t index = 0; index < positions.size(); ++index)
        if (glm::distance(centre, Vec2(positions[index])) > radius)
        {
            positions[kept] = positions[index];
            shares[kept] = shares[index];
            ++kept;
        }
    positions.resize(kept);
    shares.resize(kept);
}

void FogOnMapContainer::SetSystemsEnabled(bool enabled)
{
    for (const auto& system : particleSystemsForPrewarm)
        if (system)
            system->Owner().SetActive(enabled);
}

void FogOnMapContainer::PrewarmAndPlay()
{
    for (const auto& system : particleSystemsForPrewarm)
        if (system)
        {
            // Runs the system through one full duration before it plays, so that the fog is
            // already formed when first seen.
            system->Simulate(system->duration, true, true);
            system->Play(true);
        }
}

void DispelFogScript::OnEnable()
{
    StartCoroutine(Dispel());
}

Routine DispelFogScript::Dispel()
{
    // The first dispelling comes after a full period, not when the object is switched on.
    float left = seconds;
    while (true)
    {
        co_await NextFrame();
        left -= Time::Delta();
        if (left >= 0.0f)
            continue;
        // Reset before the checks, so a missing character or map costs a whole period and is not
        // tried again each frame.
        left = seconds;
        if (!character || !Controllers::Map)
            continue;
        // Looked up at every dispelling, since the character may have walked into another area
        // since the last one.
        const auto areaObject = Controllers::Map->Find(character->currentMapName);
        if (const auto area = areaObject ? areaObject->GetComponent<PartMapController>() : nullptr)
        {
            const Vec3 at = character->Owner().Position();
            area->DispelFogOnRadius(at.x, at.y, radius, false, seconds);
        }
    }
}

void FogMapController::OnWake()
{
    if (!sprite)
        return;
    sprite->color.a = myAlpha;
    // Two independent draws give four looks of the same picture.
    sprite->flipX = Draw(-1.0f, 1.0f) >= 0.0f;
    sprite->flipY = Draw(-1.0f, 1.0f) >= 0.0f;
}

void FogMapController::OnUpdate()
{
    const bool visible = sprite && sprite->isVisible();
    // Enable and Disable start routines, so they may run only when the visibility changes and not
    // on each frame.
    if (visible == wasVisible)
        return;
    wasVisible = visible;
    if (visible)
        Enable();
    else
        Disable();
}

// Places the cloud and thins it toward the centre. With a myAlpha of 0.9, a cloud at a quarter of
// the radius gets the root 0.5 and so an alpha of 0.5; at the very centre it gets 0.1. The result
// replaces myAlpha, so a second call starts from the lowered value.
void FogMapController::Init(Vec3 position, float scale, float distanceFromCenter, float radius)
{
    Owner().SetPosition(position);
    Owner().SetLocalScale(Vec3(scale));
    if (radius > 0.0f)
        myAlpha = Lerp(faintestCloud, myAlpha, std::sqrt(Clamp01(distanceFromCenter / radius)));
    if (sprite)
        sprite->color.a = myAlpha;
}

void FogMapController::StopRoutines()
{
    // These routines write the same alpha and position, so the old ones must end before new ones
    // start.
    for (RoutineHandle* running : {&appearCoroutine, &fluctuationCoroutine, &blinkCoroutine})
    {
        running->Stop();
        *running = {};
    }
}

void FogMapController::Enable()
{
    if (isDestroyed || !Owner().ActiveInHierarchy())
        return;
    EnableEffects(true);
    StopRoutines();
    appearCoroutine = StartCoroutine(Appear(becameVisibleTime * cloudAppearShare, true));
    // The delay equals the time of Appear, so that the two do not fade the same sprite at once:
    // with a becameVisibleTime of 4, both are 1 second.
    blinkCoroutine = StartCoroutine(Blink(becameVisibleTime * cloudAppearShare));
    fluctuationCoroutine = StartCoroutine(Fluctuations(0, -1.0f));
}

void FogMapController::Disable()
{
    if (isDestroyed || !Owner().ActiveInHierarchy())
        return;
    StopRoutines();
    EnableEffects(false);
    // Kept in the handle of the appearing, so that a cloud coming back into view can stop its own
    // fading out.
    appearCoroutine = StartCoroutine(Disappear(becameVisibleTime, true));
}

void FogMapController::EnableEffects(bool enabled)
{
    for (const auto& system : {cloudParticles, starParticles})
        if (system)
            system->emission = enabled;
}

void FogMapController::EnableSprite(bool enabled)
{
    if (!sprite)
        return;
    // Takes the picture away and leaves the renderer's own switch alone, which Appear and
    // Disappear use.
    sprite->sprite = enabled ? image : nullptr;
}

int FogMapController::GetRandomIterationNum()
{
    return Random::Looks().Range(0, lastIterationNum + 1);
}

Routine FogMapController::FadeAlpha(float from, float to, float time)
{
    if (!sprite)
        co_return;
    // Without a time there is nothing to spread the change over, so the final alpha is set
    // directly.
    if (time <= 0.0f)
    {
        sprite->color.a = to;
        co_return;
    }
    co_await CommonOperations::ChangeAlpha(sprite, from, to, time);
}

Routine FogMapController::Appear(float time, bool enableSprite)
{
    if (!sprite)
        co_return;
    if (enableSprite)
        sprite->SetEnabled(true);
    // Starting from the present alpha lets a cloud caught while fading out come back without a
    // jump.
    co_await FadeAlpha(sprite->color.a, cloudShownAlpha, time);
}

Routine FogMapController::Disappear(float time, bool disableSprite)
{
    if (!sprite)
        co_return;
    co_await FadeAlpha(sprite->color.a, 0.0f, time);
    if (disableSprite)
        sprite->SetEnabled(false);
}

// Sinks to half of myAlpha and rises back, endlessly: 0.8 goes to 0.4 and returns. Both ways take
// the same 2 to 6 seconds, after a pause of up to 3. The first round also leads from the alpha of
// Appear to the cloud's own.
Routine FogMapController::Blink(float delay)
{
    if (delay > 0.0f)
        co_await Seconds(delay);
    while (!isDestroyed && sprite)
    {
        co_await Seconds(Draw(0.0f, blinkPauseMost));
        const float time = Draw(blinkShortest, blinkLongest);
        co_await FadeAlpha(sprite->color.a, myAlpha * 0.5f, time);
        co_await FadeAlpha(sprite->color.a, myAlpha, time);
    }
}

Routine FogMapController::Fluctuations(int start, float delay)
{
    if (delay > 0.0f)
        co_await Seconds(delay);
    // Only the first round may begin at a later leg; the following ones run all four.
    for (int first = start; !isDestroyed && spriteTransform; first = 0)
    {
        const Vec3 direction{Draw(-1.0f, 1.0f), Draw(-1.0f, 1.0f), 0.0f};
        const float amplitude = Draw(fluctuationLeast, fluctuationMost);
        // The path starts where the sprite is now, so there is no jump, then leads out, through
        // the origin, to the opposite side and back to the origin. Four legs of 1.25 seconds make
        // a round of 5.
        const std::array<Vec3, 5> stations{spriteTransform->LocalPosition(), direction * amplitude, Vec3(0.0f),
                                           -direction * amplitude, Vec3(0.0f)};
        for (int step = first; step <= lastIterationNum && !isDestroyed; ++step)
            co_await CommonOperations::Moving(spriteTransform, stations[static_cast<std::size_t>(step)],
                                              stations[static_cast<std::size_t>(step) + 1], fluctuationStepSeconds, true);
    }
}

void FogMapController::Crush(bool instantly)
{
    if (isDestroyed)
        return;
    StopRoutines();
    // From here on Enable and Disable do nothing, so a change of visibility cannot bring the cloud
    // back, and a second Crush returns at once.
    isDestroyed = true;
    EnableEffects(false);
    StartCoroutine(Crushing(instantly ? 0.0f : disappearTime));
}

Routine FogMapController::Crushing(float time)
{
    if (spriteTransform)
    {
        const Vec3 from = spriteTransform->Position();
        const auto& player = Controllers::Player;
        // Without a player both points are the same, so the direction is zero and the cloud fades
        // on the spot.
        const Vec2 away = Away(player ? Vec2(player->Owner().Position()) : Vec2(from), Vec2(from));
        const Vec3 to{Vec2(from) + away * crushDistance, from.z};
        // An instant crush jumps to the end. Otherwise the movement is started without waiting for
        // it, so that it runs beside the fading below.
        if (time <= 0.0f)
            spriteTransform->SetPosition(to);
        else
            StartCoroutine(CommonOperations::Moving(spriteTransform, from, to, time));
    }
    co_await Disappear(time, true);
    // The object stays for a while after the sprite is gone, which gives particles already emitted
    // time to run out.
    Destroy(OwnerRef(), crushedLingerSeconds);
}

}
