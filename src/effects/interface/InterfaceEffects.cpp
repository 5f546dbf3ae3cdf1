/*
 * Moves interface effects frame by frame, mainly in coroutines that write straight to colours,
 * scales and positions. A chest runs its scalings one after another while its lights fade in
 * beside them. An emitter starts one coroutine for each particle, keeps their number in count and
 * borrows their images from the level's pool. Hearts come from a timer that instantiates them, and
 * a separate component flies its own object outward and destroys it. The swirling effect needs its
 * OnWake to run before Launch, because the full colour is saved there.
 */
#include "effects/interface/InterfaceEffects.h"

#include "board/generation/GenerationController.h"
#include "core/frame/UpdateManager.h"
#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{

using CommonOperations::EachFrame;

// This pair is the key both for taking an image from the pool and for giving it back. All emitters
// share it, so a pooled image may last have served another emitter.
constexpr const char* particleKind = "UIEffects";
constexpr const char* particleName = "StarBar";

/// Along the arc between the two directions, while the length blends.
Vec3 BlendOnArc(Vec3 from, Vec3 to, float ratio)
{
    // Direction and length blend separately, so the path bends around the origin instead of
    // cutting straight across. Only x and y give the direction, and the result lies at z 0; the
    // caller keeps its object's own z.
    const float startAngle = std::atan2(from.y, from.x) * radiansToDegrees;
    const float angle =
        (startAngle + DeltaAngle(startAngle, std::atan2(to.y, to.x) * radiansToDegrees) * ratio) * degreesToRadians;
    return Vec3(std::cos(angle), std::sin(angle), 0.0f) * Lerp(glm::length(from), glm::length(to), ratio);
}

}

void ChestController::Describe(Description<ChestController>& d)
{
    d.Field("image", &ChestController::image);
    d.Field("lights", &ChestController::lights);
    d.Field("fireBursts", &ChestController::fireBursts);
    d.Operation("Appear", &ChestController::Appear);
    d.Operation("Disappear", &ChestController::Disappear);
}

void ChestController::OnWake()
{
    // Stays hidden until Appear enables it. Disappear only brings the alpha to 0 and leaves the
    // image enabled.
    image->SetEnabled(false);
}

Routine ChestController::Appear(float time)
{
    struct Phase
    {
        float shareOfTime;
        float endScale;
    };
    // With a time of 1 second the chest grows from 0 to 1.35 of its scale in 0.4 s, shrinks to
    // 0.85 in 0.3 s, swells to 1.1 in 0.15 s and settles at 1.0 in 0.08 s, which is 0.93 s in all.
    constexpr Phase phases[] = {{0.4f, 1.35f}, {0.3f, 0.85f}, {0.15f, 1.1f}, {0.08f, 1.0f}};

    // Must be read before the first scaling starts from zero. The phases are multiples of it, and
    // the last factor of 1 restores it.
    const Vec3 scale = Owner().LocalScale();
    const float growTime = phases[0].shareOfTime * time;
    image->SetEnabled(true);
    StartCoroutine(CommonOperations::ChangeColor(image, image->color.WithAlpha(0.0f), image->color, growTime));
    for (const auto& light : lights)
        StartCoroutine(AppearParticleSystem(growTime, light));

    float reached = 0.0f;
    // The end of one phase becomes the start of the next through reached, so the scale never
    // jumps. Awaiting inside the loop keeps the phases in sequence.
    for (const Phase phase : phases)
        co_await CommonOperations::Scaling(OwnerRef(), scale * std::exchange(reached, phase.endScale), scale * phase.endScale,
                                           phase.shareOfTime * time);
    // The fire waits for the chest to settle, while the lights have been on since the first phase.
    for (const auto& burst : fireBursts)
        burst->emission = true;
}

