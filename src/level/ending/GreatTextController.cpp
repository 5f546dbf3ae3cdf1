/*
 * Brings in a word letter by letter, lifts it by a fixed distance and then pulses its letters.
 * OnWake must have run before either entrance, as it collects the letters and works out where the
 * rise ends. Both entrances begin with SetLetters, which fixes the layout and hides the letters.
 * The pauses and tweens that take Skipped() watch forceEnd, so one call of ForceFinishAppear cuts
 * them short together.
 */
#include "level/ending/GreatTextController.h"

#include "boot/resources/CacheManager.h"
#include "core/frame/Waits.h"
#include "core/tween/CommonOperations.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "locale/LocaleController.h"

namespace game
{

namespace
{

constexpr float wordRise = 457.0f;
constexpr float letterEntranceDepth = 2.0f;
constexpr float letterPulseScale = 1.4f;
constexpr float letterPulseHeight = 0.4f;

}

void GreatTextController::Describe(Description<GreatTextController>& d)
{
    d.Field("delayBetweenChars", &GreatTextController::delayBetweenChars);
    d.Field("lettersStartDelay", &GreatTextController::lettersStartDelay);
    d.Field("risingEasing", &GreatTextController::risingEasing);
}

Ref<GreatTextController> GreatTextController::Create(const std::string& prefix, const Ref<SceneObject>& parent)
{
    // Prefix and current locale together name the template, so each language can have a word of
    // its own. Callers have to be ready for null.
    const FirstRunBundleCacheImplementator<SceneObject> entry(prefix + LocaleController::instance().GetCurrentLocale());
    const auto word = CacheManager::instance()->TryLoadFromCache<SceneObject>(entry, true);
    return word ? Instantiate(word, parent)->GetComponent<GreatTextController>() : nullptr;
}

void GreatTextController::OnWake()
{
    canvasGroup = Owner().GetOrAddComponent<CanvasGroup>();
    canvasGroup->alpha = 0.0f;
    // The target counts from where the word stands at this moment; moving the word later does not
    // move the target.
    selfTargetAnchoredPosition = GetComponent<RectTransform>()->anchoredPosition() + Vec2(0.0f, wordRise);
    for (const auto& child : Owner().Children())
        letters.push_back(child->GetComponent<Graphic>());
}

void GreatTextController::SetLetters()
{
    if (const auto layout = GetComponent<LayoutController>())
    {
        // The layout places the letters once and is then switched off, so that it can't pull them
        // back while they are being animated.
        LayoutController::ArrangeNow(Owner());
        layout->SetEnabled(false);
    }
    // Hiding passes from the group to the letters: the group turns opaque, while every letter goes
    // to alpha 0 and waits for its own entrance.
    AppearInstantly();
    for (const auto& letter : letters)
        letter->color.a = 0.0f;
}

std::function<bool()> GreatTextController::Skipped() const
{
    return [this] { return forceEnd; };
}

Wait GreatTextController::Pause(float seconds) const
{
    return WaitForSecondsOrStatus(seconds, Skipped());
}

RoutineHandle GreatTextController::StartAppear(float timeAppear, float timeWait, float timeRising)
{
    return StartCoroutine(Appear(timeAppear, timeWait, timeRising));
}

RoutineHandle GreatTextController::StartAppearByAnimation()
{
    return StartCoroutine(AppearByAnimation());
}

void GreatTextController::AppearInstantly()
{
    canvasGroup->alpha = 1.0f;
}

// The flag stays set. A rise under way is completed here, and one that has yet to begin is put
// straight at its target by StartRising.
void GreatTextController::ForceFinishAppear()
{
    forceEnd = true;
    risingTween.Complete();
}

Routine GreatTextController::Appear(float timeAppear, float timeWait, float timeRising)
{
    SetLetters();
    // The letters move in the world, so the word must not leave before the last of them has landed.
    std::vector<RoutineHandle> entrances;
    entrances.reserve(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i)
        entrances.push_back(StartCoroutine(AppearLetter(timeAppear, lettersStartDelay * static_cast<float>(i), letters[i])));
    // The legs of one entrance add up to 1.5 times timeAppear. With timeAppear 0.4, ten letters
    // and a delay of 0.1 this waits 0.6 + 1.0 = 1.6 seconds, while the last letter starts at 0.9
    // and lands at 1.5.
    co_await Pause(timeAppear * 1.5f + GetCorrectTime());
    co_await CommonOperations::WaitCoroutines(std::move(entrances));

    StartRising(timeRising);
    co_await risingTween;

    for (std::size_t i = 0; i < letters.size(); ++i)
        StartCoroutine(WaitLetter(timeWait, lettersStartDelay * static_cast<float>(i), letters[i]));
    // The last pulse starts one delay before GetCorrectTime() is over, so this pause outlasts it
    // by that one delay.
    co_await Pause(GetCorrectTime() + timeWait);
}

Routine GreatTextController::AppearLetter(float time, float startDelay, Ref<Graphic> letter)
{
    const auto object = letter->OwnerRef();
    const Vec3 place = object->Position();
    const Vec3 up(0.0f, 1.0f, 0.0f);
    // Five points make four legs: up from below the word's origin, past the letter's place, back
    // to it, then a small hop. The scales have five entries for the same legs, so positions,
    // scales and times must change together.
    const std::vector positions{Owner().Position() - up * letterEntranceDepth, place + up * 0.2f, place, place + up * 0.1f,
                                place};
    const std::vector scales{Vec3(0.0f), Vec3(1.6f), Vec3(0.85f), Vec3(1.05f), Vec3(1.0f)};
    const std::vector times{time * 0.6f, time * 0.4f, time * 0.3f, time * 0.2f};

    co_await Pause(startDelay);
    co_await CommonOperations::WaitCoroutines(
        {StartCoroutine(CommonOperations::Moving(object, positions, times, false, true, false, 0, {}, Skipped())),
         StartCoroutine(CommonOperations::Scaling(object, scales, times, true, false, 0, {}, Skipped())),
         StartCoroutine(CommonOperations::ChangeAlpha(letter, 0.0f, 1.0f, times.front(), true, false, 0, {}, Skipped()))});
}

Routine GreatTextController::WaitLetter(float time, float startDelay, Ref<Graphic> letter)
{
    // Appear starts the pulses only after it has awaited the rise. Read any earlier, this place
    // would drag the letter back down.
    const Vec3 rest = letter->Owner().Position();
    const auto pulse = [letter, rest](float ratio) {
        // Goes from 0 up to 1 at half time and back to 0, so the letter ends where it began. A
        // ratio of 0.25 gives 0.5, which lifts it by 0.2 and scales it to 1.2.
        const float height = 1.0f - std::abs(2.0f * ratio - 1.0f);
        letter->Owner().SetPosition(rest + Vec3(0.0f, letterPulseHeight * height, 0.0f));
        letter->Owner().SetLocalScale(Vec3(Lerp(1.0f, letterPulseScale, height)));
    };
    co_await Pause(startDelay);
    co_await CommonOperations::EachFrame(time, pulse, Skipped());
}

void GreatTextController::StartRising(float time)
{
    const auto rect = GetComponent<RectTransform>();
    if (forceEnd)
        rect->SetAnchoredPosition(selfTargetAnchoredPosition);
    else
        risingTween = Tween::AnchorMove(rect, selfTargetAnchoredPosition, time).SetEase(risingEasing);
}

// Letters without an Animation are passed over and cost no pause. The routine ends one delay after
// the last clip has started, whether or not that clip is over.
Routine GreatTextController::AppearByAnimation()
{
    SetLetters();
    for (const auto& letter : letters)
        if (const auto animation = letter->GetComponent<Animation>())
        {
            animation->Play("TextCharAppear");
            co_await Seconds(delayBetweenChars);
        }
}

// Fades from the present alpha, so a word that is already half gone does not flash up again.
Routine GreatTextController::Disappear(float time)
{
    // The group fades, so that letters which are still bouncing in go too.
    return CommonOperations::ChangeAlpha(canvasGroup, canvasGroup->alpha, 0.0f, time, false, false, 0, {}, Skipped());
}

}

template class engine::Registered<game::GreatTextController>;
