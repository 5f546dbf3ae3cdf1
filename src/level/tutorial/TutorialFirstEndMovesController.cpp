/*
 * Plays the lesson on the first out-of-moves offer as one chain of coroutines. StartActions locks
 * the top buttons, dims the screen, explains the limit until the player clicks, then opens the
 * offer under a second text and waits for it to close. One bubble and one backing serve the whole
 * chain, and the buttons are unlocked only at its end. A saved count of end moves decides whether
 * the lesson is due.
 */
#include "level/tutorial/TutorialFirstEndMovesController.h"

#include "board/generation/GenerationController.h"
#include "board/goals/LimitationController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/NavigationController.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "level/tutorial/TutorialHighlightController.h"
#include "level/tutorial/TutorialHintController.h"
#include "level/windows/WindowEndMovesController.h"
#include "state/records/DictionarySaveData.h"
#include "ui/system/WindowManager.h"

namespace game
{

namespace
{

constexpr const char* firstPhraseTag = "NoMoves_1";
constexpr const char* secondPhraseTag = "NoMoves_2";
constexpr float animationsDuration = 0.2f;
constexpr float overlayAlpha = 168.0f / 255.0f;
/// Between the bubble and the window under it, as a share of the bubble's height.
constexpr float bubbleGap = 0.06f;

}

bool TutorialFirstEndMovesController::potentiallyAvailable()
{
    return DictionarySaveData::totalEndMoves() == 0 && !NavigationController::onlyMatchBuild();
}

bool TutorialFirstEndMovesController::canBeStarted()
{
    // Expects the loss to be counted already: the first raises the count from 0 to 1, and at 2 the
    // lesson is over for this game.
    return DictionarySaveData::totalEndMoves() == 1 && !NavigationController::onlyMatchBuild();
}

void TutorialFirstEndMovesController::Init()
{
    // Registers the kind under which StartActions later looks up the bubble and the limit's
    // highlight, so it has to run first.
    SceneController::instance()->generationController->AddDictionary(TutorialHintController::templatesKind);
}

void TutorialFirstEndMovesController::StartNewGame()
{
    DictionarySaveData::totalEndMoves.Set(0);
}

Routine TutorialFirstEndMovesController::StartActions()
{
    const auto scene = SceneController::instance();
    scene->status->SetTopButtonsLocked(true);
    const auto hintController = TutorialHintController::Instantiate(scene->generationController);
    // ShowingHintArea turns the bubble on again, so it appears together with its fade.
    hintController->SetHintActive(false);
    hintController->SetSortingOrder(1);
    const auto backing = SpawnAndInitTrainingBacking();

    co_await ShowLimitationHint(hintController);
    co_await ShowEndMovesHint(hintController);
    co_await HideAndDestroy(backing, hintController);
    scene->status->SetTopButtonsLocked(false);
}

Ref<Image> TutorialFirstEndMovesController::SpawnAndInitTrainingBacking()
{
    const auto source =
        AssetBundlesManager::instance()->LoadResource<SceneObject>(Bundles::Match3::Tutorials::level(), "TrainingBacking");
    // The lesson goes on without a backing; HideAndDestroy checks for that.
    if (!source)
        return nullptr;
    const auto backing = Instantiate(source);
    if (const auto canvas = backing->GetComponent<Canvas>())
    {
        canvas->worldCamera = Camera::main();
        canvas->sortingLayer = "ScreenUI";
        canvas->sortingOrder = 1;
    }
    const auto image = backing->GetComponent<Image>();
    // The exchange reads the template's alpha as the target and sets the image to 0 before the
    // fade starts. An alpha of 0.6 thus rises from 0 to 0.6.
    if (image)
        Tween::Fade(image, std::exchange(image->color.a, 0.0f), animationsDuration);
    return image;
}

Routine TutorialFirstEndMovesController::ShowLimitationHint(Ref<TutorialHintController> hintController)
{
    const auto scene = SceneController::instance();
    hintController->SetDataToHint(Remark(firstPhraseTag, Remark::Position::middle, Remark::ActionType::click, 0.0f), false);

    Ref<SceneObject> light;
    if (const auto source =
            scene->generationController->GetSceneObject(TutorialHintController::templatesKind, "HighlightLimitationTrainer"))
    {
        light = Instantiate(source, scene->UIface->bar()->limit()->OwnerRef());
        // Started on its own rather than awaited, so the light and the bubble fade in together.
        if (const auto highlight = light->GetComponent<TutorialHighlightController>())
            scene->StartCoroutine(highlight->Show(true, animationsDuration, Remark::ActionType::click));
    }

    co_await hintController->ShowingHintArea(animationsDuration, true);
    // The wait begins once the bubble is fully open, so a button released during the fade does not
    // skip the text.
    co_await Until([] { return Input::GetMouseButtonUp(); });
    Destroy(light);
}

Routine TutorialFirstEndMovesController::ShowEndMovesHint(const Ref<TutorialHintController>& hintController)
{
    // The bubble is still open from the step before and only changes its text and place. Without a
    // click action the continue mark goes away, as closing the window is what ends this step.
    hintController->SetDataToHint(Remark(secondPhraseTag, Remark::Position::up, Remark::ActionType::none, 0.0f), false);
    // The window opens below the bubble, covered nowhere by it.
    const Rect bubble = hintController->Outline();
    // A bubble 3 high with its bottom at 2 gives a ceiling of 2 - 0.18 = 1.82. This method is no
    // coroutine itself but hands on the window's routine, so its reference parameter need not
    // outlive a suspension.
    return LaunchEndMovesAndWaitForClose(bubble.y - bubble.height * bubbleGap);
}

Routine TutorialFirstEndMovesController::LaunchEndMovesAndWaitForClose(float ceiling)
{
    const auto windows = WindowManager::instance();
    windows->LaunchEndMoves(1, true, ceiling);
    // The active window is looked up only after this wait, once there is one to find.
    co_await Until([&] { return windows->IsOpened(false); });

    const auto window = windows->GetCounter<WindowController>().active();
    // A window without this controller skips the setup, but its closing is still awaited below.
    if (const auto offer = window ? window->GetComponentInChildren<WindowEndMovesController>() : nullptr)
    {
        offer->canCloseByUser = false;
        // A close button that cannot close must not look as if it could.
        offer->SetCloseButtonInteractable(false);
        offer->SetCanvasEnabled(false);
        offer->baseDarkOverlay->color.a = overlayAlpha;
        // Copies the whole colour, so head and base are equally dark.
        offer->headDarkOverlay->color = offer->baseDarkOverlay->color;
        offer->baseDarkOverlay->Owner().SetActive(true);
        offer->headDarkOverlay->Owner().SetActive(true);
    }
    co_await While([&] { return windows->IsOpened(false); });
}

Routine TutorialFirstEndMovesController::HideAndDestroy(Ref<Image> backing, Ref<TutorialHintController> hintController)
{
    if (backing)
        Tween::Fade(backing, 0.0f, animationsDuration);
    // Only the bubble's fade is awaited. The backing fades for the same time, so it can be
    // destroyed right after.
    co_await hintController->ShowingHintArea(animationsDuration, false);
    if (backing)
        Destroy(backing->OwnerRef());
}

}
