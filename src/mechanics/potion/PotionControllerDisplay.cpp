/*
 * Draws the potion: its table of tasks, the gem inside, the fades and the answer to a tap. Showing
 * and hiding the gem goes through SwitchGem and fading the whole through Fading, so that a new run
 * replaces the one under way. Clips, fades and taps share isAnimated; while it is set, taps do
 * nothing and the pause between bubbles stands still. isConsiderGem tells a fade whether to touch
 * the gem. The table's slots are found through SlotOf.
 */
#include "mechanics/potion/PotionController.h"

#include "board/generation/GenerationController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "core/services/Presentation.h"
#include "core/tween/AnimatorFunctions.h"
#include "core/tween/CommonOperations.h"
#include "core/util/StringFunctions.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Ease.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "level/status/ScopedStaticHold.h"
#include "mechanics/base/OutlinedText.h"
#include "mechanics/potion/GemInPotionController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
/// From the middle of the table to its outer slots.
constexpr float slotReachForTwo = 0.4f;
constexpr float slotReach = 0.65f;
constexpr float slotDepth = -0.0001f;
constexpr float secondsBeforeTableFades = 0.2f;
constexpr float secondsOfTableFade = 0.4f;

constexpr float tapReach = 1.5f;
constexpr Vec3 tapSquash{1.02f, 0.98f, 1.0f};
constexpr Vec3 tapDip{0.0f, -0.02f, 0.0f};
constexpr float secondsOfTapStep = 0.05f;

constexpr float shortestBubblePause = 5.0f;
constexpr float longestBubblePause = 15.0f;

constexpr float vaporNearness = 0.005f;
constexpr float bubblesNearness = 0.0003f;
constexpr float tableSparksNearness = 0.01f;
}

// Needs the final list of tasks, since their number sets the spacing: the outer slots stand at
// -0.4 and 0.4 for two tasks, otherwise at -0.65 and 0.65. All slots and their marks are hidden
// first, so only those in use show.
void PotionController::InitTasksOnTable()
{
    const float reach = tasks.size() == 2 ? slotReachForTwo : slotReach;
    taskTransforms.front()->SetLocalPosition({-reach, 0.0f, slotDepth});
    taskTransforms.back()->SetLocalPosition({reach, 0.0f, slotDepth});
    for (const auto& slot : taskTransforms)
    {
        slot->SetActive(false);
        slot->Child(0)->SetActive(false);
    }

    // Ends at the first index without a slot, be it past the last task or past the table's room.
    for (int i = 0; const auto slot = SlotOf(i); ++i)
    {
        // "Gem" is cut out before lower-casing because the search is for the capital form: GemRed
        // would give red and the sprite potion_red. If nothing is left, the slot gets no picture.
        const std::string colour = StringFunctions::ToLower(StringFunctions::ReplaceAll(tasks[i].task, "Gem", ""));
        slot->GetComponent<SpriteRenderer>()->sprite =
            colour.empty() ? nullptr
                           : AssetBundlesManager::instance()->LoadResource<Sprite>(spriteBundle(), "potion_" + colour, true);
        slot->SetActive(true);
    }
}

// One task gets slot 1; two get 0 and 2; with three or more, the first three get 0, 1 and 2 and a
// fourth gets none. `task` must not be negative.
Ref<SceneObject> PotionController::SlotOf(int task) const
{
    if (task >= std::ssize(tasks) || task >= std::ssize(taskTransforms))
        return nullptr;
    // One task stands in the middle, and two at the sides.
    return taskTransforms[tasks.size() == 1 ? 1 : tasks.size() == 2 ? 2 * task : task];
}

void PotionController::SetCurrentTask(int index)
{
    // Past the last task the gem keeps its former picture and count.
    if (index >= std::ssize(tasks))
        return;
    gemInPotion->SetSprite(GenerationController::GetSprite(tasks[index].task));
    gemInPotion->SetCount(tasks[index].count);
}

