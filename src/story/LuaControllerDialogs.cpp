#include "story/LuaController.h"

#include "boot/bundles/Bundles.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/LoadSettings.h"
#include "cutscenes/dialogs/CharacterDialog.h"
#include "cutscenes/letters/Letter.h"
#include "story/script/ActionScript.h"
#include "ui/system/WindowManager.h"

namespace game
{

namespace
{

constexpr float dialogFadeSeconds = 0.5f;

}

Routine LuaController::MapLetter(AssetRef<LetterInfo> letterInfo)
{
    const auto& windows = WindowManager::existing();
    if (!windows)
        co_return;
    auto letter = std::make_shared<Ref<Letter>>();
    co_await windows->Open<Letter>("LetterView", [letterInfo, letter](Letter& opened) {
        *letter = &opened;
        opened.Launch(letterInfo);
    });
    if (*letter && IsFastRun())
        (*letter)->Close();
    co_await While([letter] { return static_cast<bool>(*letter); });
}

Routine LuaController::AppearDialogs(AssetRef<Dialog> dialog, bool /*isLeft*/)
{
    const auto loadManager = LoadManager::instance();
    if (!loadManager)
        co_return;
    auto load = loadManager->LoadResourceAsync<SceneObject>(LoadSettings::FirstRunOrBundle("CharacterDialog", Bundles::ui()));
    co_await load;
    const auto source = load.asset();
    characterDialog = source ? Instantiate(source)->GetComponentInChildren<CharacterDialog>(true) : nullptr;
    if (!characterDialog || !dialog)
        co_return;
    characterDialog->Init(dialog);
    co_await characterDialog->Say();
}

Routine LuaController::DisappearDialogs(ActionScript /*action*/, bool /*isLeft*/)
{
    if (!characterDialog)
        co_return;
    // Run on the runner, so that the fade ends even when the track that asked for it has gone.
    co_await StartCoroutine(characterDialog->DisppearCoroutine(dialogFadeSeconds));
}

}
