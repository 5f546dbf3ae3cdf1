#include "characters/animator/AnimatorProperties.h"
#include "characters/base/EventArgument.h"
#include "characters/events/ModelEventController.h"
#include "characters/model/CharacterScriptController.h"
#include "core/geometry/Functions.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/figure/Figure.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

// A model figure fading in and out, taking its area's light, riding on a moving object, and putting its props in order.

namespace game
{
namespace
{

void SetShadowAlpha(const Ref<SpriteRenderer>& shadow, float alpha)
{
    if (shadow)
        shadow->color = Color(1.0f, 1.0f, 1.0f, alpha);
}

}

RoutineHandle CharacterScriptController::StartAppear(float time, bool force)
{
    if (force)
        _isForceHidden = false;
    else if (_isForceHidden)
        return {};
    waitAndDisappearCoroutineInstance.Stop();
    waitAndDisappearCoroutineInstance = {};
    disappearingCoroutineInstance.Stop();
    disappearingCoroutineInstance = {};
    if (appearingCoroutineInstance.IsRunning())
        return {};
    appearingCoroutineInstance = StartCoroutine(Appear(time));
    // A fade that had nothing to do, or no time to take, is over already and leaves no handle behind.
    if (!appearingCoroutineInstance.IsRunning())
        appearingCoroutineInstance = {};
    return appearingCoroutineInstance;
}

RoutineHandle CharacterScriptController::StartDisappear(float time, bool force)
{
    if (force)
        _isForceHidden = true;
    waitAndDisappearCoroutineInstance.Stop();
    waitAndDisappearCoroutineInstance = {};
    appearingCoroutineInstance.Stop();
    appearingCoroutineInstance = {};
    if (disappearingCoroutineInstance.IsRunning())
        return {};
    disappearingCoroutineInstance = StartCoroutine(Disappear(time));
    if (!disappearingCoroutineInstance.IsRunning())
        disappearingCoroutineInstance = {};
    return disappearingCoroutineInstance;
}

RoutineHandle CharacterScriptController::StartWaitAndDisappear(float timeWait, float time)
{
    waitAndDisappearCoroutineInstance.Stop();
    waitAndDisappearCoroutineInstance = StartCoroutine(WaitAndDisappear(timeWait, time));
    return waitAndDisappearCoroutineInstance;
}

Routine CharacterScriptController::WaitAndDisappear(float timeWait, float time)
{
    co_await Seconds(timeWait);
    waitAndDisappearCoroutineInstance = {};
    StartDisappear(time);
}

bool CharacterScriptController::IsTransparent(const Ref<Figure>& figure)
{
    return figure && figure->OwnMaterial().GetFloat(renderQueueProperty, transparentQueue) >= transparentQueue;
}

void CharacterScriptController::SetModelColor(Color color, bool onlyTransparent)
{
    for (const auto& figure : materialList)
    {
        if (!figure)
            continue;
        const bool transparent = IsTransparent(figure);
        if (onlyTransparent && !transparent)
            continue;
        // An opaque material draws no alpha: it shows whole while its renderer is on.
        figure->color = transparent ? color : color.WithAlpha(1.0f);
    }
}

void CharacterScriptController::SetStencil(float value)
{
    for (const auto& figure : materialList)
        if (figure)
            figure->OwnMaterial().SetFloat(stencilProperty, value);
}

Routine CharacterScriptController::Appear(float time)
{
    if (_isForceHidden || !isHidden())
        co_return;
    float t = 0.0f;
    SetIsHidden(false);
    if (characterSubParticleSystemHelper)
        characterSubParticleSystemHelper->onAppear(time);
    SetRenderersEnabled(true);
    while (t < time)
    {
        SetShadowAlpha(shadow, shadowAlpha * t / time);
        // The see-through materials fade in, each as one picture; the opaque ones keep their colour until the end.
        SetModelColor(Lerp(targetColor, startColor, t / time), true);
        t += Time::Delta();
        co_await NextFrame();
        // A fade out begun meanwhile has the figure now.
        if (isHidden())
        {
            appearingCoroutineInstance = {};
            co_return;
        }
    }
    SetShadowAlpha(shadow, shadowAlpha);
    SetModelColor(startColor);
    SetStencil(enableMask ? visibleStencil : 0.0f);
    // The handle goes once the last frame is over: a fade of no time reaches here before its starter has stored the
    // handle, and cleared now it would be stored afterwards and outlive the fade.
    co_await NextFrame();
    appearingCoroutineInstance = {};
}

Routine CharacterScriptController::Disappear(float time)
{
    if (isHidden())
        co_return;
    float t = 0.0f;
    SetIsHidden(true);
    if (characterSubParticleSystemHelper)
        characterSubParticleSystemHelper->OnHide(time);
    while (t < time)
    {
        SetShadowAlpha(shadow, shadowAlpha * (1.0f - t / time));
        SetModelColor(Lerp(startColor, targetColor, t / time));
        t += Time::Delta();
        co_await NextFrame();
        // A fade in begun meanwhile, which this one's own routine (the way through a door) cannot be stopped by, has the
        // figure now: ending here would leave it counted as shown with its renderers off.
        if (!isHidden())
        {
            disappearingCoroutineInstance = {};
            co_return;
        }
    }
    SetShadowAlpha(shadow, 0.0f);
    SetModelColor(targetColor);
    SetStencil(vanishedStencil);
    SetRenderersEnabled(false);
    disappearingCoroutineInstance = {};
}

void CharacterScriptController::SetRenderersEnabled(bool isEnabled)
{
    if (isEnabled)
    {
        for (const auto& renderer : activeMeshRenderersAtDisappear)
            if (renderer)
                renderer->SetEnabled(true);
        return;
    }
    if (objectMeshRendererList.empty())
        return;
    activeMeshRenderersAtDisappear.clear();
    for (const auto& renderer : objectMeshRendererList)
    {
        if (!renderer)
            continue;
        if (renderer->Enabled())
            activeMeshRenderersAtDisappear.push_back(renderer);
        renderer->SetEnabled(false);
    }
}

void CharacterScriptController::SetColor()
{
    const Color color = startColor.WithAlpha(isHidden() ? 0.0f : 1.0f);
    if (shadow)
        shadow->color = color;
    SetModelColor(color);
}

void CharacterScriptController::SetDark(float darkValue)
{
    SetModelColor(Color(darkValue, darkValue, darkValue, isHidden() ? 0.0f : 1.0f));
    startColor = Color(darkValue, darkValue, darkValue, 1.0f);
}

Routine CharacterScriptController::SetDark(float time, float darkValue)
{
    const Color target(darkValue, darkValue, darkValue, isHidden() ? 0.0f : 1.0f);
    const Color from = startColor;
    float t = 0.0f;
    while (t < time)
    {
        SetModelColor(Lerp(from, target, t / time));
        t += Time::Delta();
        co_await NextFrame();
    }
    SetModelColor(target);
    startColor = Color(darkValue, darkValue, darkValue, 1.0f);
}

void CharacterScriptController::AttachToObject(const EventArguments& objects)
{
    const auto who = EventArgument::Text(objects, 0);
    if (!isActive || !who || !CompareName(*who))
        return;
    const auto objectName = EventArgument::Text(objects, 1);
    const auto childName = EventArgument::Text(objects, 2);
    const Ref<SceneObject> object = objectName ? FindObject(*objectName) : nullptr;
    if (!object || !childName || childName->empty())
        return;
    const Ref<SceneObject> child = object->Find(*childName);
    SetModelYaw(static_cast<float>(EventArgument::Integer(objects, 3).value_or(0)));
    const auto xU = EventArgument::Number(objects, 4);
    const auto yU = EventArgument::Number(objects, 5);
    const bool offset = xU && yU;
    // Held to one thing at a time: left running, the last hold would take the figure back once the new one's object went.
    attachment.Stop();
    attachment = coroutines().Start(AttachToObjectCoroutine(child ? child : object, offset ? *xU : 0.0f, offset ? *yU : 0.0f));
}

Routine CharacterScriptController::AttachToObjectCoroutine(Ref<SceneObject> target, float xU, float yU)
{
    // However the hold ends, the figure takes its depth from its feet again.
    struct Holding
    {
        Ref<CharacterScriptController> figure;
        explicit Holding(Ref<CharacterScriptController> held) : figure(std::move(held)) { figure->followsObject = true; }
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;
        ~Holding()
        {
            if (figure)
                figure->followsObject = false;
        }
    } holding(Ref<CharacterScriptController>(this));
    while (target)
    {
        const Vec3 at = target->Position();
        mySceneObject->SetPosition({at.x + xU, at.y + yU, at.z});
        co_await NextFrame();
    }
}

void CharacterScriptController::AppearAndDisappearNeededMeshes()
{
    const auto& settings = ExternalSettingsDefinition::instance();
    const bool fix = settings && settings->enableFixForMentorStaff;
    const bool noStaff = fix && settings->dontCallTheStaffForMentor;
    if (!meshesToAppearAfterCutscene.empty())
    {
        if (fix && isHidden())
        {
            for (const auto& mesh : meshesToAppearAfterCutscene)
                if (std::ranges::find(activeMeshRenderersAtDisappear, mesh) == activeMeshRenderersAtDisappear.end())
                    activeMeshRenderersAtDisappear.push_back(mesh);
        }
        else if (modelEventController)
            modelEventController->ActivateMeshes(meshesToAppearAfterCutscene);
    }
    if (!noStaff && (!fix || !isHidden()) && isStaff && !isPaused && modelEventController)
        modelEventController->Staff(1);
    if (!meshesToDisappearAfterCutscene.empty())
    {
        if (modelEventController)
            modelEventController->DeactivateMeshes(meshesToDisappearAfterCutscene);
        std::erase_if(activeMeshRenderersAtDisappear, [this](const Ref<Renderer>& mesh) {
            return std::ranges::find(meshesToDisappearAfterCutscene, mesh) != meshesToDisappearAfterCutscene.end();
        });
    }
}

void CharacterSubParticleSystemHelper::onAppear(float time)
{
    SetEmission(true, time);
}

void CharacterSubParticleSystemHelper::OnHide(float time)
{
    SetEmission(false, time);
}

void CharacterSubParticleSystemHelper::SetEmission(bool active, float time)
{
    for (const auto& system : particleSystems)
    {
        if (!system)
            continue;
        system->emission = active;
        if (!active)
            StartCoroutine(DisappearForEachParticle(system, time));
    }
    for (const auto& trail : trails)
        if (trail)
            trail->emitting = active;
}

Routine CharacterSubParticleSystemHelper::DisappearForEachParticle(Ref<ParticleSystem> particleSystem, float time)
{
    // Every particle goes within the time, the younger ones last.
    for (auto& particle : particleSystem->particles)
        if (particle.startLifetime > 0.0f)
            particle.remainingLifetime = time * (particle.remainingLifetime / particle.startLifetime);
    co_return;
}

}
