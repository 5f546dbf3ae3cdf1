/*
 * Init starts the spark, which closes itself when it is over; Close ends it sooner. IsPlaying
 * covers both the shards and the particles.
 */
#pragma once

#include "board/generation/PoolObject.h"
#include "core/frame/CustomSceneBehaviour.h"

#include <array>

namespace game
{
/// A spark of three shards and a burst of particles.
class HideSparkParticleController final : public CustomSceneBehaviour, public PoolObject
{
public:
    static void Describe(Description<HideSparkParticleController>& d);
    void AddToPool() override;

    void Init(const std::string& colorName, bool longAnimation, bool muchParticles);
    void Init(Color color, bool longAnimation, bool muchParticles);
    bool IsPlaying() const;
    void Close() { AddToPool(); }
    static Color getRandomColor();

private:
    // Builds a new array of references on each call. The shards are used without a null check, so
    // all three parts have to be set.
    std::array<Ref<SpriteRenderer>, 3> shards() const { return {part1, part2, part3}; }
    Routine Scatter(Color color, bool longAnimation);

    Ref<SpriteRenderer> part1;
    Ref<SpriteRenderer> part2;
    Ref<SpriteRenderer> part3;
    Ref<ParticleSystem> particle;
    bool isPlaying = false;
};
}