Routine ChestController::AppearParticleSystem(float time, Ref<ParticleSystem> system)
{
    system->emission = true;
    system->Emit(1);
    const Color color = system->startColor.color();
    co_await EachFrame(time, [&](float ratio) {
        // Goes over the whole list each frame, so particles emitted meanwhile fall in with the
        // rest. They share one size: halfway through, half of startSize.max.
        for (Particle& particle : system->particles)
        {
            particle.color = Lerp(color.WithAlpha(0.0f), color, ratio);
            particle.size = system->startSize.max * ratio;
        }
    });
}

Routine ChestController::Disappear(float time)
{
    // These fades are started but not awaited; they run beside the image's own fade and get the
    // same time.
    for (const auto* systems : {&lights, &fireBursts})
        for (const auto& system : *systems)
            StartCoroutine(DisappearParticleSystem(time, system));
    co_await CommonOperations::ChangeColor(image, image->color, image->color.WithAlpha(0.0f), time);
}

Routine ChestController::DisappearParticleSystem(float time, Ref<ParticleSystem> system)
{
    // Emission stops first, so that no particle joins after the lifetimes are set. The new
    // lifetime equals the fade, so particles neither vanish early nor outlast it.
    system->emission = false;
    for (Particle& particle : system->particles)
        particle.remainingLifetime = time;
    // The fade starts from the image's colour rather than the particles' own, which is why this
    // routine needs the object and AppearParticleSystem can be static.
    const Color color = image->color;
    co_await EachFrame(time, [&](float ratio) {
        for (Particle& particle : system->particles)
            particle.color = Lerp(color, color.WithAlpha(0.0f), ratio);
    });
}

void EmitterUI::Describe(Description<EmitterUI>& d)
{
    d.Field("sprite", &EmitterUI::sprite);
    d.Field("autoStart", &EmitterUI::autoStart);
    d.Field("isLocal", &EmitterUI::isLocal);
    d.Field("maxParticles", &EmitterUI::maxParticles);
    d.Field("particlesPerFrame", &EmitterUI::particlesPerFrame);
    d.Field("delay", &EmitterUI::delay);
    d.Field("lifeTime", &EmitterUI::lifeTime);
    d.Field("startSpeed", &EmitterUI::startSpeed);
    d.Field("startSize", &EmitterUI::startSize);
    d.Field("targetSize", &EmitterUI::targetSize);
    d.Field("startAngle", &EmitterUI::startAngle);
    d.Field("startColor", &EmitterUI::startColor);
    d.Field("middleColor", &EmitterUI::middleColor);
    d.Field("endColor", &EmitterUI::endColor);
    d.Field("direction", &EmitterUI::direction);
    d.Operation("SetEmitting", &EmitterUI::SetEmitting);
}

void EmitterUI::OnStart()
{
    if (autoStart)
        SetEmitting(true);
}

void EmitterUI::SetEmitting(bool emitting)
{
    // A call that changes nothing launches nothing, so a repeated true adds no second Emission
    // loop. A change to false launches too, but that Emission finds isEnable false and ends at
    // once.
    if (std::exchange(isEnable, emitting) != emitting)
        Launch();
}

Routine EmitterUI::Emission()
{
    while (isEnable)
    {
        // With maxParticles 10, count 8 and particlesPerFrame 5, two particles start. The number
        // is fixed before the loop, so the rise of count inside ParticleLife doesn't shorten it,
        // and at the maximum none start.
        for (int starts = std::min(maxParticles - count, particlesPerFrame); starts > 0; --starts)
            StartCoroutine(ParticleLife());
        co_await NextFrame();
    }
}

Ref<Image> EmitterUI::CreateParticle() const
{
    const auto& level = SceneController::instance();
    // Without a level, or when the pool gives nothing, a new object is made. It has no Image yet,
    // hence GetOrAddComponent below.
    Ref<SceneObject> object = level ? level->generationController->GetFromPool(particleKind, particleName) : nullptr;
    if (!object)
        object = SceneObject::Create(particleName);
    // A local particle is a child of the emitter and moves along with it; otherwise it becomes a
    // sibling, and the emitter can move away from it.
    object->SetParent(isLocal ? OwnerRef() : Owner().Parent(), SceneObject::Keep::Local);
    object->SetActive(true);

    const auto image = object->GetOrAddComponent<Image>();
    image->sprite = sprite;
    // A pooled image may still bear the colour in which its last flight ended.
    image->color = startColor;
    image->raycastTarget = false;
    image->SetNativeSize();
    return image;
}

