/*
 * Lets particle objects play out after the thing they belonged to has gone. Releasing a plain one
 * reparents or detaches it, ends its loop or starts its burst, and destroys it when its system has
 * stopped. A cell's burst instead stays in place and is merely hidden, while debris is created
 * from a prefab, dressed and released in one call.
 */
#include "effects/pooled/ParticleController.h"

#include "engine/assets/Assets.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"

namespace game
{
namespace
{
constexpr float secondsBeforeRemoval = 0.1f;
constexpr float cellBurstSeconds = 0.7f;
}

void ParticleController::Describe(Description<ParticleController>& d)
{
    d.Field("system", &ParticleController::system);
}

void ParticleController::OnWake()
{
    // A system set in the description wins. If the object has none either, the member stays null,
    // and a release then goes straight to the removal.
    if (!system)
        system = GetComponent<ParticleSystem>();
}

void ParticleController::ActivateOrDisactivateAndLoseParent()
{
    ActivateOrDisactivateAndConnectToParent(nullptr);
}

void ParticleController::ActivateOrDisactivateAndConnectToParent(const Ref<SceneObject>& parent)
{
    Owner().SetParent(parent);
    if (system)
    {
        // A burst that was held back has let its cycle run out, or never began one.
        if (!system->loop && (!system->emission || !system->isPlaying()))
        {
            system->Stop(false);
            system->Play(false);
        }
        // A looping system gets emission off, so it dies out; any other gets emission on. Clearing
        // loop in the same step is what lets isPlaying turn false later, and RemoveWhenOver waits
        // for that.
        system->emission = !std::exchange(system->loop, false);
    }
    // The children detach themselves and time their own removal, so they don't depend on how long
    // this object lives. The call is virtual, so a child of a derived class is released in its own
    // way.
    for (const auto& child : Owner().Children())
        if (const auto particles = child->GetComponent<ParticleController>())
            particles->ActivateOrDisactivateAndLoseParent();
    StartCoroutine(RemoveWhenOver());
}

Routine ParticleController::RemoveWhenOver()
{
    if (system)
    {
        // With a longest lifetime of 0.5 this waits 0.6 seconds before isPlaying is asked at all.
        // The system is checked again afterwards because it may vanish during the wait.
        co_await Seconds(system->startLifetime.max + secondsBeforeRemoval);
        co_await While([this] { return system && system->isPlaying(); });
    }
    Destroy(OwnerRef());
}

void CellParticleController::Describe(Description<CellParticleController>& d)
{
    d.Inherit<ParticleController>();
}

void CellParticleController::OnWake()
{
    // The base class has to go first, as it finds the system that is muted next.
    ParticleController::OnWake();
    if (system)
        system->emission = false;
    for (const auto& child : Owner().Children())
        if (const auto particles = child->GetComponent<ParticleSystem>())
        {
            particles->emission = false;
            childParticleSistems.push_back(particles);
        }
}

void CellParticleController::ActivateOrDisactivateAndLoseParent()
{
    if (system)
        system->Emit(system->maxParticles);
    // Emission was switched off on waking, so the particles come from these direct bursts, each as
    // large as its system's limit.
    for (const auto& particles : childParticleSistems)
        particles->Emit(particles->maxParticles);
    StartCoroutine(HideWhenOver());
}

Routine CellParticleController::HideWhenOver()
{
    // A fixed time, whatever the particles' lifetimes. The object is deactivated and not
    // destroyed, which keeps it for the next burst.
    co_await Seconds(cellBurstSeconds);
    Owner().SetActive(false);
}

void DebrisController::Describe(Description<DebrisController>& d)
{
    d.Inherit<ParticleController>();
}

void DebrisController::Init(const Ref<SceneObject>& parentTransform, const std::string& gemName, int numTilesX, int numTilesY)
{
    const auto source = Assets::Find<DebrisController>("resources/Match3/Prefabs/Particles/DebrisParticles/DebrisParicles");
    // Created under the parent and detached in SetParametres, so the parent serves as the starting
    // place and the debris doesn't go with it.
    const auto debris = Instantiate(source, parentTransform);
    debris->SetParametres(gemName, numTilesX, numTilesY);
    debris->ActivateOrDisactivateAndLoseParent();
}

void DebrisController::SetParametres(const std::string& gemName, int numTilesX, int numTilesY)
{
    // The name is part of the path: "Box" would load "resources/Match3/Materials/BoxDebris". The
    // system is used unchecked here, so the prefab must have one.
    system->material = Assets::Find<Material>("resources/Match3/Materials/" + gemName + "Debris");
    system->tiles = {numTilesX, numTilesY};
    Owner().SetParent(nullptr);
}
}

template class engine::Registered<game::ParticleController>;
template class engine::Registered<game::CellParticleController>;
template class engine::Registered<game::DebrisController>;
