#include "boot/loading/Controllers.h"
#include "core/util/StringFunctions.h"
#include "cutscenes/frames/BlackOutController.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"

#include <algorithm>
#include <cmath>

namespace game
{
namespace
{

Vec2 IrisLerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

void SetIrisSize(const Ref<Image>& image, Vec2 size)
{
    if (image)
        image->GetComponent<RectTransform>()->SetSizeDelta(size);
}

/// The point of the canvas, from its centre, that lies over the master; the
/// centre without one.
Vec2 IrisCentre(const Ref<SceneObject>& master, const Ref<RectTransform>& rect)
{
    const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
    if (!master || !rect || !camera)
        return Vec2(0.0f);
    const Vec3 viewport = camera->WorldToViewportPoint(master->Position());
    const Vec2 size = rect->size();
    return Vec2(viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2);
}

/// The caption's colour; the card drawn round it, and the heading on it, come and go with it.
void Tint(const Ref<Text>& text, Color color)
{
    text->color = color;
    for (const auto& card : text->Owner().GetComponentsInChildren<Image>(true))
        card->color.a = color.a;
    for (const auto& heading : text->Owner().GetComponentsInChildren<Text>(true))
        if (heading != text)
            heading->color.a = color.a;
}

/// The label of the heading over a title, when it has one (the chapter that a day opens, the story's end): the title's
/// tag with "_heading".
constexpr std::string_view headingSuffix = "_heading";
/// How far the card rises over its caption to make room for the heading between its moon and the title.
constexpr float cardRiseForAHeading = 45.0f;
constexpr float titleScaleUnderAHeading = 0.82f;

Routine Fade(Ref<Text> text, Color from, Color to, float time)
{
    for (float t = 0; t < time && text; t += Time::Delta())
    {
        Tint(text, from + (to - from) * std::min(t / time, 1.0f));
        co_await NextFrame();
    }
    if (text)
        Tint(text, to);
}

} // namespace

void BlackOutController::Describe(Description<BlackOutController>& d)
{
    d.Field("blackOutText", &BlackOutController::blackOutText);
    d.Field("captionHeading", &BlackOutController::captionHeading);
    d.Field("blackOut", &BlackOutController::blackOut);
    d.Field("blackOutMask", &BlackOutController::blackOutMask);
    d.Field("startBlackOutVector", &BlackOutController::startBlackOutVector);
    d.Field("targetBlackOutVector", &BlackOutController::targetBlackOutVector);
}

RoutineHandle BlackOutController::BlackOutAppear(const Ref<SceneObject>& master, const Ref<RectTransform>& rect,
                                                 float appearDuration)
{
    if (blackOut)
        blackOut->GetComponent<RectTransform>()->SetAnchoredPosition(IrisCentre(master, rect));
    return StartCoroutine(Close(appearDuration));
}

Routine BlackOutController::Close(float time)
{
    if (blackOutMask)
        blackOutMask->SetActive(true);
    for (float t = 0; t < time; t += Time::Delta())
    {
        SetIrisSize(blackOut, IrisLerp(startBlackOutVector, targetBlackOutVector, t / time));
        co_await NextFrame();
    }
    SetIrisSize(blackOut, targetBlackOutVector);
    if (Controllers::locationMap())
        Controllers::locationMap()->PauseAnimation(false);
}

RoutineHandle BlackOutController::ShowBlackOutText(const std::string& text, float appearDuration)
{
    if (!blackOutText)
        return nullptr;
    blackOutText->Owner().SetActive(true);
    blackOutText->text = LocaleController::instance().GetLabel(text);
    // The first day of a chapter after the first names its chapter on the card over the day's title; the story's end
    // says so over its closing line.
    if (captionHeading)
    {
        const std::string headingTag = text + std::string(headingSuffix);
        const bool opensAChapter = !text.empty() && LocaleController::instance().HasLabel(headingTag);
        captionHeading->Owner().SetActive(opensAChapter);
        captionHeading->text = opensAChapter ? LocaleController::instance().GetLabel(headingTag) : "";
        // The card's moon rises clear of the heading, which takes its place over the title, and the title is set
        // a little smaller, so that its two lines keep clear of the lantern under them.
        for (const auto& card : blackOutText->Owner().GetComponentsInChildren<Image>(true))
            card->rectTransform().SetAnchoredPosition(Vec2(0.0f, opensAChapter ? cardRiseForAHeading : 0.0f));
        if (opensAChapter)
            blackOutText->fontSize = std::floor(blackOutText->fontSize * titleScaleUnderAHeading);
    }
    // A title too wide for one line breaks after its first sentence, the day's number over the day's name, rather than
    // wherever the line fills ("Day 2. The sleeping" over "garden").
    if (const auto stop = blackOutText->text.find(". ");
        stop != std::string::npos && blackOutText->preferredWidth() > blackOutText->rectTransform().size().x)
        blackOutText->text.replace(stop + 1, 1, "\n");
    // A line still too wide for the box (a long day's name in some languages) sets the whole title smaller, so that the
    // name keeps to one line rather than leaving its last word alone below it.
    const std::string title = blackOutText->text;
    float widest = 0.0f;
    for (const std::string& line : StringFunctions::Split(title, '\n'))
    {
        blackOutText->text = line;
        widest = std::max(widest, blackOutText->preferredWidth());
    }
    blackOutText->text = title;
    if (const float room = blackOutText->rectTransform().size().x; widest > room && room > 0.0f)
        blackOutText->fontSize = std::floor(blackOutText->fontSize * room / widest);
    return StartCoroutine(Fade(blackOutText, Color::White().WithAlpha(0), Color::White(), appearDuration));
}

void BlackOutController::SetBlackOutTextSize(int textSize)
{
    if (blackOutText)
        blackOutText->fontSize = static_cast<float>(textSize);
}

RoutineHandle BlackOutController::BlackOutDisappear(const Ref<SceneObject>& master, const Ref<RectTransform>& rect,
                                                    float disappearDuration)
{
    if (blackOut)
        blackOut->GetComponent<RectTransform>()->SetAnchoredPosition(IrisCentre(master, rect));
    return StartCoroutine(Open(disappearDuration));
}

Routine BlackOutController::Open(float time)
{
    if (Controllers::locationMap())
        Controllers::locationMap()->UnPauseAnimation(false);
    // A caption fades first; the iris opens after it.
    if (blackOutText && blackOutText->Owner().ActiveSelf())
    {
        if (time > 0)
            co_await Fade(blackOutText, Color::White(), Color::White().WithAlpha(0), time);
        blackOutText->Owner().SetActive(false);
    }
    for (float t = 0; t < time; t += Time::Delta())
    {
        SetIrisSize(blackOut, IrisLerp(targetBlackOutVector, startBlackOutVector, t / time));
        co_await NextFrame();
    }
    SetIrisSize(blackOut, startBlackOutVector);
    if (blackOutMask)
        blackOutMask->SetActive(false);
    Destroy(OwnerRef());
}

void BlackOutController::SetBlackOut(float blackOutValue, float textValue, Vec2 targetPosition, const std::string& text)
{
    if (blackOut)
        blackOut->GetComponent<RectTransform>()->SetAnchoredPosition(targetPosition);
    if (blackOutValue > 0)
    {
        if (blackOutMask)
            blackOutMask->SetActive(true);
        SetIrisSize(blackOut, IrisLerp(startBlackOutVector, targetBlackOutVector, blackOutValue));
    }
    else
    {
        SetIrisSize(blackOut, startBlackOutVector);
        if (blackOutMask)
            blackOutMask->SetActive(false);
    }
    if (!blackOutText)
        return;
    if (textValue > 0)
    {
        blackOutText->Owner().SetActive(true);
        blackOutText->text = text;
        Tint(blackOutText, Color::White().WithAlpha(std::min(textValue, 1.0f)));
    }
    else
    {
        Tint(blackOutText, Color::White().WithAlpha(0));
        blackOutText->Owner().SetActive(false);
    }
}

} // namespace game

template class engine::Registered<game::BlackOutController>;