Routine EmitterUI::ParticleLife()
{
    Random& random = Random::Looks();
    // Counted before the delay, so that waiting particles also use up maxParticles. Both ways out
    // of this routine must take it off again.
    ++count;
    co_await Seconds(delay.Random(random));
    // Switching off cancels a particle only while it waits. It holds no object yet, so there is
    // nothing to give back.
    if (!isEnable)
    {
        --count;
        co_return;
    }

    const auto image = CreateParticle();
    const Ref<SceneObject> object = image->OwnerRef();
    const Vec3 heading = Normalized(Functions::Rotate(Vec3(direction, 0.0f), startAngle.Random(random)));
    const float speed = startSpeed.Random(random);
    const float life = lifeTime.Random(random);
    const Vec3 start = isLocal ? Vec3(0.0f) : Owner().Position();
    const float firstSize = startSize.Random(random);
    // Speed is per frame, so life is turned into frames first: were deltaTime 0.02, a life of 1 s
    // at speed 2 would make 50 frames and 100 units.
    const RoutineHandle move = StartCoroutine(
        CommonOperations::Moving(object, start, start + heading * (speed * life / Functions::deltaTime), life, isLocal));
    const RoutineHandle growth = StartCoroutine(CommonOperations::Scaling(object, firstSize, targetSize.Random(random), life));
    co_await CommonOperations::ChangeColor(image, startColor, middleColor, life / 2.0f);
    co_await CommonOperations::ChangeColor(image, middleColor, endColor, life / 2.0f);
    // Both must be over before the object is given back, or they would go on moving and scaling an
    // image that another particle has taken.
    co_await move;
    co_await growth;

    --count;
    // The level is asked for again, since it may have changed during the flight.
    if (const auto& level = SceneController::instance())
        level->generationController->AddToPool(particleKind, particleName, object);
    else
        Destroy(object);
}

void HeartAnimationController::Describe(Description<HeartAnimationController>& d)
{
    d.Field("augument", &HeartAnimationController::augument);
    d.Field("shine", &HeartAnimationController::shine);
    d.Field("hearts", &HeartAnimationController::hearts);
    d.Field("heart", &HeartAnimationController::heart);
    d.Field("time", &HeartAnimationController::time);
}

void HeartAnimationController::OnWake()
{
    timer.SetTargetTimer(time);
    timer.Start();
}

void HeartAnimationController::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, 0);
}

void HeartAnimationController::OnDisable()
{
    // The key must be the one that OnEnable registered with.
    UpdateManager::instance()->RemoveObserver(this, 0);
}

void HeartAnimationController::UpdateByObservable(int /*key*/, float /*deltaTime*/)
{
    shine->SetLocalEuler(shine->LocalEuler() + Vec3(0.0f, 0.0f, augument * Functions::GetTune()));
    if (!timer.Check())
        return;
    // The field time sets only the first wait; after that a new gap is drawn for each heart.
    timer.SetTargetTimer(Random::Looks().Range(0.1f, 0.4f));
    timer.Start();
    Instantiate(heart, hearts);
}

void HeartEffectController::Describe(Description<HeartEffectController>& d)
{
    d.Field("bounds", &HeartEffectController::bounds);
    d.Field("acceleration", &HeartEffectController::acceleration);
}

void HeartEffectController::Show(float share) const
{
    // The clamp matters at the end of Fly, where the pace can drop below 0 and would give a
    // negative scale. In OnWake both targets are still 0, so the heart starts invisible.
    Owner().SetLocalScale(Vec3(targetScale * Clamp01(share)));
    GetComponent<Image>()->color = Color::White().WithAlpha(targetAlpha * Clamp01(share));
}

