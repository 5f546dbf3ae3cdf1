/*
 * Counts one goal down in the level bar, animates its icon and reports the goal when nothing is
 * missing any more. AddCount starts a delay, Addition then raises the count, and
 * CheckDoneAndLaunchComplete invokes the score and, on completion, tells the goals and swaps the
 * number for the done mark. What is missing is derived from max and count by rest(), so a change
 * of either needs the text redrawn. Init has to bring a monitored object before the key, the icon
 * or an automatic maximum can be worked out.
 */
#include "board/goals/CounterController.h"

#include "board/boards/BoardsManager.h"
#include "board/field/BoardController.h"
#include "board/files/PathController.h"
#include "board/gems/InfoOwner.h"
#include "board/gems/NameBase.h"
#include "board/goals/ScoreController.h"
#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "core/util/SceneFunctions.h"
#include "debug/DebugMode.h"
#include "debug/replay/TurnsRecorderController.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/Counters.h"
#include "mechanics/base/MechanicsInfo.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr float countDelaySeconds = 0.2f;
constexpr float pulsePhaseSeconds = 0.1f;
constexpr float pulseScale = 1.1f;
constexpr float doneFadeSeconds = 0.2f;
constexpr float doneSettleSeconds = 0.1f;
constexpr float halfDissolvedAlpha = 0.8f;

/// One half of a goal icon's pulse, from however the icon looks now.
Routine BlendGoalIcon(Ref<Image> icon, float scale, Color color)
{
    const Vec3 startScale = icon->Owner().LocalScale();
    const Color startColor = icon->color;
    for (float time = 0.0f;; time += Time::Delta())
    {
        const float share = time / pulsePhaseSeconds;
        icon->Owner().SetLocalScale(Lerp(startScale, Vec3(scale), share));
        icon->color = Lerp(startColor, color, share);
        // Leaving before the wait lets the caller go on in the same frame, so the icon does not
        // rest between the two halves of the pulse.
        if (share >= 1.0f)
            break;
        co_await NextFrame();
    }
}
}

CounterParametres CounterParametres::ForGoal(const std::string& name, int max)
{
    // A name without a mechanic gives null here, and its goal counts objects rather than lives.
    const BaseMechanic* mechanic = MechanicsInfo::TryGetMechanicByName(name);
    return {PrefabLoader::LoadSceneObject(name), max, false, mechanic && mechanic->CounterDependsOnLives()};
}

void CounterController::Describe(Description<CounterController>& d)
{
    d.Field("image", &CounterController::image);
    d.Field("text", &CounterController::text);
    d.Field("doneMark", &CounterController::doneMark);
    d.Operation("OnLongTap", &CounterController::OnLongTap);

    // The bot's copy of the level goes on from the same progress.
    d.Field("monitoredObject", &CounterController::monitoredObject);
    d.Field("count", &CounterController::count);
    d.Field("max", &CounterController::max);
    d.Field("isInfinitely", &CounterController::isInfinitely);
    d.Field("dependsOnLives", &CounterController::dependsOnLives);
    d.Field("isDoneInformed", &CounterController::isDoneInformed);
}

void CounterController::ResetDelay()
{
    // A count still waiting for the previous goal is dropped, or Addition would credit it to the
    // new one.
    delayedCounterAddition.Stop();
    delayedCounterAddition = CumulativeDelay(this, countDelaySeconds, [this] { Addition(); });
}

void CounterController::Init(const CounterParametres& goal)
{
    if (!goal.monitoredObject)
        return;
    ResetDelay();
    monitoredObject = goal.monitoredObject;
    max = goal.max;
    isInfinitely = goal.isInfinitely;
    dependsOnLives = goal.dependsOnLives;
    // A max of -1 makes rest() 0, so such a goal looks done until UpdateCountIfAuto has put in a
    // maximum; Init itself does not check for completion.
    isAutoMax = max < 0;
    count = 0;
    isDoneInformed = false;
    UpdateText();
    UpdateSprite();
}

void CounterController::Copy(const CounterController& other)
{
    Init(other.GetData());
    count = other.count;
    UpdateText();
}

std::string CounterController::key() const
{
    return Functions::GetNameForNamebase(monitoredObject);
}

void CounterController::UpdateText()
{
    text->text = std::to_string(rest());
}

void CounterController::UpdateSprite()
{
    if (!monitoredObject)
        return;
    image->sprite = NameBase::GetImage(key());
    image->SetNativeSize();
    // The icon swells past the size it rests at whenever its goal is counted.
    if (image->sprite && image->sprite->texture())
        image->sprite->texture()->KeepWhole();
}

