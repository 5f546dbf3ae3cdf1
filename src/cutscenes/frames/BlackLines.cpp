/*
 * Grows two bars from a shared start size to a target size each, and shrinks them back, by setting
 * their rect sizes once a frame. The public calls only start coroutines, so the movement runs on
 * over later frames. The overload that takes task cards clears those first and then runs the plain
 * shrink, which can end by destroying the component's owner.
 */
#include "cutscenes/frames/BlackLineController.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "maphud/cards/WindowNewTaskController.h"

#include <algorithm>

namespace game
{
namespace
{

Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

// A missing image is passed over, so the routines work with one bar or none.
void SetSize(const Ref<Image>& image, Vec2 size)
{
    if (image)
        image->GetComponent<RectTransform>()->SetSizeDelta(size);
}

}

void BlackLineController::Describe(Description<BlackLineController>& d)
{
    d.Field("blackTop", &BlackLineController::blackTop);
    d.Field("blackBottom", &BlackLineController::blackBottom);
    d.Field("isDestroy", &BlackLineController::isDestroy);
    d.Field("startBlackLineVector", &BlackLineController::startBlackLineVector);
    d.Field("targetBlackTopLineVector", &BlackLineController::targetBlackTopLineVector);
    d.Field("targetBlackBottomLineVector", &BlackLineController::targetBlackBottomLineVector);
}

void BlackLineController::OnStart()
{
    SetSize(blackTop, startBlackLineVector);
    SetSize(blackBottom, startBlackLineVector);
}

void BlackLineController::BlackLinesAppear()
{
    StartCoroutine(BlackLinesAppearCorotine(slideTime));
}

void BlackLineController::BlackLinesDisappear()
{
    StartCoroutine(BlackLinesDisappearCorotine(slideTime));
}

void BlackLineController::BlackLinesDisappear(std::vector<Ref<WindowNewTaskController>> tasks)
{
    StartCoroutine(BlackLinesDisappearCorotine(slideTime, std::move(tasks)));
}

Routine BlackLineController::BlackLinesDisappearCorotine(float time, std::vector<Ref<WindowNewTaskController>> tasks)
{
    // The new-task cards leave one by one, then the bars.
    constexpr float cardStep = 0.3f;
    while (!tasks.empty())
    {
        // An empty entry destroys nothing but still takes its cardStep, so three entries hold the
        // bars back for 0.9 seconds.
        if (tasks.front())
            tasks.front()->Destroy();
        co_await Seconds(cardStep);
        tasks.erase(tasks.begin());
    }
    co_await StartCoroutine(BlackLinesDisappearCorotine(time));
}

Routine BlackLineController::BlackLinesAppearCorotine(float time)
{
    for (const auto& bar : {blackTop, blackBottom})
        if (bar)
            bar->SetEnabled(true);
    // A time of 0 skips the loop, so t / time never divides by zero and the bars jump straight to
    // their targets.
    for (float t = 0; t < time; t += Time::Delta())
    {
        SetSize(blackTop, Lerp(startBlackLineVector, targetBlackTopLineVector, t / time));
        SetSize(blackBottom, Lerp(startBlackLineVector, targetBlackBottomLineVector, t / time));
        co_await NextFrame();
    }
    // The loop ends before it draws t equal to time, so the exact target has to be set here.
    SetSize(blackTop, targetBlackTopLineVector);
    SetSize(blackBottom, targetBlackBottomLineVector);
}

Routine BlackLineController::BlackLinesDisappearCorotine(float time)
{
    for (float t = 0; t < time; t += Time::Delta())
    {
        SetSize(blackTop, Lerp(targetBlackTopLineVector, startBlackLineVector, t / time));
        SetSize(blackBottom, Lerp(targetBlackBottomLineVector, startBlackLineVector, t / time));
        co_await NextFrame();
    }
    SetSize(blackTop, startBlackLineVector);
    SetSize(blackBottom, startBlackLineVector);
    for (const auto& bar : {blackTop, blackBottom})
        if (bar)
            bar->SetEnabled(false);
    // Comes last, as the bars must be finished before the owner goes.
    if (isDestroy)
        Destroy(OwnerRef());
}

}

template class engine::Registered<game::BlackLineController>;
