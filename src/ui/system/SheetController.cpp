/*
 * Opens and closes a panel whose backdrop alone fades, after its interaction behaviour has dealt
 * with the other entities. Launch prepares and lists the sheet, then LaunchCoroutine reveals it;
 * close requests and Hide both end in Destroying. currentCanvasCoroutine joins the two sides,
 * since closing waits for a running fade-in before it starts its own fade.
 */
#include "ui/system/SheetController.h"

#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "locale/LocaleController.h"

namespace game
{

void SheetController::Describe(Description<SheetController>& d)
{
    d.Inherit<WindowBase>();
    d.Field("typeBehavior", &SheetController::typeBehavior);
    d.Field("appearCanvas", &SheetController::appearCanvas);
    d.Field("blockCamera", &SheetController::blockCamera);
    d.Field("targetAlphaColor", &SheetController::targetAlphaColor);
}

void SheetController::Init()
{
    InitCanvas();
    isInitialize = true;
    LocaleController::instance().InitAllLabels(OwnerRef());
}

void SheetController::Launch()
{
    Init();
    AddBehavior();
    WindowManager::instance()->RemoveFromHidedEntities(this);
    interaction->OnOpen();
    AddToList(true);
    HideInterface();
    StartCoroutine(LaunchCoroutine());
}

Routine SheetController::LaunchCoroutine()
{
    if (blockCamera)
        BlockCamera();
    // Keeps the whole sheet invisible during the wait below; afterwards the fade works on the
    // backdrop image instead.
    backdropGroup()->alpha = 0.0f;
    co_await interaction->OnOpenWaiting();
    backdropGroup()->alpha = 1.0f;
    if (appearCanvas)
        co_await (currentCanvasCoroutine = StartCoroutine(AppearCanvas()));
}

void SheetController::CloseBySystem()
{
    RequestClose();
}

void SheetController::CloseByUser()
{
    RequestClose();
}

void SheetController::RequestClose()
{
    if (isInitialize && !isClosing)
        StartCoroutine(Destroying());
}

void SheetController::Hide()
{
    if (isInitialize && !isClosing)
        StartCoroutine(HideCoroutine());
}

Routine SheetController::HideCoroutine()
{
    LowerCanvas();
    WindowManager::instance()->AddToHidedEntities(this);
    co_await Destroying();
}

Routine SheetController::Destroying()
{
    // The first call does the work; a later one returns at once, without waiting for the first to
    // finish.
    if (std::exchange(isClosing, true))
        co_return;
    co_await WaitForInterface();
    co_await While([this] { return currentCanvasCoroutine.IsRunning(); });
    if (appearCanvas)
        co_await (currentCanvasCoroutine = StartCoroutine(DisappearCanvas()));
    co_await WaitForInterface();

    if (blockCamera)
        UnblockCamera();
    // This also tells OnDestroy that the sheet is unlisted. The HUD isn't restored here: OnDestroy
    // does that if nothing else is open.
    RemoveFromList(true);
    // Takes back the entry that HideCoroutine made.
    WindowManager::instance()->RemoveFromHidedEntities(this);
    if (interaction)
        interaction->OnClose();
    Destroy(canvas->OwnerRef());
}

}

template class engine::Registered<game::SheetController>;
