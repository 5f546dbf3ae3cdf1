/*
 * Opens the general message dialog and runs it from filling in to closing. A launcher passes Open
 * a callback that calls ShowMessage, which writes the texts, sets up the buttons, stores what the
 * later steps read and then calls Launch. Launch puts the window on the screen and has its labels
 * localized. MainCoroutine later runs the stored action and closes the window.
 */
#include "ui/dialogs/WindowDialogSimple.h"

#include "engine/describe/Description.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "locale/LocaleController.h"
#include "shop/store/IAPController.h"
#include "ui/widgets/FramedButtonWindow.h"

namespace game
{

void WindowManager::LaunchDialogSimple(DialogSimpleButtons buttonsType, const std::string& titleTag, const std::string& infoTag,
                                       const std::string& okTag, bool isOverlay, std::function<void()> action,
                                       std::function<void()> addAction)
{
    // The strings are captured as copies, so the callback does not depend on the caller's
    // references staying alive.
    Open<WindowDialogSimple>("WindowDialogSimple",
                             [=, action = std::move(action), addAction = std::move(addAction)](WindowDialogSimple& dialog) {
                                 dialog.ShowMessage(buttonsType, titleTag, infoTag, okTag, isOverlay, action, addAction);
                             });
}

void WindowManager::LaunchNoConnection()
{
    // Where the game has no store at all, asking the player to check the connection would send them looking for a fault.
    if (IAPController::instance().lastInitializationError == InitializationFailureReason::PurchasingUnavailable)
        return LaunchDialogSimple(DialogSimpleButtons::Ok, "@shopNoStoreTitle", "@shopNoStoreInfo");
    // Any other value of lastInitializationError ends here.
    LaunchDialogSimple(DialogSimpleButtons::Ok, "@shopNoConnectionTitle", "@shopNoConnectionInfo");
}

void WindowManager::LaunchNoContent()
{
    Open<WindowNoContent>("WindowNoContent");
}

void WindowDialogSimple::Describe(Description<WindowDialogSimple>& d)
{
    d.Inherit<WindowController>();
    d.Field("Title", &WindowDialogSimple::Title);
    d.Field("Info", &WindowDialogSimple::Info);
    d.Field("OkButtonText", &WindowDialogSimple::OkButtonText);
    d.Field("AddButton", &WindowDialogSimple::AddButton);
    d.Field("DefaultOkButtonTextTag", &WindowDialogSimple::DefaultOkButtonTextTag);
}

void WindowDialogSimple::OnWake()
{
    mainButton = GetButton("Buttons/Button");
    WindowController::OnWake();
}

void WindowDialogSimple::ShowMessage(DialogSimpleButtons buttonsType, const std::string& titleTag, const std::string& infoTag,
                                     const std::string& okTag, bool overlay, std::function<void()> okAction,
                                     std::function<void()> addAction)
{
    // The texts receive tags as they stand; InitAllLabels at the end of Launch goes over the
    // window's labels afterwards, so they must be written before it.
    Title->text = titleTag;
    Info->text = infoTag;
    OkButtonText->text = okTag.empty() ? DefaultOkButtonTextTag : okTag;

    // Only NewSupport recolours the main button; the other kinds keep the template's look.
    if (buttonsType == DialogSimpleButtons::NewSupport)
        mainButton->GetComponent<FramedButtonWindow>()->SetType(FramedButtonWindow::TypeButton::Red);
    // Every kind but Ok shows the second button, and only then is its caption translated and its
    // listener attached.
    AddButton->Owner().SetActive(buttonsType != DialogSimpleButtons::Ok);
    if (buttonsType != DialogSimpleButtons::Ok)
    {
        const auto caption = AddButton->GetComponentInChildren<Text>();
        caption->text = LocaleController::instance().GetLabel(caption->text);
        SetListener(AddButton, std::move(addAction));
    }

    // Both are stored before Launch, which reads isOverlay at once; the action waits for
    // MainCoroutine.
    isOverlay = overlay;
    action = std::move(okAction);
    Launch();
}

void WindowDialogSimple::Launch()
{
    AddBehavior();
    AddToList(true);
    WindowManager::instance()->RemoveFromHidedEntities(this);
    CreateCanvas();
    HideInterface();
    StartCoroutine(LaunchCoroutine(true, isOverlay));
    // Comes after ShowMessage has put the tags in place; run earlier, it would find the template's
    // texts.
    LocaleController::instance().InitAllLabels(OwnerRef());
}

Routine WindowDialogSimple::MainCoroutine()
{
    // While it is still springing in, a dialog that has been answered stays on top for a second click.
    if (isDestroyed)
        co_return;
    // The action is optional, and calling an empty std::function would throw. It runs before the
    // closing starts.
    if (action)
        action();
    co_await CloseCoroutineByUser();
}

}

template class engine::Registered<game::WindowDialogSimple>;
template class engine::Registered<game::WindowNoContent>;
