#pragma once

#include "core/frame/CustomSceneBehaviour.h"

#include <array>

namespace game
{
/// The glow of a cell that something is about to act on. Flashes may overlap; the last to end switches the object off.
class CellLightController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<CellLightController>& d);
    void OnWake() override;
    void OnDisable() override;

    /// Flashes at a brightness from 1 to 4, lighting on for `proportion` of the time. With `isAlways` the glow stays on
    /// until `Disactive`. The light's object must be active.
    void Activate(float time, float proportion, bool isAlways, int levelAlpha);
    void Activate(bool isAlways, int levelAlpha);
    /// Moves the light just in front of a point first.
    void Activate(Vec3 position, bool isAlways, int levelAlpha);
    /// Lets a held glow fade.
    void Disactive() { isAlways = false; }

    Routine Flash(float time, float proportion);
    Routine Flash() { return Flash(time, proportion); }
    Routine LightOn(float time);
    Routine LightOff(float time);

private:
    Routine BlendTo(float alpha, float time);

    Ref<SpriteRenderer> spriteRenderer;
    float time = 0.6f;
    float proportion = 0.3f;
    bool isAlways = false;
    std::array<float, 4> alphas{0.06f, 0.1f, 0.2f, 0.4f};
    float targetAlpha = 0.0f;
    /// How many flashes are running.
    int isActive = 0;
    int blendsStarted = 0;
};
}
