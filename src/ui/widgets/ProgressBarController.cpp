/*
 * Moves the right edge of a bar to a percent and labels it, either at once through SetProgress or
 * over time through a coroutine. An animated run readies the sparkles, awaits the subclass's hook,
 * and then either resets the bar to zero or lets Grow raise progressCount frame by frame, with
 * ShowCount drawing the steps. progressCount outlives the run, which is how the next one knows
 * where to begin.
 */
#include "ui/widgets/ProgressBarController.h"

#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr float fullBarPercent = 100.0f;
constexpr float leastSparklingPercent = 15.0f;
constexpr float barSparkleFadeSeconds = 0.2f;
/// The camera size for which the sparkles are made.
constexpr float barSparkleCameraSize = 10.0f;
}

void ProgressBarController::Describe(Description<ProgressBarController>& d)
{
    d.Field("text", &ProgressBarController::text);
    d.Field("progressLine", &ProgressBarController::progressLine);
    d.Field("constText", &ProgressBarController::constText);
    d.Field("offsetRight", &ProgressBarController::offsetRight);
    d.Field("maxRightOffset", &ProgressBarController::maxRightOffset);
    d.Field("progressParticle", &ProgressBarController::progressParticle);
    d.Field("fillPart", &ProgressBarController::fillPart);
    d.Field("withAnimation", &ProgressBarController::withAnimation);
    d.Field("timeAnimation", &ProgressBarController::timeAnimation);
}

void ProgressBarController::OnWake()
{
    mainCamera = Camera::main();
}

std::string ProgressBarController::GetProgressString(float progress)
{
    // The cast drops the fraction, so 99.9 reads "99%".
    return std::to_string(static_cast<int>(progress)) + "%";
}

float ProgressBarController::progress() const
{
    // Equal offsets give a length of zero, by which the next step would divide.
    if (!progressLine || length() == 0.0f)
        return 0.0f;
    // The inverse of SetProgress. With offsets of 10 (full) and 210 (empty), a line at -110 gives
    // 1 - (110 - 10) / 200, which is 50 percent.
    const float percent = fullBarPercent * (1.0f - (std::abs(progressLine->offsetMax().x) - offsetRight) / length());
    // Or a bar set to 45 would read 44.99999, and say "44%".
    return std::round(percent * 1000.0f) / 1000.0f;
}

void ProgressBarController::SetProgress(float percent)
{
    // The right edge lies inside its anchor, hence the minus: with offsets of 10 and 210, 25
    // percent puts it at -160.
    if (progressLine)
        progressLine->SetOffsetMax({-Lerp(maxRightOffset, offsetRight, percent / fullBarPercent), progressLine->offsetMax().y});
    // The label reads the percent back from the line, so the line has to move first; without a
    // line it says "0%".
    SetBarText();
    if (withAnimation)
    {
        // Makes the next run start from the percent set here. Without withAnimation a direct
        // SetProgress leaves progressCount, and so that start, as it was.
        progressCount = percent;
        SetFillPartProgress(percent);
    }
}

void ProgressBarController::SetBarText()
{
    if (text)
        text->text = LocaleController::instance().GetLabel(constText) + " " + GetProgressString(progress());
}

void ProgressBarController::LaunchProgressAnimation(float count, bool isFinishProgress)
{
    if (IsAlive())
        lastRun = StartCoroutine(Progress(count, isFinishProgress));
}

Routine ProgressBarController::Progress(float finishProgressCount, bool isFinishProgress)
{
    // A run to a smaller percent turns on neither the fill part nor the sparkles.
    if (finishProgressCount >= leastSparklingPercent)
    {
        if (fillPart)
            fillPart->SetEnabled(true);
        if (progressParticle)
        {
            progressParticle->emission = true;
            SetProgresBarParticleSystem(static_cast<int>(finishProgressCount));
        }
    }
    // Taken before the wait, so a change of progressCount during it does not move the start of
    // this run.
    const float start = progressCount;
    co_await AdditionalWait();
    if (isFinishProgress)
    {
        DeactivateParticleSystem();
        // Reset before the hook, so that FinishProgressActions sees zero and whatever count it
        // leaves is what gets drawn.
        progressCount = 0.0f;
        FinishProgressActions();
    }
    else
        co_await Grow(start, finishProgressCount);
    // The loop in Grow ends before its last step is drawn, so the exact finish is shown here.
    ShowCount();
    if (fillPart)
        fillPart->SetEnabled(false);
}

Routine ProgressBarController::Grow(float start, float finish)
{
    SoundManager::instance()->PlayUiProgressbarGrow();
    // The completion is called once the count passes 99, a little before the end. A long frame can
    // step over that last stretch, and then the call after the loop pays the debt. A run to 99.5
    // owes nothing and never calls it.
    bool owesCompletion = finish >= fullBarPercent;
    for (float elapsed = 0.0f; elapsed < timeAnimation; elapsed += Time::Delta())
    {
        progressCount = std::min(Lerp(start, finish, elapsed / timeAnimation), fullBarPercent);
        if (progressCount > fullBarPercent - 1.0f && std::exchange(owesCompletion, false))
            AfterProgressbarCompleted();
        ShowCount();
        if (fillPart)
            fillPart->color = Color::White().WithAlpha(1.0f - elapsed / timeAnimation);
        co_await NextFrame();
    }
    if (owesCompletion)
        AfterProgressbarCompleted();
    if (progressParticle)
        progressParticle->emission = false;
    progressCount = finish;
}

void ProgressBarController::ShowCount()
{
    SetProgress(progressCount);
    SetFillPartProgress(progressCount);
}

void ProgressBarController::SetProgresBarParticleSystem(int percent)
{
    if (!progressParticle)
        return;
    ParticleSystem& sparkles = *progressParticle;
    // The bounds belong to the lower step: 61 gives 4 seconds, 60 gives 2 and 30 gives 1.
    sparkles.startLifetime = percent > 60 ? 4.0f : percent > 30 ? 2.0f : 1.0f;
    const float scale = mainCamera ? mainCamera->orthographicSize / barSparkleCameraSize : 1.0f;
    sparkles.startSize = sparkles.startSize * scale;
    sparkles.radius *= scale;
    sparkles.randomPosition *= scale;
    sparkles.forceX = sparkles.forceX * scale;
}

void ProgressBarController::DeactivateParticleSystem()
{
    // Nobody awaits this fade: the caller goes on while it runs beside it.
    StartCoroutine(DisappearParticleSystem(barSparkleFadeSeconds, progressParticle));
}

Routine ProgressBarController::DisappearParticleSystem(float time, Ref<ParticleSystem> particleSystem)
{
    // A bar without sparkles or a fill part fades what it has.
    if (particleSystem)
        particleSystem->emission = false;
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta())
    {
        const Color faded = Color::White().WithAlpha(1.0f - elapsed / time);
        if (fillPart)
            fillPart->color = faded;
        if (particleSystem)
            for (Particle& particle : particleSystem->particles)
                particle.color = faded;
        co_await NextFrame();
    }
}
}

template class engine::Registered<game::ProgressBarController>;