void CounterController::UpdateCountIfAuto()
{
    if (!monitoredObject || !(isAutoMax || dependsOnLives) || !monitoredObject->GetComponent<InfoOwner>())
        return;
    max = SceneController::instance()->boardManager->CountObjectByNamebaseName(key(), dependsOnLives);
    UpdateText();
}

void CounterController::AddCount(std::optional<float> time)
{
    // Calls that follow each other faster than the delay merge: with 0.2 seconds, three calls 0.1
    // seconds apart count one.
    if (IsActiveAndEnabled())
        delayedCounterAddition.Start(time);
}

void CounterController::Addition()
{
    if (!isInfinitely)
        ++count;
    // The last count skips the ordinary sound and pulse: with max 3 and count 2, the count becomes
    // 3, rest() is 0, and ChangeOnDone plays instead.
    if (!isDone())
    {
        SoundManager::instance()->PlayCollectTargets();
        Counters::instance()->collect().AddCollect(1);
        PlayCollectAnimation();
    }
    CheckDoneAndLaunchComplete();
}

void CounterController::UpdateCounter(int missing)
{
    if (missing == max)
        return;
    // From a count of zero, rest() equals missing, so 0 completes the goal in the check below.
    count = 0;
    max = missing;
    UpdateText();
    PlayCollectAnimation();
    CheckDoneAndLaunchComplete();
}

void CounterController::CheckDoneAndLaunchComplete()
{
    if (!SceneController::IsReady())
        return;
    SceneController::instance()->currentBoard()->InvokeAddScore();
    if (!isDone() || isDoneInformed)
        return;

    // Set before the calls below, so that a check they lead to cannot report the goal twice.
    isDoneInformed = true;
    Counters::instance()->collect().AddDone(1);
    SceneController::Goals()->Done();
    StartCoroutine(ChangeOnDone());
}

void CounterController::OnLongTap()
{
    if (!DebugMode::enabled())
        return;
    TurnsRecorderController::instance()->AddTurnRecord(std::make_shared<CounterLongTapTurn>(key()));
    // This bypasses Addition, so it completes an endless goal as well.
    count = max;
    CheckDoneAndLaunchComplete();
}

TrackedCoroutine CounterController::PlayCollectAnimation()
{
    // Two pulses at once would both write the icon's scale and colour; the new one goes on from
    // where the old one stopped.
    collectedCoroutine.Stop();
    collectedCoroutine = StartCoroutine(Collected());
    return collectedCoroutine;
}

Routine CounterController::Collected()
{
    co_await BlendGoalIcon(image, pulseScale, Color::White());
    // The number changes at the peak of the pulse. It is read from the latest count, so a pulse
    // stopped before this point loses nothing.
    UpdateText();
    co_await BlendGoalIcon(image, 1.0f, Functions::normalColor);
}

Routine CounterController::ChangeOnDone()
{
    SoundManager::instance()->PlayCollectDone();
    StartCoroutine(DisappearText());
    co_await AppearDone();
}

Routine CounterController::AppearDone()
{
    const Ref<SceneObject> mark = doneMark->OwnerRef();
    const Vec3 scale = mark->LocalScale();
    mark->SetActive(true);
    StartCoroutine(CommonOperations::ChangeColor(doneMark, Functions::alphaColor, Color::White(), doneFadeSeconds));
    co_await CommonOperations::Scaling(mark, {Vec3(0.0f), pulseScale * scale, scale}, {doneFadeSeconds, doneSettleSeconds});
}

Routine CounterController::DisappearText()
{
    // The last count plays no pulse, so without this the text could fade out showing 1 instead of
    // 0.
    UpdateText();
    co_await CommonOperations::ChangeAlpha(text, text->color.a, 0.0f, doneFadeSeconds);
    text->Owner().SetActive(false);
}

Routine CounterController::Dissolve(float time1, float time2)
{
    // A pulse still running would write the icon's colour, alpha included, against the fade.
    collectedCoroutine.Stop();
    StartCoroutine(CommonOperations::ChangeAlpha(doneMark, 1.0f, halfDissolvedAlpha, time1));
    co_await CommonOperations::ChangeAlpha(image, 1.0f, halfDissolvedAlpha, time1);
    const TrackedCoroutine markFading = StartCoroutine(CommonOperations::ChangeAlpha(doneMark, halfDissolvedAlpha, 0.0f, time2));
    co_await CommonOperations::ChangeAlpha(image, halfDissolvedAlpha, 0.0f, time2);
    // The routine ends only when both have faded, so a caller that waits for it does not cut the
    // mark short.
    co_await markFading;
}
}

template class engine::Registered<game::CounterController>;
