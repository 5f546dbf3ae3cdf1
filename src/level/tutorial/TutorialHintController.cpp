#include "level/tutorial/TutorialHintController.h"

#include "board/generation/GenerationController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/NavigationController.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/tutorial/Remark.h"

#include <algorithm>

namespace game
{

void TutorialHintController::Describe(Description<TutorialHintController>& d)
{
    d.Field("canvas", &TutorialHintController::canvas);
    d.Field("hintRectTransform", &TutorialHintController::hintRectTransform);
    d.Field("hintCanvasGroup", &TutorialHintController::hintCanvasGroup);
    d.Field("hintText", &TutorialHintController::hintText);
    d.Field("continueObj", &TutorialHintController::continueObj);
}

Ref<TutorialHintController> TutorialHintController::Instantiate(const Ref<GenerationController>& generationController)
{
    const std::string name = "TrainingCanvas";
    const Ref<SceneObject> source =
        generationController
            ? generationController->GetSceneObject(templatesKind, name)
            : AssetBundlesManager::instance()->LoadResource<SceneObject>(Bundles::Match3::Tutorials::level(), name);
    if (!source || !source->GetComponent<TutorialHintController>())
        return nullptr;
    const auto hint = engine::Instantiate(source)->GetComponent<TutorialHintController>();
    hint->Init(Camera::main(), "Dialogs");
    return hint;
}

void TutorialHintController::Init(const Ref<Camera>& worldCamera, const std::string& sortingLayerName)
{
    canvas->worldCamera = worldCamera;
    canvas->sortingLayer = sortingLayerName;
}

void TutorialHintController::SetHintActive(bool isActive)
{
    hintRectTransform->Owner().SetActive(isActive);
}

void TutorialHintController::SetSortingOrder(int sortingOrder)
{
    canvas->sortingOrder = sortingOrder;
}

void TutorialHintController::SetDataToHint(const Remark& currentRemark, bool addFieldOffset)
{
    SetTextToHintArea(currentRemark.text);
    PositionHintAreaByRemark(currentRemark, addFieldOffset);
    continueObj->SetActive(currentRemark.actionType == Remark::ActionType::click);
}

void TutorialHintController::SetTextToHintArea(const std::string& text)
{
    hintText->text = text;
}

void TutorialHintController::PositionHintAreaByRemark(const Remark& currentRemark, bool addFieldOffset)
{
    const bool besideBar = addFieldOffset && NavigationController::isBarVertical;
    const bool belowBar = addFieldOffset && !NavigationController::isBarVertical;
    const float boardCentre = besideBar ? 0.55f : 0.5f;
    const auto place = [this](Vec2 anchor, Vec2 position) {
        hintRectTransform->SetAnchors(anchor);
        hintRectTransform->SetAnchoredPosition(position);
    };

    if (currentRemark.position == Remark::Position::down)
        place({boardCentre, 0.0f}, {0.0f, 100.0f});
    else if (currentRemark.position == Remark::Position::middle)
        place(Vec2(0.5f), {besideBar ? 30.0f : 0.0f, belowBar ? -30.0f : 0.0f});
    else if (currentRemark.position == Remark::Position::up)
        // Away from the board, the card sits over a window's dimmed ribbon and clear of what is under it.
        place({boardCentre, 1.0f}, {0.0f, belowBar ? -200.0f : (addFieldOffset ? -110.0f : -76.0f)});
}

void TutorialHintController::EndOnRowEdge(const std::vector<Rect>& cells, const std::vector<Rect>& lit)
{
    // Edges closer than this are one edge.
    constexpr float tolerance = 0.01f;
    const auto card =
        hintText && hintText->Owner().Parent() ? hintText->Owner().Parent()->GetComponent<RectTransform>() : nullptr;
    if (!card || card->size().y <= 0.0f)
        return;
    const Rect bounds = card->WorldBounds();
    const auto under = [&](const Rect& cell) { return cell.x < bounds.Max().x && bounds.x < cell.Max().x; };
    const auto cutAt = [&](float edge) {
        return std::ranges::find_if(
            cells, [&](const Rect& cell) { return under(cell) && cell.y + tolerance < edge && edge < cell.Max().y - tolerance; });
    };
    const auto cut = cutAt(bounds.y);
    if (cut == cells.end())
        return;
    const float shift = cut->y - bounds.y;
    const float top = bounds.Max().y + shift;
    const bool hidesLit = std::ranges::any_of(
        lit, [&](const Rect& cell) { return under(cell) && cell.Max().y > cut->y + tolerance && cell.y < top; });
    if (hidesLit || cutAt(top) != cells.end())
        return;
    const float worldPerUnit = bounds.height / card->size().y;
    hintRectTransform->SetAnchoredPosition(hintRectTransform->anchoredPosition() + Vec2(0.0f, shift / worldPerUnit));
}

Routine TutorialHintController::ShowingHintArea(float time, bool isOpen)
{
    const float target = isOpen ? 1.0f : 0.0f;
    SetHintActive(true);
    co_await CommonOperations::ChangeAlpha(hintCanvasGroup, 1.0f - target, target, time);
    SetHintActive(isOpen);
}

}

template class engine::Registered<game::TutorialHintController>;
