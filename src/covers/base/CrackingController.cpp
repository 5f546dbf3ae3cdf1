/*
 * Colours a burst of splinters and then bends their flight step by step towards a row or a column.
 * Activate must find the system and size `particleVectors` before it starts the coroutine, which
 * relies on both. In each step SetVectors may renew the target velocities from the particles'
 * present positions, and SetForce blends the real velocities towards them.
 */
#include "covers/base/CrackingController.h"

#include "boot/loading/NavigationController.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"

namespace game
{

void CrackingController::Describe(Description<CrackingController>& d)
{
    d.Inherit<ParticleController>();
    d.Field("timeToWait1", &CrackingController::timeToWait1);
    d.Field("timeToWait2", &CrackingController::timeToWait2);
    d.Field("timeToWait3", &CrackingController::timeToWait3);
}

Color CrackingController::GetParticleColor(const std::string& color)
{
    constexpr unsigned violet = 0x9D52FF;
    const std::map<std::string, unsigned> colors{
        {"Green", 0x00FF00}, {"Pink", 0xFF00DE},   {"Red", 0xFF0014},
        {"Blue", 0x0F80FF},  {"Yellow", 0xFFA220}, {"White", NavigationController::gemSet == 1 ? 0xF02222 : violet},
        {"", violet}};
    // An unknown name gives a fully transparent colour, not an error.
    const auto found = colors.find(color);
    if (found == colors.end())
        return Color(0.0f, 0.0f, 0.0f, 0.0f);
    // Cuts one byte out of the colour: 0xFFA220 shifted by 16 leaves 0xFF, so red is 1.0; by 8 it
    // leaves 0xA2, 162 / 255, so green is about 0.64.
    const auto channel = [rgb = found->second](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255.0f; };
    return Color(channel(16), channel(8), channel(0), 1.0f);
}

void CrackingController::Activate(const std::string& color, const std::string& newType)
{
    childSystem = GetComponentInChildren<ParticleSystem>(true)->Owner().Child(0)->GetComponent<ParticleSystem>();
    childSystem->startColor = ParticleColor(GetParticleColor(color), Color::White());
    // One slot for each particle that the system may have, since both setters index by particle
    // and `at` throws past the end.
    particleVectors.assign(childSystem->maxParticles, Vec3(0.0f));
    type = newType;
    ActivateOrDisactivateAndLoseParent();
    // The search can return this controller itself, which was handled just above.
    if (const auto first = GetComponentInChildren<ParticleController>(); first && first != this)
        first->ActivateOrDisactivateAndLoseParent();
    StartCoroutine(WaitAndSetForce());
}

Routine CrackingController::WaitAndSetForce()
{
    constexpr float step = 0.01f;
    // `time` counts steps of 0.01 and not the real time passed. The system is tested again after
    // each wait, so the loop ends if it is gone.
    for (float time = 0.0f; childSystem && time < childSystem->startLifetime.max; time += step)
    {
        // Latest threshold first, or the earlier ones would hide it. With the default times, 0.05
        // uses the third branch, 0.12 the second and 0.2 this one; before 0.03 the targets stay
        // zero.
        if (time >= timeToWait3)
            SetVectors(5.0f, 0.75f);
        else if (time >= timeToWait2)
            SetVectors(1.0f, 0.8f);
        else if (time >= timeToWait1)
            SetVectors(3.0f, 0.75f);
        // The pull grows with age: at 0.2 of a 0.5 lifetime the ratio is 0.4, so a velocity
        // becomes 60% old and 40% target, and the next step starts from that result.
        SetForce(time / childSystem->startLifetime.max);
        co_await Seconds(step);
    }
}

void CrackingController::SetVectors(float along, float across)
{
    const Vec2 force = type == "Horizontal" ? Vec2(along, across) : Vec2(across, along);
    // Positions in world space have to be measured from the system; otherwise they already are
    // relative to it.
    const Vec3 centre = childSystem->space == ParticleSystem::Space::World ? childSystem->Owner().Position() : Vec3(0.0f);
    // With 5 along and 0.75 across, a horizontal splinter at (0.2, 0.4) from the centre gets (1.0,
    // 0.3).
    for (std::size_t i = 0; i < childSystem->particles.size(); ++i)
        particleVectors.at(i) = Vec3(force * Vec2(childSystem->particles[i].position - centre), 0.0f);
}

void CrackingController::SetForce(float ratio)
{
    for (std::size_t i = 0; i < childSystem->particles.size(); ++i)
    {
        Vec3& velocity = childSystem->particles[i].velocity;
        velocity = glm::mix(velocity, particleVectors.at(i), Clamp01(ratio));
    }
}

}

template class engine::Registered<game::CrackingController>;
