#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace engine
{
class ParticleSystem;
}

namespace game
{
/// A particle object that plays out and removes itself once it is released.
class ParticleController : public CustomSceneBehaviour
{
public:
    static void Describe(Description<ParticleController>& d);
    void OnWake() override;

    /// Releases it, and its children of this class: a looping system stops, any other plays.
    virtual void ActivateOrDisactivateAndLoseParent();
    void ActivateOrDisactivateAndConnectToParent(const Ref<SceneObject>& parent);

    /// By default its object's own.
    Ref<ParticleSystem> system;

private:
    Routine RemoveWhenOver();
};

/// A burst that stays with its cell, to be used again.
class CellParticleController final : public ParticleController
{
public:
    static void Describe(Description<CellParticleController>& d);
    void OnWake() override;
    void ActivateOrDisactivateAndLoseParent() override;

private:
    Routine HideWhenOver();

    std::vector<Ref<ParticleSystem>> childParticleSistems;
};

/// The pieces of a broken object, cut from the sheet of its debris material.
class DebrisController final : public ParticleController
{
public:
    static void Describe(Description<DebrisController>& d);
    static void Init(const Ref<SceneObject>& parentTransform, const std::string& gemName, int numTilesX, int numTilesY);

    void SetParametres(const std::string& gemName, int numTilesX, int numTilesY);
};
}
