/*
 * Throws three shards outwards while they fade, with one burst of particles shortly after the
 * start. Both forms of Init end in Scatter, a coroutine that moves the shards frame by frame,
 * waits for the particles to die and then closes the spark. AddToPool undoes what Scatter did to
 * the shards, so that the object can be used again.
 */
#include "effects/pooled/HideSparkParticleController.h"

#include "core/geometry/Functions.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
namespace
{
constexpr float secondsBeforeSparkBurst = 0.04f;
/// A shard would need this many nominal frames for each second of the spark to go its whole way.
constexpr float shardFramesPerSecond = 75.0f;

struct SparkColor
{
    std::string_view name;
    const char* value;
};

// The order matters: the random choice is made among the leading entries, so "White" and the empty
// name are reached by name alone. A new entry put in front would shift that choice.
constexpr std::array<SparkColor, 7> sparkColors{{{"Green", "#00FF00"},
                                                 {"Pink", "#FF00DE"},
                                                 {"Red", "#FF0014"},
                                                 {"Blue", "#0F80FF"},
                                                 {"Yellow", "#FFA220"},
                                                 {"White", "#FF0000"},
                                                 {"", "#9D52FF"}}};
/// Chance picks among the first of them.
constexpr int randomSparkColors = 5;

/// Up to two units along each axis, and at least half a unit.
Vec3 DrawShardWay()
{
    // Each axis is drawn from -1.5 to 1.5 and then pushed half a unit away from zero: 0.2 becomes
    // 0.7, -1.5 becomes -2, and 0 becomes -0.5. No shard can therefore stay in place.
    const Vec2 way = Functions::Random(Vec2(-1.5f), Vec2(1.5f));
    return {way.x + (way.x > 0.0f ? 0.5f : -0.5f), way.y + (way.y > 0.0f ? 0.5f : -0.5f), 0.0f};
}
}

void HideSparkParticleController::Describe(Description<HideSparkParticleController>& d)
{
    using Self = HideSparkParticleController;
    d.Field("part1", &Self::part1);
    d.Field("part2", &Self::part2);
    d.Field("part3", &Self::part3);
    d.Field("particle", &Self::particle);
}

Color HideSparkParticleController::getRandomColor()
{
    return Color::Parse(sparkColors[Random::Looks().Range(0, randomSparkColors)].value).value_or(Color::White());
}

void HideSparkParticleController::Init(const std::string& colorName, bool longAnimation, bool muchParticles)
{
    // The name must match exactly, including its case. The empty name finds the last entry, while
    // an unknown name gives a clear colour, with which the spark runs its course unseen.
    const auto named = std::ranges::find(sparkColors, colorName, &SparkColor::name);
    Init(named == sparkColors.end() ? Color::Clear() : Color::Parse(named->value).value_or(Color::Clear()), longAnimation,
         muchParticles);
}

void HideSparkParticleController::Init(Color color, bool longAnimation, bool muchParticles)
{
    const float shortestLife = muchParticles ? 0.5f : 0.2f;
    // This limit is also the size of the burst, since Scatter emits maxParticles at once.
    particle->maxParticles = muchParticles ? 8 : 4;
    particle->startSpeed = muchParticles ? 1.6f : 5.0f;
    particle->startLifetime = {shortestLife, shortestLife + 0.1f};
    particle->startColor = color;
    for (const auto& shard : shards())
        shard->color = color;
    StartCoroutine(Scatter(color, longAnimation));
}

// The colour is taken by value because the coroutine goes on after Init has returned.
Routine HideSparkParticleController::Scatter(Color color, bool longAnimation)
{
    struct Drift
    {
        Ref<SpriteRenderer> shard;
        Vec3 way;
        Vec3 growth;
    };

    const float time = longAnimation ? 2.0f : 1.0f;
    std::vector<Drift> drifts;
    for (const auto& shard : shards())
        drifts.push_back({shard, DrawShardWay(), Vec3(Functions::Random(Vec2(-0.4f), Vec2(0.4f)), 0.0f)});
    // Raised before the first wait, so IsPlaying already holds in the frame before the shards
    // move.
    isPlaying = true;
    co_await NextFrame();

    bool hasBurst = false;
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta())
    {
        // The exchange is reached only once the delay has passed, and it lets a single burst
        // through.
        if (elapsed > secondsBeforeSparkBurst && !std::exchange(hasBurst, true))
            particle->Emit(particle->maxParticles);
        // With GetTune at 1 and a spark of 1 second, each frame adds 1/75 of the way, so 60 such
        // frames cover 0.8 of it. A spark of 2 seconds takes steps half as long.
        const float share = Functions::GetTune() / (shardFramesPerSecond * time);
        for (const auto& [shard, way, growth] : drifts)
        {
            shard->Owner().SetPosition(shard->Owner().Position() + way * share);
            shard->Owner().SetLocalScale(shard->Owner().LocalScale() + growth * share);
            shard->color.a = Lerp(color.a, 0.0f, elapsed / time);
        }
        co_await NextFrame();
    }
    // The last pass of the loop still has elapsed below time, which leaves a little opacity to
    // clear.
    for (const auto& shard : shards())
        shard->color.a = 0.0f;
    isPlaying = false;
    // The shards are gone by now, but the particles may outlive them, and returning the object
    // earlier would cut them off.
    co_await While([this] { return particle->isPlaying(); });
    Close();
}

bool HideSparkParticleController::IsPlaying() const
{
    return isPlaying || particle->isPlaying();
}

void HideSparkParticleController::AddToPool()
{
    for (const auto& shard : shards())
    {
        // Scatter adds to position and scale step by step, so without this the next use would
        // start where the last one ended. The colour needs no reset, as Init sets it.
        shard->Owner().SetLocalScale(Vec3(1.0f));
        shard->Owner().SetLocalPosition(Vec3(0.0f));
    }
    // Close may be called from outside before Scatter has lowered the flag itself.
    isPlaying = false;
    EffectPool::Return("Effects", "ParticleDestroy", OwnerRef());
}
}

template class engine::Registered<game::HideSparkParticleController>;
