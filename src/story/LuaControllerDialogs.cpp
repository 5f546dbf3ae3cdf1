// The story commands of the dialog and letter tracks: the dialog window and the chapter's letter, which the runner opens so
// that they outlive the cutscene.

#include "boot/bundles/Bundles.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/LoadSettings.h"
#include "cutscenes/dialogs/CharacterDialog.h"
#include "cutscenes/dialogs/Dialog.h"
#include "cutscenes/letters/Letter.h"
#include "map/LocationMapCanvasController.h"
#include "story/LuaController.h"
#include "story/script/ActionScript.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{

constexpr float dialogClosing = 0.5f;

}

Routine LuaController::AppearDialogs(AssetRef<Dialog> dialog, bool /*isLeft*/)
{
    const auto load =
        LoadManager::instance()->LoadResourceAsync<SceneObject>(LoadSettings::FirstRunOrBundle("CharacterDialog", Bundles::ui()));
    co_await load.coroutine();
    // Cleared before the loaded result is looked at, so a failed load cannot leave an earlier
    // dialog window here for the closing command to act on.
    characterDialog = nullptr;
    if (const auto source = load.asset())
    {
        const auto copy = Instantiate(source);
        characterDialog = copy->GetComponentInChildren<CharacterDialog>(true);
    }
    // With no window or no dialog the command ends at once, and the script goes on without waiting
    // for a line.
    if (!characterDialog || !dialog)
        co_return;
    characterDialog->Init(dialog);
    co_await characterDialog->StartCoroutine(characterDialog->Say());
}

Routine LuaController::DisappearDialogs(ActionScript /*action*/, bool /*isLeft*/)
{
    if (!characterDialog)
        co_return;
    co_await StartCoroutine(characterDialog->DisppearCoroutine(dialogClosing));
}

Routine LuaController::MapLetter(AssetRef<LetterInfo> letterInfo)
{
    const auto source =
        LoadManager::instance()->LoadResource<SceneObject>(LoadSettings::FirstRunOrBundle("LetterView", Bundles::ui()));
    if (!source)
        co_return;
    // Without a canvas the letter is created with no parent. The search includes inactive
    // children, so a prefab saved with its letter switched off is still found.
    const auto letter = Instantiate(source, canvas ? canvas->OwnerRef() : nullptr)->GetComponentInChildren<Letter>(true);
    if (!letter)
        co_return;
    if (const auto windows = WindowManager::instance())
        windows->AddLetter(letter);
    letter->Launch(letterInfo);
    // A fast run does not wait for the reader.
    if (IsFastRun())
        letter->Close();
    // The wait holds the scene object itself, whose reference tests false once it is destroyed.
    // That ends the wait alike for a reader's close and for a fast run's.
    const Ref<SceneObject> object = letter->OwnerRef();
    co_await Until([object] { return !object; });
    // Fetched again, because the window manager may have gone while the letter was open.
    if (const auto windows = WindowManager::instance())
        windows->RemoveLetter();
}

}