std::vector<Ref<SpriteRenderer>> PotionController::TableSprites() const
{
    return tableSprite->Owner().GetComponentsInChildren<SpriteRenderer>(true);
}

void PotionController::SetAlpha(float alpha)
{
    for (const auto& sprite : Owner().GetComponentsInChildren<SpriteRenderer>(true))
        sprite->color.a = alpha;
    gemInPotion->text->SetAlpha(alpha);
}

// A stopped coroutine doesn't reach its last line, so isAnimated is cleared here. The new fade
// starts from the potion's present alpha, which avoids a jump.
TrackedCoroutine PotionController::Fading(float time, float targetAlpha, bool /*withPartner*/, bool smooth)
{
    StopCoroutine(fadingCoroutine);
    isAnimated = false;
    return fadingCoroutine = StartCoroutine(FadingCoroutine(time, potionSprite->color.a, targetAlpha, smooth));
}

// With `smooth`, only the table follows the curve; the rest fades evenly. A quarter of the way
// from 1 to 0, the potion is at 0.75 and the table at about 0.85.
Routine PotionController::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth)
{
    isAnimated = true;
    gemInPotion->SetActiveAnimator(false);
    const std::vector<Ref<SpriteRenderer>> table = TableSprites();
    co_await CommonOperations::EachFrame(time, [&](float ratio) {
        const float alpha = Lerp(startAlpha, targetAlpha, ratio);
        potionSprite->color.a = alpha;
        for (const auto& sprite : table)
            sprite->color.a = smooth ? Lerp(startAlpha, targetAlpha, Evaluate(Ease::InOutSine, ratio)) : alpha;
        // It is the gem's animator that brings the upper layer back.
        if (targetAlpha == 0.0f)
            upLayer->color.a = alpha;
        // A gem that is hidden between tasks is left alone, or a fade-in would raise its alpha too
        // early.
        if (isConsiderGem)
            gemInPotion->SetAlpha(alpha);
    });
    gemInPotion->SetActiveAnimator(targetAlpha > 0.0f);
    isAnimated = false;
}

Routine PotionController::FadingTasks(float time, float startAlpha, float targetAlpha)
{
    const std::vector<Ref<SpriteRenderer>> table = TableSprites();
    co_await CommonOperations::EachFrame(time, [&](float ratio) {
        for (const auto& sprite : table)
            sprite->color.a = Lerp(startAlpha, targetAlpha, ratio);
    });
}

TrackedCoroutine PotionController::SwitchGem(Routine routine)
{
    StopCoroutine(gemCoroutine);
    return gemCoroutine = StartCoroutine(std::move(routine));
}

// The delay comes before the hold and isAnimated, so taps still work during it. isConsiderGem is
// set only after the clip; if SwitchGem stops this early, fades go on leaving the gem alone.
Routine PotionController::AppearTask(float delay)
{
    if (delay > 0.0f)
        co_await Presentation::Pause(delay);
    const ScopedStaticHold hold(holdStaticAreaWhenTaskChange);
    isAnimated = true;
    co_await gemInPotion->PlayAppear();
    isAnimated = false;
    isConsiderGem = true;
}

Routine PotionController::DisappearTask()
{
    const ScopedStaticHold hold(holdStaticAreaWhenTaskChange);
    isConsiderGem = false;
    isAnimated = true;
    co_await gemInPotion->PlayDisappear();
    isAnimated = false;
}

// isAnimated stays set beyond the first clip, until AppearTask clears it. The table appears
// meanwhile in a coroutine that isn't waited for.
Routine PotionController::AppearFromGenerator()
{
    const ScopedStaticHold hold(holdStaticAreaWhenTaskChange);
    isAnimated = true;
    co_await AnimatorFunctions::PlayToEnd(animation, "Generated");
    StartCoroutine(ShowTableTasks(true));
    co_await SwitchGem(AppearTask(0.0f));
}

void PotionController::AppearFromGeneratorBot()
{
    SetAlpha(1.0f);
}

