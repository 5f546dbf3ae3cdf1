/*
 * Makes a cell glow by blending the alpha of its sprite in coroutines. `Activate` picks the
 * brightness and starts a `Flash`, which lights on, waits while `isAlways` holds, lights off and
 * deactivates the object if no other flash is left. Overlapping flashes share `targetAlpha`,
 * `isAlways` and the count in `isActive`, while `blendsStarted` decides which of them may write
 * the colour.
 */
#include "board/gems/CellLightController.h"

#include "core/geometry/Functions.h"
#include "core/geometry/VectorFunctions.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
void CellLightController::Describe(Description<CellLightController>& d)
{
    d.Field("spriteRenderer", &CellLightController::spriteRenderer);
    d.Field("time", &CellLightController::time);
    d.Field("proportion", &CellLightController::proportion);
    d.Field("alphas", &CellLightController::alphas);
}

void CellLightController::OnWake()
{
    if (!spriteRenderer)
        spriteRenderer = GetComponent<SpriteRenderer>();
    spriteRenderer->color = Functions::alphaColor;
}

void CellLightController::OnDisable()
{
    // Flashes end with the object's activity, as when its board is put away, and then never count themselves out.
    isActive = 0;
    if (spriteRenderer)
        spriteRenderer->color = Functions::alphaColor;
}

void CellLightController::Activate(float time, float proportion, bool isAlways, int levelAlpha)
{
    this->isAlways = isAlways;
    // Levels count from 1 and are clamped: 0 gives 0.06 and 9 gives 0.4.
    const float alpha = alphas.at(std::clamp(levelAlpha, 1, static_cast<int>(alphas.size())) - 1);
    // While another flash runs, the brighter target wins: a level 1 flash started during one at
    // 0.2 keeps 0.2.
    targetAlpha = isActive > 0 ? std::max(alpha, targetAlpha) : alpha;
    if (Owner().ActiveInHierarchy())
        StartCoroutine(Flash(time, proportion));
}

void CellLightController::Activate(bool isAlways, int levelAlpha)
{
    Activate(time, proportion, isAlways, levelAlpha);
}

void CellLightController::Activate(Vec3 position, bool isAlways, int levelAlpha)
{
    Owner().SetPosition(VectorFunctions::AddZ(position, -0.1f));
    Activate(isAlways, levelAlpha);
}

Routine CellLightController::Flash(float time, float proportion)
{
    // With the default 0.6 and 0.3 this is 0.18 on and 0.42 off.
    co_await LightOn(time * proportion);
    // The flag belongs to the light, not to one flash, so a later `Activate` without `isAlways`
    // also releases a held glow.
    co_await While([this] { return isAlways; });
    co_await LightOff(time * (1.0f - proportion));
    if (--isActive == 0)
        Owner().SetActive(false);
}

Routine CellLightController::LightOn(float time)
{
    // Only the end of `Flash` takes this back one by one, so `LightOn` run by itself leaves the
    // count raised.
    ++isActive;
    co_await BlendTo(targetAlpha, time);
}

Routine CellLightController::LightOff(float time)
{
    return BlendTo(0.0f, time);
}

Routine CellLightController::BlendTo(float alpha, float time)
{
    // Only the newest blend shows. An older one writing in between would make the next start from the wrong colour.
    const int blend = ++blendsStarted;
    const Color start = spriteRenderer->color;
    const Color target = Color::White().WithAlpha(alpha);
    // A time of 0 skips the loop, so nothing is divided by zero.
    for (float elapsed = 0.0f; elapsed < time;)
    {
        if (blend == blendsStarted)
            spriteRenderer->color = Lerp(start, target, Functions::SmoothLerp(elapsed / time));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The count includes the flash that is blending, so 1 means that no other flash can be
    // disturbed by the final colour.
    if (isActive == 1)
        spriteRenderer->color = target;
}
}

template class engine::Registered<game::CellLightController>;
