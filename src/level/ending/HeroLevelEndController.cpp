/*
 * Drives the figure that casts light balls at the end of a level: her coming and going, her
 * gestures, the glow in her hand and the balls. Init has to run first, as it subscribes to the
 * claps and picks a side. Coming and going share heroCoroutine, and glow changes started through
 * StartGlowChange share effectCoroutine; a new one stops the one before. isVisible makes a
 * repeated entrance or exit do nothing, and lockAnimations shuts out further gestures once
 * applause has begun.
 */
#include "level/ending/HeroLevelEndController.h"

#include "board/generation/GenerationController.h"
#include "core/frame/Waits.h"
#include "core/geometry/Functions.h"
#include "core/log/Logger.h"
#include "core/tween/CommonOperations.h"
#include "effects/pooled/flights/LightBallController.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Skeleton.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "level/ending/EndingCanvas.h"
#include "level/scene/SceneController.h"
#include "sound/SoundManager.h"

#include <array>

namespace game
{
namespace
{

constexpr float entranceSpeed = 1.5f;
constexpr float gestureMixSeconds = 0.3f;
constexpr float gestureFadeSeconds = 0.1f;
constexpr float applauseSeconds = 2.0f;
constexpr float farewellSeconds = 3.0f;

constexpr float glowChangeSeconds = 0.5f;
constexpr float glowOut = 0.000001f;
/// The scale of each glow effect at each step.
constexpr std::array<std::array<float, HeroLevelEndController::levels>, 3> glowScales{
    {{glowOut, 0.7f, 1.0f, 1.5f}, {glowOut, 0.01f, 0.02f, 0.05f}, {glowOut, 0.5f, 0.7f, 0.9f}}};

constexpr float blankBallHaste = 1.2f;
constexpr float leastBlankAngle = -120.0f;
constexpr float mostBlankAngle = 60.0f;
// Cutting off the fraction turns draws between -120 and 60 into the whole numbers -119 to 59,
// which are 119 + 1 + 59 = 179. The two bounds could only come from an exact draw and are not
// counted.
constexpr int wholeBlankAngles = 179;

// Guards the index into glowScales, since levelCount may run past either end.
bool IsGlowLevel(int level)
{
    return level >= 0 && level < HeroLevelEndController::levels;
}

/// The first value that is not 0, unless a greater positive one follows.
float FindPositiveMax(std::initializer_list<float> values)
{
    // For {-5, 3, 2} the -5 is taken as the first value, 3 replaces it because it is positive, and
    // 2 fails to beat 3. A negative result is left only when no value is positive.
    float result = 0.0f;
    for (const float value : values)
        if (result == 0.0f || value > std::max(result, 0.0f))
            result = value;
    return result;
}

}

void HeroLevelEndController::Describe(Description<HeroLevelEndController>& d)
{
    d.Field("canvas", &HeroLevelEndController::canvas);
    d.Field("character", &HeroLevelEndController::character);
    d.Field("marionetteAnimation", &HeroLevelEndController::marionetteAnimation);
    d.Field("animationController", &HeroLevelEndController::animationController);
    d.Field("point", &HeroLevelEndController::point);
    d.Field("effects", &HeroLevelEndController::effects);
}

void HeroLevelEndController::Init()
{
    // The clap sound follows the "pop" events of the clip itself rather than a timer, so it stays
    // in step with her hands.
    gestureEvents = marionetteAnimation->onEvent.Subscribe([this](const TrackEntry&, const ClipEvent& event) {
        if (event.name == "pop")
            Clap();
    });
    PlaceOverLevel(*canvas, 1);
    SetRandomPosition();
    SetInitialState();
}

void HeroLevelEndController::SetInitialState()
{
    character->SetActive(false);
}

void HeroLevelEndController::SetRandomPosition()
{
    position = Random::Looks().Range(0, 2) == 0 ? HeroPosition::Left : HeroPosition::Right;
}

void HeroLevelEndController::ChangePosition()
{
    position = position == HeroPosition::Left ? HeroPosition::Right : HeroPosition::Left;
}

Vec3 HeroLevelEndController::pointPosition() const
{
    return {Vec2(point->Position()), 1.0f};
}

Routine HeroLevelEndController::PlayAppear()
{
    // The flag changes before the clip has played, so a second call during the entrance returns at
    // once and does not wait for it.
    if (std::exchange(isVisible, true))
        co_return;
    StopAnimation();
    heroCoroutine =
        StartCoroutine(PlayAnimation(position == HeroPosition::Right ? "LevelEndHeroAppearRight" : "LevelEndHeroAppearLeft"));
    PlayIdleMarionetteAnimation(false);
    SoundManager::instance()->PlayHeroMatchAppearDisappear();
    co_await WaitHeroAnimation();
}

Routine HeroLevelEndController::PlayDisappear()
{
    if (!std::exchange(isVisible, false))
        co_return;
    StopAnimation();
    heroCoroutine = StartCoroutine(
        PlayAnimation(position == HeroPosition::Right ? "LevelEndHeroDisappearRight" : "LevelEndHeroDisappearLeft"),
        "Hero.PlayAnimation");
    SoundManager::instance()->PlayHeroMatchAppearDisappear();
    co_await WaitHeroAnimation();
    // Comes after the exit, whose clip had to match the side she was standing on. The next
    // entrance then reads the new side.
    ChangePosition();
}

Routine HeroLevelEndController::PlayDisappearAndDestroy()
{
    co_await PlayDisappear();
    engine::Destroy(OwnerRef());
}

Routine HeroLevelEndController::PlayAnimation(std::string nameAnimation)
{
    if (!animationController)
    {
        Logger::LogError("Can't find AnimationController in HeroLevelEnd");
        co_return;
    }
    // Shortens the clip: at speed 1.5, three seconds of it take two. The state may be null when
    // there is no clip of that name.
    if (AnimationState* state = animationController->State(nameAnimation))
        state->speed = entranceSpeed;
    animationController->Play(nameAnimation);
    co_await TrackedWaitWhile(this, [&] { return animationController->IsPlaying(nameAnimation); });
}

void HeroLevelEndController::StopAnimation()
{
    if (animationController)
        animationController->Stop();
    // Clearing the handle as well keeps WaitHeroAnimation from waiting on a routine that has been
    // stopped.
    StopCoroutine(std::exchange(heroCoroutine, {}));
}

Routine HeroLevelEndController::WaitHeroAnimation()
{
    return CommonOperations::WaitCoroutines({heroCoroutine});
}

Routine HeroLevelEndController::WaitEffectAnimation()
{
    return CommonOperations::WaitCoroutines({effectCoroutine});
}

Routine HeroLevelEndController::WaitWhileVisible()
{
    co_await While([this] { return isVisible; });
}

// The order matters. PlayDisappear clears isVisible at its start and then stores the exit clip's
// routine, so heroCoroutine must be read after the wait for isVisible. Read before it, the handle
// would belong to an earlier clip, and she would be destroyed just as her exit begins.
Routine HeroLevelEndController::Crush()
{
    co_await WaitEffectAnimation();
    co_await WaitWhileVisible();
    co_await WaitHeroAnimation();
    engine::Destroy(OwnerRef());
}

// Replaces what plays on the track, whereas its twin below queues behind it. Both check
// lockAnimations, so a gesture that goes through them is silently dropped during applause.
void HeroLevelEndController::PlayMarionetteAnimation(int track, const std::string& name, bool loop)
{
    if (!lockAnimations)
        marionetteAnimation->SetAnimation(track, name, loop).mixDuration = gestureMixSeconds;
}

void HeroLevelEndController::PlayMarionetteAnimationAfter(int track, const std::string& name, bool loop)
{
    if (!lockAnimations)
        marionetteAnimation->AddAnimation(track, name, loop).mixDuration = gestureMixSeconds;
}

// Does not look at lockAnimations, so it clears track 0 even while she applauds.
void HeroLevelEndController::StopMarionetteAnimation()
{
    marionetteAnimation->SetEmptyAnimation(0, gestureFadeSeconds);
}

void HeroLevelEndController::PlayIdleMarionetteAnimation(bool after)
{
    if (after)
        PlayMarionetteAnimationAfter(0, "idle", true);
    else
        PlayMarionetteAnimation(0, "idle", true);
}

std::string HeroLevelEndController::GetRandomNameAnimationForExplode()
{
    static constexpr std::array names{"waving_bang_bottom", "waving_bang_middle", "waving_bang_top"};
    return names[Random::Looks().Index(names.size())];
}

void HeroLevelEndController::StartApplauseNow()
{
    PlayMarionetteAnimation(0, "applause", false);
    KeepApplauding();
}

void HeroLevelEndController::StartApplauseAfter()
{
    PlayMarionetteAnimationAfter(0, "applause", false);
    KeepApplauding();
}

// The lock has to come last: set any earlier, it would drop the looping clip that is queued here.
// Nothing in this class takes it off again.
void HeroLevelEndController::KeepApplauding()
{
    PlayMarionetteAnimationAfter(0, "applause_static", true);
    DisableShine();
    lockAnimations = true;
}

void HeroLevelEndController::Clap()
{
    // The counter rises before it is passed on, so the first clap is number 1.
    SoundManager::instance()->PlayHeroMatchClap(++clapCounter);
}

// The returned wait is a fixed two seconds and is not tied to the length of the clips. The gesture
// has to come before the applause, which locks out everything after it.
TrackedCoroutine HeroLevelEndController::PlayExplodeMarionetteAnimationAndApplause()
{
    PlayExplodeMarionetteAnimation();
    StartApplauseAfter();
    return StartCoroutine(WaitForTime(applauseSeconds));
}

TrackedCoroutine HeroLevelEndController::PlayExplodeMarionetteAnimationAndDisappear()
{
    PlayExplodeMarionetteAnimation();
    return StartCoroutine(WaitAfterExplodeAndDisappear());
}

Routine HeroLevelEndController::WaitForTime(float time)
{
    co_await Seconds(time);
}

// The goodbye has a fixed time as well; only then does the exit start, and the caller's handle
// lasts until it is over.
Routine HeroLevelEndController::WaitAfterExplodeAndDisappear()
{
    co_await Seconds(farewellSeconds);
    co_await PlayDisappear();
}

void HeroLevelEndController::PlayShine()
{
    levelCount = levels - 1;
    StartGlowChange(levelCount);
}

void HeroLevelEndController::StopShine()
{
    // The counter goes to 0 while the glow itself settles at step 1, so the next IncreaseLevel
    // asks for step 1 again.
    levelCount = 0;
    StartGlowChange(1);
}

void HeroLevelEndController::DisableShine()
{
    levelCount = 0;
    StartGlowChange(0);
}

void HeroLevelEndController::IncreaseLevel()
{
    StartGlowChange(++levelCount);
}

// Called for each real ball. After PlayShine the count is 3, so three balls bring it to 0.
void HeroLevelEndController::DicreaseLevel()
{
    StartGlowChange(--levelCount);
}

void HeroLevelEndController::StartGlowChange(int targetLevel)
{
    // Two changes at once would both write the scales in every frame, so the old one has to go
    // first.
    StopCoroutine(effectCoroutine);
    effectCoroutine = StartCoroutine(ChangeLevel(targetLevel));
}

Routine HeroLevelEndController::ChangeLevel(int targetLevel)
{
    // A count such as -1 or 4 ends here, before it can index the table, and leaves the scales
    // alone.
    if (!IsGlowLevel(targetLevel))
        co_return;
    std::vector<Vec3> from;
    // Starting from the present scales lets a change take over from a half-finished one without a
    // jump.
    from.reserve(effects.size());
    for (const auto& effect : effects)
        from.push_back(effect->LocalScale());
    // The table has three rows, one for each effect by its index. A fourth entry in `effects`
    // would make at() throw.
    co_await CommonOperations::EachFrame(glowChangeSeconds, [&](float ratio) {
        for (std::size_t i = 0; i < effects.size(); ++i)
            effects[i]->SetLocalScale(glm::mix(from[i], Vec3(glowScales.at(i)[targetLevel]), ratio));
    });
}

Routine HeroLevelEndController::ChangeLevel(int startLevel, int targetLevel)
{
    if (!IsGlowLevel(startLevel) || !IsGlowLevel(targetLevel))
        co_return;
    for (std::size_t i = 0; i < effects.size(); ++i)
        effects[i]->SetLocalScale(Vec3(glowScales.at(i)[startLevel]));
    co_await ChangeLevel(targetLevel);
}

// Gives null when the template or its component is not there; the launch methods then do nothing.
Ref<LightBallHeroController> HeroLevelEndController::CreateLightBall() const
{
    const auto source = SceneController::Generation()->GetSceneObject("LevelEnd", "LightballHero");
    const auto ball = source ? source->GetComponent<LightBallHeroController>() : nullptr;
    return ball ? Instantiate(ball) : nullptr;
}

Routine HeroLevelEndController::Cast(const Ref<LightBallHeroController>& ball)
{
    SoundManager::instance()->PlayHeroMatchCast();
    return ball->Action();
}

Routine HeroLevelEndController::LaunchLightball(int column, int row)
{
    if (const auto ball = CreateLightBall())
    {
        ball->Init(LightBallStart(), column, row);
        // Only a real ball takes light from her hand; the blank ones leave the glow as it is.
        DicreaseLevel();
        co_await Cast(ball);
    }
}

Routine HeroLevelEndController::LaunchBlankLightball(int column, int row)
{
    if (const auto ball = CreateLightBall())
    {
        ball->BlankInit(LightBallStart(), column, row);
        co_await Cast(ball);
    }
}

Routine HeroLevelEndController::LaunchBlankLightball(Vec3 targetPosition)
{
    if (const auto ball = CreateLightBall())
    {
        ball->BlankInit(LightBallStart(), targetPosition);
        ball->SetAcceleration(ball->GetAcceleration() * blankBallHaste);
        co_await Cast(ball);
    }
}

void HeroLevelEndController::LaunchBlankLightballs(int count)
{
    // The list lives for one call, so balls of the same volley differ in angle, while two volleys
    // may repeat each other.
    std::vector<int> usedAngles;
    for (int i = 0; i < count; ++i)
        StartCoroutine(LaunchBlankLightball(GenerateRandomPoint(usedAngles)));
}

Vec3 HeroLevelEndController::GenerateRandomPoint(std::vector<int>& angleExceptions) const
{
    // Once all whole angles are used, the search below would find hardly anything new and go on
    // and on. Clearing the list lets the 180th ball start over with repeats.
    if (std::ssize(angleExceptions) >= wholeBlankAngles)
        angleExceptions.clear();
    int angle = 0;
    do
        angle = static_cast<int>(Random::Looks().Range(leastBlankAngle, mostBlankAngle));
    while (std::ranges::find(angleExceptions, angle) != angleExceptions.end());
    angleExceptions.push_back(angle);
    return GeneratePoint(static_cast<float>(angle));
}

Vec3 HeroLevelEndController::GenerateRandomPoint() const
{
    return GeneratePoint(Random::Looks().Range(leastBlankAngle, mostBlankAngle));
}

Vec3 HeroLevelEndController::GeneratePoint(float angle) const
{
    constexpr float margin = 2.0f;
    const Vec2 screen = Controllers::mainCamera->pixelSize();
    // The lower bound lies a third of the way into the screen, less the margin, and not at its
    // corner. Only its y is used below.
    const Vec3 least = Controllers::mainCamera->ScreenToWorldPoint(glm::floor(screen / 3.0f)) - margin;
    const Vec3 most = Controllers::mainCamera->ScreenToWorldPoint(screen) + margin;
    const Vec3 heading = Functions::Rotate({1.0f, 0.0f, 0.0f}, angle);
    // A heading along an axis has a component of 0; the bound itself then stands in for the
    // quotient.
    const auto reach = [](float bound, float step) { return step == 0.0f ? bound : bound / step; };
    // The longest positive reach wins. With heading (0.6, 0.8), most (10, 6) and least.y -4 the
    // reaches are 16.7, 7.5 and -5, so the point lies 16.7 along the heading from her hand. An
    // edge behind her gives a negative reach and drops out.
    const Vec3 end = pointPosition() +
                     heading * FindPositiveMax({reach(most.x, heading.x), reach(most.y, heading.y), reach(least.y, heading.y)});
    // x keeps one decimal and y two: (10.26, 3.456) becomes (10.3, 3.46).
    return {std::round(end.x * 10.0f) / 10.0f, std::round(end.y * 100.0f) / 100.0f, end.z};
}

}

template class engine::Registered<game::HeroLevelEndController>;