Routine HeartEffectController::Fly()
{
    Random& random = Random::Looks();
    targetAlpha = random.Range(0.5f, 0.8f);
    targetScale = random.Range(0.8f, 1.1f);
    Vec3 target = Functions::Rotate({1.0f, 0.0f, 0.0f}, static_cast<float>(random.Range(0, 360)));
    target *= random.Range(300.0f, 500.0f);
    // Clamped before the distance is measured: with the default bounds a target of (0, 500)
    // becomes (0, 400), and the heart speeds up over 400 units, not 500.
    target.y = Functions::MinMax(target.y, bounds[1], bounds[0]);

    const float distance = glm::length(target);
    float pace = 0.0f;
    // Pace grows each frame, so the steps lengthen. With a tune of 1 and an acceleration of 0.03
    // they are 0.03, 0.06, 0.09 and so on, and 300 units take 141 frames.
    for (float flown = 0.0f; flown < distance; flown += pace * acceleration)
    {
        Owner().SetLocalPosition(target * (flown / distance));
        Show(flown / distance);
        pace += Functions::GetTune();
        co_await NextFrame();
    }

    constexpr float braking = 3.0f;
    // The heart runs on past its target while it brakes, losing pace three times as fast as it
    // gained it. The loop needs a pace above 0 to start, so topPace is never 0 in the division.
    for (const float topPace = pace; pace > 0.0f;)
    {
        pace -= braking * Functions::GetTune();
        Owner().SetLocalPosition(Owner().LocalPosition() + Normalized(target) * (acceleration * pace));
        Show(pace / topPace);
        co_await NextFrame();
    }
    Destroy(OwnerRef());
}

void MagicAppearController::Describe(Description<MagicAppearController>& d)
{
    d.Field("trail", &MagicAppearController::trail);
    d.Field("particle", &MagicAppearController::particle);
    d.Field("image", &MagicAppearController::image);
    d.Field("angle", &MagicAppearController::angle);
    d.Field("force", &MagicAppearController::force);
}

void MagicAppearController::OnWake()
{
    particle->emission = false;
    trail->sortingOrder = 1;
    // Saves the full colour and makes the image clear in one step; Move blends between the two.
    startColor = std::exchange(image->color, image->color.WithAlpha(0.0f));
}

void MagicAppearController::Launch(float time, Vec3 start, Vec3 end, float maxRadiusA, float maxRadiusB)
{
    image->SetEnabled(true);
    StartCoroutine(Move(time, start, end, {maxRadiusA, maxRadiusB}));
}

Routine MagicAppearController::Move(float time, Vec3 start, Vec3 end, Vec2 maxRadius)
{
    const auto swirl = [&](Vec3 centre, float swell) {
        angle += force * Functions::GetTune();
        // At swell 0 the ellipse is a flat line of half the width, at 1 it is full. For radii of
        // 80 and 40, a swell of 0.5 gives 60 and 20.
        const Vec2 radius = Lerp(Vec2(maxRadius.x / 2.0f, 0.0f), maxRadius, swell);
        image->color = Lerp(startColor.WithAlpha(0.0f), startColor, swell);
        Owner().SetPosition(Vec3(Vec2(centre) + Vec2(std::cos(angle), std::sin(angle)) * radius, Owner().Position().z));
    };

    particle->emission = true;
    co_await EachFrame(time / 2.0f, [&](float ratio) { swirl(BlendOnArc(start, end, ratio), ratio); });
    // The centre turns back from end to the midpoint of start and end while the ellipse flattens:
    // from (100, 0) to (0, 100) it finishes around (50, 50).
    co_await EachFrame(time / 2.0f, [&](float ratio) { swirl(Lerp(end, (start + end) / 2.0f, ratio), 1.0f - ratio); });
    image->color = startColor.WithAlpha(0.0f);
    particle->emission = false;
}

}

template class engine::Registered<game::ChestController>;
template class engine::Registered<game::EmitterUI>;
template class engine::Registered<game::HeartAnimationController>;
template class engine::Registered<game::HeartEffectController>;
template class engine::Registered<game::MagicAppearController>;
