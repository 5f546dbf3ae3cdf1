/*
 * Runs an effect from the start of its cycle to the death of its last particle. OnAnimate gathers
 * time and hands it to Step, which moves the live particles and then runs the cycle that makes new
 * ones, through EmitAlongPath for the rates and Emit for the bursts. MakeParticle places each one
 * in the simulation space that Move later works in. `cycling`, `paused` and the particle list
 * together decide whether anything advances. Random choices come from Random::Looks, so that
 * effects do not disturb the Play generator.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Time.h"

#include <utility>

namespace engine
{

namespace
{

Vec2 Heading(float degrees)
{
    return {std::cos(degrees * degreesToRadians), std::sin(degrees * degreesToRadians)};
}

// Rotates about z, taking the cosine and sine of the angle from the heading, so that one Heading
// serves all particles of a step.
Vec3 TurnedBy(Vec3 vector, Vec2 heading)
{
    return {vector.x * heading.x - vector.y * heading.y, vector.x * heading.y + vector.y * heading.x, vector.z};
}

/// A smooth wandering direction that differs from one particle to the next.
Vec3 Drift(const Particle& particle, float frequency)
{
    // Follows the particle's age, while the seed shifts each axis by a different amount. The
    // factor 0.73 below keeps x and y out of step, so the path does not simply swing along one
    // line.
    const float phase = (particle.startLifetime - particle.remainingLifetime) * frequency * 2 * pi;
    return {std::sin(phase + particle.seed * 97), std::sin(phase * 0.73f + particle.seed * 211), 0};
}

}

// The written names are not always those of the members: "delay", "lifetime", "speed", "size" and
// "rotation" set the fields that begin with `start`. The operations go through small wrappers,
// because a member pointer carries no default arguments.
void ParticleSystem::Describe(Description<ParticleSystem>& d)
{
    d.Inherit<Renderer>();
    d.Field("duration", &ParticleSystem::duration);
    d.Field("loop", &ParticleSystem::loop);
    d.Field("playOnAwake", &ParticleSystem::playOnAwake);
    d.Field("prewarm", &ParticleSystem::prewarm);
    d.Field("delay", &ParticleSystem::startDelay);
    d.Field("maxParticles", &ParticleSystem::maxParticles);
    d.Field("space", &ParticleSystem::space);
    d.Field("scaling", &ParticleSystem::scaling);
    d.Field("emission", &ParticleSystem::emission);
    d.Field("sortsEachDepth", &ParticleSystem::sortsEachDepth);
    d.Field("pace", &ParticleSystem::pace);
    d.Field("holdsUnderAPixel", &ParticleSystem::holdsUnderAPixel);
    d.Field("rate", &ParticleSystem::rate);
    d.Field("rateOverDistance", &ParticleSystem::rateOverDistance);
    d.Field("bursts", &ParticleSystem::bursts);
    d.Field("shape", &ParticleSystem::shape);
    d.Field("radius", &ParticleSystem::radius);
    d.Field("box", &ParticleSystem::box);
    d.Field("mesh", &ParticleSystem::mesh);
    d.Field("direction", &ParticleSystem::direction);
    d.Field("spread", &ParticleSystem::spread);
    d.Field("even", &ParticleSystem::even);
    d.Field("randomPosition", &ParticleSystem::randomPosition);
    d.Field("lifetime", &ParticleSystem::startLifetime);
    d.Field("speed", &ParticleSystem::startSpeed);
    d.Field("size", &ParticleSystem::startSize);
    d.Field("rotation", &ParticleSystem::startRotation);
    d.Field("startColor", &ParticleSystem::startColor);
    d.Field("spin", &ParticleSystem::spin);
    d.Field("gravity", &ParticleSystem::gravity);
    d.Field("forceX", &ParticleSystem::forceX);
    d.Field("forceY", &ParticleSystem::forceY);
    d.Field("drag", &ParticleSystem::drag);
    d.Field("orbit", &ParticleSystem::orbit);
    d.Field("noise", &ParticleSystem::noise);
    d.Field("noiseFrequency", &ParticleSystem::noiseFrequency);
    d.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    d.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
    d.Field("colorOverLife", &ParticleSystem::colorOverLife);
    d.Field("color", &ParticleSystem::color);
    d.Field("sprite", &ParticleSystem::sprite);
    d.Field("sprites", &ParticleSystem::sprites);
    d.Field("tiles", &ParticleSystem::tiles);
    d.Field("flipbook", &ParticleSystem::flipbook);
    d.Field("alignToVelocity", &ParticleSystem::alignToVelocity);
    d.Field("stretch", &ParticleSystem::stretch);
    d.Field("tumble", &ParticleSystem::tumble);
    d.Operation("Play", &ParticleSystem::PlayAll);
    d.Operation("Stop", &ParticleSystem::StopAll);
    d.Operation("Emit", &ParticleSystem::EmitSome);
}

template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action)
{
    if (!withChildren)
        return action(*this);
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>())
        action(*system);
}

void ParticleSystem::OnEnable()
{
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    Stop(false);
    Clear(false);
    lastPosition.reset();
}

void ParticleSystem::OnAnimate()
{
    if (!isPlaying())
    {
        // Time gathered before a pause is dropped, so resuming does not begin with a jump.
        waited = 0;
        return;
    }
    // Warmed only now, because an effect is often placed after it has been enabled.
    if (prewarm && loop && !lastPosition)
        RunAhead(startDelay + startLifetime.max);
    // With a pace of 3, two steps only add their time here and the third moves the particles by
    // the sum of all three.
    waited += Time::Delta();
    if (pace > 1 && Time::Step() % static_cast<std::uint64_t>(pace) != 0)
        return;
    Step(std::exchange(waited, 0.0f));
}

void ParticleSystem::Play(bool withChildren)
{
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // The exchange comes first so that the pause is lifted in either case. A system paused
        // after its cycle ended, with particles left, only lets them live on; one that was stopped
        // but not paused begins a new cycle despite its live particles.
        const bool resumes = std::exchange(system.paused, false) && !system.particles.empty();
        if (!system.cycling && !resumes && system.Owner().ActiveInHierarchy())
            system.BeginCycle();
    });
}

void ParticleSystem::Stop(bool withChildren)
{
    // Lifts a pause as well, so that the particles left can live out their time instead of hanging
    // still.
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.cycling = system.paused = false; });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.paused = true; });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart)
{
    ForEachSystem(withChildren, [=](ParticleSystem& system) {
        if (restart)
        {
            system.particles.clear();
            system.BeginCycle();
        }
        // Works on a paused system too, since it calls Step directly and does not pass through
        // OnAnimate.
        system.RunAhead(seconds);
        system.paused = true;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    // Unlike isPlaying, this stays true during a pause.
    if (!withChildren)
        return cycling || !particles.empty();
    return std::ranges::any_of(Owner().GetComponentsInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->IsAlive(false); });
}

void ParticleSystem::Emit(int count)
{
    // Comes out negative when the list already holds more than the limit, and then nothing is
    // made. An even fan is divided by this number, not by the one asked for, so a burst cut short
    // still fills its spread: 4 particles over 360 degrees head 135 and 45 degrees to either side
    // of `direction`.
    const int made = std::min(count, maxParticles - particleCount());
    for (int i = 0; i < made; ++i)
        particles.push_back(even ? MakeParticle((static_cast<float>(i) + 0.5f) / static_cast<float>(made)) : NewParticle());
}

void ParticleSystem::Emit(const Particle& particle)
{
    if (particleCount() < maxParticles)
        particles.push_back(particle);
}

Particle ParticleSystem::NewParticle() const
{
    return MakeParticle(Random::Looks().Value());
}

Particle ParticleSystem::MakeParticle(float shareOfSpread) const
{
    Random& random = Random::Looks();
    const Vec2 heading = Heading(direction + (shareOfSpread - 0.5f) * spread);
    // Starts on the edge of the circle, which is already the place for a Ring; the other shapes
    // change it below.
    Vec3 place(heading * radius, 0);
    if (shape == Shape::Circle)
        place *= std::sqrt(random.Value());
    else if (shape == Shape::Box)
        place = Vec3(box * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)}, 0);
    else if (shape == Shape::Mesh)
        place = mesh ? mesh->RandomPoint(random) : Vec3(0);
    if (randomPosition != 0)
        place += Vec3(random.InsideUnitCircle() * randomPosition, 0);

    // Drawn once for both lifetime fields, so that progress starts at 0.
    const float lifetime = startLifetime.Draw();
    Particle particle{.position = place,
                      .velocity = Vec3(heading * startSpeed.Draw(), 0),
                      .color = startColor.Draw(),
                      .size = startSize.Draw(),
                      .rotation = startRotation.Draw(),
                      .spin = spin.Draw(),
                      .startLifetime = lifetime,
                      .remainingLifetime = lifetime,
                      .seed = random.Value()};
    if (space == Space::World)
    {
        const Mat4 toWorld = EmitterToWorld();
        // The 1 lets the position take on the object's place; the 0 below keeps that out of the
        // velocity, which is only turned and scaled.
        particle.position = Vec3(toWorld * Vec4(particle.position, 1));
        particle.velocity = Vec3(toWorld * Vec4(particle.velocity, 0));
    }
    return particle;
}

Mat4 ParticleSystem::EmitterToWorld() const
{
    Mat4 toWorld = Owner().LocalToWorld();
    // Replaces the length of each axis with the object's own scale and keeps its direction: under
    // a parent scaled by 2, an own scale of 3 gives 3 instead of 6. A mirrored axis already points
    // the other way, hence the absolute value.
    if (scaling == Scaling::Local)
        for (int axis = 0; axis < 3; ++axis)
            toWorld[axis] = Vec4(Normalized(Vec3(toWorld[axis])) * std::abs(Owner().LocalScale()[axis]), 0);
    return toWorld;
}

void ParticleSystem::BeginCycle()
{
    cycling = true;
    // With a delay of 2 the clock starts at -2, and RunCycle makes nothing until it passes 0.
    time = -startDelay;
    owed = 0;
    // Forgets where the object was, so that moving it before the start does not count as distance
    // travelled.
    lastPosition.reset();
}

void ParticleSystem::RunAhead(float seconds)
{
    // Cuts the stretch into frame-sized steps, the last one shorter, so that forces and emission
    // build up as they do in play.
    for (float left = seconds; left > 0; left -= Time::UnscaledDelta())
        Step(std::min(left, Time::UnscaledDelta()));
}

void ParticleSystem::Step(float seconds)
{
    if (seconds <= 0)
        return;
    // Moving comes before emitting, so new particles do not age in the step that makes them. The
    // position is stored last, because EmitAlongPath measures the way gone from the previous one.
    Move(seconds);
    if (cycling)
        RunCycle(seconds);
    lastPosition = Owner().Position();
}

void ParticleSystem::Move(float seconds)
{
    if (particles.empty())
        return;

    const Mat4 toWorld = EmitterToWorld();
    const bool inWorld = space == Space::World;
    // Lets speeds given in the object's units keep their proportion when particles live in a
    // scaled world; local ones are scaled along with their object.
    const float unit = inWorld ? glm::length(Vec3(toWorld[0])) : 1;
    const Vec3 centre = inWorld ? Vec3(toWorld[3]) : Vec3(0);
    // In local space this is the world's up as seen from the object. Turned by 90 degrees, its x
    // axis points up, which gives (1, 0, 0).
    const Vec3 up = inWorld ? Vec3(0, 1, 0) : Normalized(Vec3(toWorld[0].y, toWorld[1].y, 0));
    // An exponential makes the loss independent of the step: two half steps keep as much speed as
    // one whole step.
    const float speedKept = std::exp(-drag * seconds);
    const Vec2 turn = Heading(orbit * seconds);

    for (Particle& particle : particles)
    {
        // The seed stays the same for life, so each particle keeps its own force. Scrambling it
        // for y stops a strong x from always coming with a strong y.
        const Vec3 force(forceX.At(particle.seed), forceY.At(glm::fract(particle.seed * 61)), 0);
        particle.velocity = (particle.velocity + (force - up * gravity) * (unit * seconds)) * speedKept;
        particle.position += particle.velocity * seconds;
        if (noise != 0)
            particle.position += Drift(particle, noiseFrequency) * (noise * unit * seconds);
        if (orbit != 0)
        {
            particle.position = centre + TurnedBy(particle.position - centre, turn);
            particle.velocity = TurnedBy(particle.velocity, turn);
        }
        particle.rotation += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
    }
    // Keeps the order of the survivors, so the list stays oldest first.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunCycle(float seconds)
{
    // A burst at the start must go off even when the cycle has no length.
    const float length = std::max(duration, Time::UnscaledDelta());
    // Leaves out the part of the step that still lies in the start delay.
    float from = std::max(time, 0.0f);
    time += seconds;
    if (time > 0 && emission)
        EmitAlongPath((loop ? time : std::min(time, length)) - from);

    for (; cycling && time > 0; from = 0)
    {
        // The span includes its start but not its end, so a burst on the border of two steps goes
        // off once. With a length of 1 and a step from 0.9 to 1.1, the first pass takes bursts
        // from 0.9 up to 1 and, if it loops, the second takes those from 0 up to 0.1.
        for (const ParticleBurst& burst : bursts)
            if (emission && burst.time >= from && burst.time < std::min(time, length))
                Emit(RoundToInt(burst.count.Draw()));
        if (time < length)
            return;
        // Carries the excess into the next cycle, so a loop does not drift; without `loop` the
        // cycle ends here.
        time -= length;
        cycling = loop;
    }
}

void ParticleSystem::EmitAlongPath(float seconds)
{
    // The first step of a cycle has no earlier position and counts as standing still.
    const Vec3 travelled = lastPosition ? Owner().Position() - *lastPosition : Vec3(0);
    // A rate of 50 over 0.03 seconds owes 1.5: one particle now, and the half waits for the next
    // step. The seconds can come in negative when `duration` is shortened during a cycle.
    owed += rate * std::max(seconds, 0.0f) + rateOverDistance * glm::length(Vec2(travelled));
    const int count = static_cast<int>(owed);
    // The whole count is paid off even if `maxParticles` stops the loop early, so no backlog
    // bursts out once there is room.
    owed -= static_cast<float>(count);

    // Strewn over the way just gone, so that a fast object leaves a line rather than clumps.
    for (int i = 1; i <= count && particleCount() < maxParticles; ++i)
    {
        // The last one stays where the object is now; of four, the earlier ones are set back by
        // 3/4, 1/2 and 1/4 of the way. Local particles travel with the object and need no shift.
        particles.push_back(NewParticle());
        if (space == Space::World)
            particles.back().position -= travelled * (static_cast<float>(count - i) / static_cast<float>(count));
    }
}

}

template class engine::Registered<engine::ParticleSystem>;
