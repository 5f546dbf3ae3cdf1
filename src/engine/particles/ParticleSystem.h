#pragma once

#include "engine/particles/Particle.h"
#include "engine/render/Renderer.h"

#include <optional>

namespace engine
{

/// Emits, moves and draws particles. docs/animation.md explains the fields.
///
/// Playing, stopping, clearing and simulating also reach the systems on active objects below it, unless told not to.
class ParticleSystem final : public Renderer
{
public:
    enum class Shape
    {
        /// Outwards from a disc.
        Circle,
        /// Outwards from a circle's edge.
        Ring,
        Box,
        /// From points spread over the triangles of `mesh`, placed in the system's own space.
        Mesh
    };

    enum class Space
    {
        /// Particles move with their object.
        Local,
        /// Particles stay behind when their object moves.
        World
    };

    enum class Scaling
    {
        Hierarchy,
        /// Only its own object's scale counts, so that it measures in world units on a canvas too.
        Local
    };

    /// After the clips, so that it emits from where they have put it.
    static constexpr int executionPriority = 100;

    static void Describe(Description<ParticleSystem>& d);
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    /// With `sortsEachDepth`: the depths of its live particles, each once, from the back to the front.
    std::vector<float> PieceDepths() const override;
    void DrawPiece(DrawList& list, std::size_t piece) override;

    /// Begins a cycle, unless one is under way. Live particles stay.
    void Play(bool withChildren = true);
    /// Ends the cycle; live particles live on.
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Runs it ahead by so many seconds, from a fresh start or from where it is, and leaves it paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    /// In its cycle or with particles left, and not paused.
    bool isPlaying() const { return !paused && (cycling || !particles.empty()); }
    /// In its cycle or with particles left.
    bool IsAlive(bool withChildren) const;
    using Renderer::IsAlive;

    /// Makes particles now, as far as `maxParticles` allows, whether or not it is playing or emitting.
    void Emit(int count);
    /// A particle as the system would make it now, to change and pass to Emit.
    Particle NewParticle() const;
    void Emit(const Particle& particle);
    int particleCount() const { return static_cast<int>(particles.size()); }
    Vec3 WorldPositionOf(const Particle& particle) const
    {
        return space == Space::World ? particle.position : Vec3(EmitterToWorld() * Vec4(particle.position, 1));
    }

    /// The live particles, oldest first, to read and to change.
    std::vector<Particle> particles;

    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    /// A looping system starts as if it had been running for a while.
    bool prewarm = false;
    float startDelay = 0;
    int maxParticles = 200;
    Space space = Space::Local;
    Scaling scaling = Scaling::Hierarchy;

    /// While off, the cycle runs but makes nothing.
    bool emission = true;
    /// Particles a second, and for each unit that the object travels.
    float rate = 0;
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;

    Shape shape = Shape::Circle;
    float radius = 0;
    Vec2 box{1};
    AssetRef<MeshAsset> mesh;
    /// Particles head this way, give or take half the spread, in degrees.
    float direction = 90;
    float spread = 360;
    /// The particles of one burst fan out at equal angles.
    bool even = false;
    /// How far a particle may start from its place on the shape.
    float randomPosition = 0;

    ParticleRange startLifetime = 1;
    ParticleRange startSpeed;
    ParticleRange startSize = 0.3f;
    ParticleRange startRotation;
    ParticleColor startColor;
    ParticleRange spin;

    /// Downward, in the world.
    float gravity = 0;
    ParticleRange forceX;
    ParticleRange forceY;
    /// How quickly particles lose their speed, per second.
    float drag = 0;
    /// Degrees a second round the object.
    float orbit = 0;
    /// The speed and the pace of a wandering drift.
    float noise = 0;
    float noiseFrequency = 1;

    AnimationCurve sizeOverLife;
    AnimationCurve alphaOverLife;
    Gradient colorOverLife;
    /// Tints all particles, the live ones too.
    Color color;

    AssetRef<Sprite> sprite;
    /// Each particle shows one of these, or plays through them `flipbook` times in its life.
    std::vector<AssetRef<Sprite>> sprites;
    /// Cuts the one sprite into so many columns and rows, which then serve as `sprites`.
    Vec2i tiles{1, 1};
    float flipbook = 0;
    /// Turns the sprite's right side the way the particle flies, and lengthens it by `stretch` seconds of its flight.
    bool alignToVelocity = false;
    float stretch = 0;
    /// Turns over so many times a second, like a falling leaf.
    float tumble = 0;
    /// Sorts its particles among the other drawables by the z of each one's place in the world, as a tile map sorts its
    /// tiles among the figures on it; particles of one z draw together.
    bool sortsEachDepth = false;
    /// Steps of the game to each of its own: an ambient drift whose particles move well under a pixel a step moves on
    /// only every `pace`th step, by the time of them all, and the frames between have nothing new of it to draw. Systems of
    /// one pace move on the same steps, so that a still scene shows them all in one frame.
    int pace = 1;
    /// Draws a particle where and as it was drawn last while it has moved less than a pixel since and its colour is the
    /// same to the byte, so that a slow drift leaves the frames between its steps of a pixel with nothing new of it to
    /// draw. Only while the pictures follow one another: one drawn after a pause shows each particle where it is.
    bool holdsUnderAPixel = false;

private:
    template <class Action>
    void ForEachSystem(bool withChildren, Action action);
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }
    void EmitSome(int count) { Emit(count); }

    void BeginCycle();
    void RunAhead(float seconds);
    void Step(float seconds);
    void Move(float seconds);
    void RunCycle(float seconds);
    void EmitAlongPath(float seconds);
    Particle MakeParticle(float shareOfSpread) const;
    Mat4 EmitterToWorld() const;
    /// Draws its particles, or those at one depth only.
    void DrawParticles(DrawList& list, std::optional<float> depth);

    bool cycling = false;
    bool paused = false;
    /// Seconds into the cycle; negative during the start delay.
    float time = 0;
    /// The fraction of a particle that the rates have still to make.
    float owed = 0;
    std::optional<Vec3> lastPosition;
    /// The seconds of the steps that its pace has let pass since it last moved.
    float waited = 0;
    /// The depths that the drawing order took last, whose pieces it then draws.
    mutable std::vector<float> pieceDepths;
};

}
