/*
 * Shows, tints and fades a board cell together with the things that sit on or around it. SetSprite
 * looks up the renderer that the colour methods then use. SetAlphaLevel applies an alpha at once,
 * while StartFading runs a replaceable fade over time; with partners included, both also reach the
 * covers, partner, frames, borders, marker and portals. Fading is a separate one-way fade to
 * transparent, which does not go through fadingCoroutine.
 */
#include "board/cells/CellController.h"

#include "board/cells/BorderController.h"
#include "board/cells/CellPartner.h"
#include "board/generation/GenerationController.h"
#include "core/tween/CommonOperations.h"
#include "covers/base/CoverCellController.h"
#include "covers/portals/PortalController.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/base/CollectMarkerController.h"

namespace game
{

void CellController::SetSprite(int type)
{
    mySpriteRenderer = GetComponent<SpriteRenderer>();
    if (!mySpriteRenderer)
        return;
    // Types outside the two sprites are pulled into range: 0 becomes 1 and 5 becomes 2.
    spriteType = std::clamp(type, 1, 2);
    mySpriteRenderer->sprite = GenerationController::GetSprite(spriteType == 1 ? "Cell1" : "Cell2");
}

bool CellController::hide() const
{
    // A cell without a renderer counts as hidden. The alpha must be exactly zero, so a cell at
    // 0.01 still counts as shown.
    return !mySpriteRenderer || !mySpriteRenderer->Enabled() || mySpriteRenderer->color.a == 0.0f;
}

void CellController::Display(bool enabled)
{
    // An empty cell stays switched off even for Display(true).
    if (mySpriteRenderer)
        mySpriteRenderer->SetEnabled(enabled && !isEmpty);
}

Color CellController::GetColor() const
{
    return mySpriteRenderer ? mySpriteRenderer->color : Color::White();
}

void CellController::SetColor(Color color)
{
    if (mySpriteRenderer)
        mySpriteRenderer->color = color;
}

void CellController::AddFrameToList(const Ref<SceneObject>& frame)
{
    if (frame)
        framesSprites.push_back(frame->GetComponent<SpriteRenderer>());
}

void CellController::SetFramesColor(Color color)
{
    for (const auto& frame : framesSprites)
        if (frame)
            frame->color = color;
}

void CellController::SetMask()
{
    if (isEmpty || !mask || !mySpriteRenderer)
        return;
    mask->alphaCutoff = 0.5f;
    // Takes the sprite that the renderer has now, so after a later SetSprite the mask matches
    // again only once SetMask has run. The mask then stays off until EnableMask.
    mask->sprite = mySpriteRenderer->sprite;
    mask->SetEnabled(false);
}

void CellController::EnableMask(bool enabled)
{
    if (!isEmpty && mask)
        mask->SetEnabled(enabled);
}

void CellController::SetAlphaLevel(float alpha, bool withPartner)
{
    const Color color = GetColor().WithAlpha(alpha);
    SetColor(color);
    if (!withPartner)
        return;

    for (const auto& cover : myCovers)
        if (cover)
            cover->SetAlpha(alpha, true);
    if (partner)
        partner->SetAlpha(alpha);
    // The frames receive the whole colour, so they take over the cell's red, green and blue along
    // with the alpha.
    SetFramesColor(color);
    for (const auto& border : GetBorders())
        border->SetAlpha(alpha);
    if (alpha == 0.0f && collectMarker)
        collectMarker->Stop(true);
    for (const auto& portal : portalManager.portals())
        portal->SetAlpha(alpha);
}

TrackedCoroutine CellController::StartFading(float time, float targetAlpha, bool withPartner, bool smooth)
{
    return StartFading(time, GetColor().a, targetAlpha, withPartner, smooth);
}

TrackedCoroutine CellController::StartFading(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth)
{
    // The previous fade must stop first, or two coroutines would write different alphas to the
    // same renderer.
    StopCoroutine(fadingCoroutine);
    fadingCoroutine = StartCoroutine(FadingCoroutine(time, startAlpha, targetAlpha, withPartner, smooth));
    return fadingCoroutine;
}

Routine CellController::FadingCoroutine(float time, float targetAlpha, bool withPartner, bool smooth)
{
    co_await FadingCoroutine(time, GetColor().a, targetAlpha, withPartner, smooth);
}

Routine CellController::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth)
{
    if (isEmpty)
        co_return;
    // The partners start before the cell's own fade is awaited, so they run side by side. Awaiting
    // them afterwards makes the whole last as long as the slowest fade, not the sum of them.
    const auto partnerFades =
        withPartner ? StartPartnerFades(time, startAlpha, targetAlpha, smooth) : std::vector<TrackedCoroutine>();
    co_await CommonOperations::ChangeAlpha(mySpriteRenderer, startAlpha, targetAlpha, time, smooth);
    for (const auto& fade : partnerFades)
        if (fade)
            co_await fade;
}

std::vector<TrackedCoroutine> CellController::StartPartnerFades(float time, float startAlpha, float targetAlpha, bool smooth)
{
    std::vector<TrackedCoroutine> fades;
    for (const auto& cover : myCovers)
        if (cover)
            fades.push_back(cover->Fading(time, targetAlpha, true, smooth));
    if (partner)
        fades.push_back(partner->Fading(time, targetAlpha, true, smooth));
    for (const auto& frame : framesSprites)
        fades.push_back(StartCoroutine(CommonOperations::ChangeAlpha(frame, startAlpha, targetAlpha, time, smooth)));
    for (const auto& border : GetBorders())
        fades.push_back(border->Fading(time, targetAlpha, true, smooth));
    // The marker joins only when the cell gets dimmer: from 1 to 0 it fades, from 0 to 1 it is
    // left alone.
    if (collectMarker && startAlpha > targetAlpha)
        fades.push_back(collectMarker->Fading(time, targetAlpha, smooth));
    for (const auto& portal : portalManager.portals())
        fades.push_back(portal->Fading(time, targetAlpha, true, false));
    return fades;
}

Routine CellController::Fading(float time)
{
    if (isEmpty)
        co_return;
    // Marker, boat and covers get half the time: of 0.6 seconds they get 0.3, while the cell and
    // its frames use all 0.6. This routine awaits none of them.
    const float partnerTime = time / 2.0f;
    HideCollectMarker(partnerTime);
    HideBoat(partnerTime);
    for (const auto& cover : myCovers)
        if (cover)
            StartCoroutine(cover->FadingCoroutine(partnerTime, -1.0f, -1.0f, true, false));
    StartCoroutine(FadeFrames(time));

    const Color start = GetColor();
    // A time of zero skips the loop and with it the division.
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta())
    {
        SetColor(Lerp(start, start.WithAlpha(0.0f), elapsed / time));
        co_await NextFrame();
    }
    // The loop ends before the ratio reaches 1: with a time of 0.5 and steps of 0.2 the last ratio
    // is 0.8. This line completes the fade.
    SetColor(start.WithAlpha(0.0f));
}

Routine CellController::FadeFrames(float time)
{
    // The first frame stands for the whole list: its colour is the start for each frame, and if it
    // is gone no frame fades.
    if (framesSprites.empty() || !framesSprites.front())
        co_return;
    const Color start = framesSprites.front()->color;
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta())
    {
        SetFramesColor(Lerp(start, start.WithAlpha(0.0f), elapsed / time));
        co_await NextFrame();
    }
    SetFramesColor(start.WithAlpha(0.0f));
}

}
