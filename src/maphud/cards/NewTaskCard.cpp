/*
 * Shows a new-task card, holds it for a time and removes it. Launch fills in the text and icon and
 * stores the waiting time; Show must come after it, since it passes that time to Appear. Appear
 * places the card and waits for the time, a click or Destroy, then starts Disappear, which
 * destroys the card's object.
 */
#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "maphud/cards/WindowNewTaskController.h"
#include "sound/SoundManager.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"

namespace game
{
namespace
{
constexpr float appearSeconds = 0.6f;
constexpr float disappearSeconds = 0.5f;
constexpr float rowY = -300.0f;
}

void WindowNewTaskController::OnWake()
{
    group = GetComponent<CanvasGroup>();
    rect = GetComponent<RectTransform>();
    // Keeps the card invisible from its creation until Appear has placed it.
    if (group)
        group->alpha = 0.0f;
    LocaleController::instance().InitAllLabels(OwnerRef());
}

void WindowNewTaskController::Launch(const MissionNode& taskNode, float wait)
{
    if (text)
        text->text = taskNode.GetDescription();
    StartCoroutine(LoadIcon(taskNode.icon));
    timeWait = wait;
}

void WindowNewTaskController::Launch(int id, float wait)
{
    if (text)
        text->text = MissionList::GetDescription(id);
    StartCoroutine(LoadIcon(id));
    timeWait = wait;
}

Routine WindowNewTaskController::LoadIcon(AssetRef<Sprite> sprite)
{
    if (icon)
        icon->sprite = std::move(sprite);
    co_return;
}

Routine WindowNewTaskController::LoadIcon(int id)
{
    if (icon)
        icon->sprite = MissionList::GetIcon(id);
    co_return;
}

void WindowNewTaskController::Show(int place, int together)
{
    numb = place;
    count = together;
    SoundManager::instance()->PlayWindowOpenClose();
    StartCoroutine(Appear(timeWait));
}

// Centres the row on x = 0: three cards at a spacing of 400 stand at -400, 0 and 400, two at -200
// and 200, and one at 0.
Vec2 WindowNewTaskController::PlaceInRow(int place, int together, float spacing)
{
    return {spacing * static_cast<float>(together - 1) * -0.5f + spacing * static_cast<float>(place), rowY};
}

Routine WindowNewTaskController::Appear(float wait)
{
    if (anim)
        anim->Play("ShowTask");
    if (rect)
        rect->SetAnchoredPosition(PlaceInRow(numb, count, width));
    isAppear = true;
    if (group)
        group->alpha = 1.0f;
    // Clicks and Destroy are looked at only after this wait, so the click that brought the card up
    // cannot dismiss it while it appears.
    co_await Seconds(appearSeconds);
    for (float waited = 0.0f;; waited += Time::Delta())
    {
        if (isDisappear || waited > wait || Input::GetMouseButtonDown(MouseButton::Left))
            break;
        co_await NextFrame();
    }
    SoundManager::instance()->PlayWindowOpenClose();
    StartCoroutine(Disappear());
}

Routine WindowNewTaskController::Disappear()
{
    if (anim)
        anim->Play("HideTask");
    co_await Seconds(disappearSeconds);
    // The flag stays true through the hiding animation and drops only when the card is about to
    // go.
    isAppear = false;
    if (group)
        group->alpha = 0.0f;
    engine::Destroy(OwnerRef());
}

}