// The slots' clips start together; after 0.2 s the effect appears and the table fades for 0.4 s.
// The last wait is for clips that run longer than these 0.6 s.
Routine PotionController::ShowTableTasks(bool isShown)
{
    std::vector<TrackedCoroutine> clips;
    for (int i = 0; const auto slot = SlotOf(i); ++i)
        clips.push_back(StartCoroutine(
            AnimatorFunctions::PlayToEnd(slot->GetComponent<Animation>(), isShown ? "TaskAppear" : "TaskDisappear")));
    co_await Seconds(secondsBeforeTableFades);
    InitAnimationObject("DisappearTable", tableSprite->Owner(), tableSparksNearness);
    co_await FadingTasks(secondsOfTableFade, isShown ? 0.0f : 1.0f, isShown ? 1.0f : 0.0f);
    co_await CommonOperations::WaitCoroutines(clips);
}

Routine PotionController::CompleteTableTask(int task)
{
    SoundManager::instance()->PlayPotionTargetDone();
    if (const auto slot = SlotOf(task))
        co_await AnimatorFunctions::PlayToEnd(slot->GetComponent<Animation>(), "");
}

// Ticks off the last task, which ChangeTask leaves to the crush. The gem may be hidden already, as
// the first flight towards the potion starts its disappearance.
Routine PotionController::DisappearInfoElements()
{
    co_await CompleteTableTask(static_cast<int>(tasks.size()) - 1);
    if (isConsiderGem)
        co_await SwitchGem(DisappearTask());
}

void PotionController::OnUpdate()
{
    if (!isInitialize || !Input::GetMouseButtonDown() || !Controllers::mainCamera)
        return;
    // Each axis is tested alone, so the area is a square 3 units wide: a tap 1.4 off in both
    // directions counts.
    const Vec2 away = glm::abs(Vec2(Controllers::mainCamera->ScreenToWorldPoint(Input::mousePosition()) - GetPosition()));
    if (away.x <= tapReach && away.y <= tapReach)
        StartCoroutine(ClickEffect());
}

Routine PotionController::ClickEffect()
{
    const auto status = SceneController::Status();
    if (Presentation::silent() || destroyed() || isAnimated || status->isTutorial() || status->isMortar() || status->isFrozen())
        co_return;
    isAnimated = true;
    InitAnimationObject("Vapor", Owner(), vaporNearness);
    StartCoroutine(gemInPotion->PlayClick());
    SoundManager::instance()->PlayClickPotion();
    // Depth runs from 0 to 1 and back in 0.05 s each way. At its deepest the sprite is 1.02 wide,
    // 0.98 high and 0.02 lower.
    for (const bool isDipping : {true, false})
        co_await CommonOperations::EachFrame(secondsOfTapStep, [&](float ratio) {
            const float depth = isDipping ? ratio : 1.0f - ratio;
            spriteTransform->SetLocalScale(Lerp(Vec3(1.0f), tapSquash, depth));
            spriteTransform->SetLocalPosition(tapDip * depth);
        });
    isAnimated = false;
}

Routine PotionController::AnimationIDLE()
{
    while (!destroyed() && !Presentation::silent())
    {
        // Only frames without an animation count: a pause of 5 s with 2 s of clips in it takes 7
        // s. It starts above 0, so each round waits for at least one frame.
        for (float pause = Random::Looks().Range(shortestBubblePause, longestBubblePause); pause > 0.0f;)
        {
            co_await NextFrame();
            if (!isAnimated && !destroyed())
                pause -= Time::Delta();
        }
        if (!isAnimated && !destroyed())
            InitAnimationObject("Bubbling", Owner(), bubblesNearness);
    }
}

// A smaller z is nearer: for an object at z = 2, bubbles appear at 1.9997.
Ref<SceneObject> PotionController::InitAnimationObject(const std::string& name, const SceneObject& at, float nearer)
{
    return SceneController::Generation()->GetSceneObjectWithInstantiate("PotionEffects", name,
                                                                        at.Position() - Vec3(0.0f, 0.0f, nearer), true);
}
}
