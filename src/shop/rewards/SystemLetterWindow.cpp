/*
 * Shows a server letter in a window, pays its rewards when it is closed and then reports it as
 * read. Launch keeps its own copy of the letter, fills the texts and the rewards panel from it,
 * and takes the queue slot and the camera. Closing runs through Close, LaunchCoroutine,
 * CloseCoroutine and DisappearCoroutine, which gives both back and destroys the window. Two static
 * hooks, when set, replace the server as the source of letters and the receiver of
 * acknowledgements.
 */
#include "shop/rewards/SystemLetterWindow.h"

#include "boot/loading/Controllers.h"
#include "engine/describe/Description.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "locale/TextFunctions.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "server/ServerDataManager.h"
#include "server/ServerManager.h"
#include "shop/RewardsPanel.h"
#include "sound/SoundManager.h"
#include "ui/system/CanvasForWindowController.h"
#include "ui/system/WindowManager.h"

#include <numbers>

namespace game
{
namespace
{
constexpr float backdropAlpha = 0.8f;
constexpr float backdropSeconds = 0.2f;
// Both shares multiply the letter's `time`: with a time of 0.4 the swell lasts 0.2 seconds and the
// flight 0.8.
constexpr float swellShare = 0.5f;
constexpr float flightShare = 2.0f;
constexpr float swellScale = 1.1f;
constexpr float swellTurn = 2.5f;
constexpr float flightTurn = -180.0f;
}

void WindowManager::LaunchSystemLetter(const InGameSystemLetter& letter)
{
    // Captured by value, so the callback doesn't depend on how long the caller's letter lives.
    Open<SystemLetter>("SystemLetter", [letter](SystemLetter& window) { window.Launch(letter); });
}

void SystemLetter::Describe(Description<SystemLetter>& d)
{
    d.Inherit<Letter>();
    d.Field("canvasForWindowController", &SystemLetter::canvasForWindowController);
    d.Field("canvas", &SystemLetter::canvas);
    d.Field("rewardsPanel", &SystemLetter::rewardsPanel);
}

// Launch blocks and DisappearCoroutine unblocks; without a ready map or a camera controller,
// neither does anything.
void SystemLetter::BlockCamera() const
{
    if (const auto& map = Controllers::locationMap(); map && map->isReady && Controllers::cameraController)
        Controllers::cameraController->Block();
}

void SystemLetter::UnblockCamera() const
{
    if (const auto& map = Controllers::locationMap(); map && map->isReady && Controllers::cameraController)
        Controllers::cameraController->Unblock();
}

void SystemLetter::AddToQueue()
{
    WindowManager::instance()->AddLetter(this);
}

void SystemLetter::RemoveFromQueue()
{
    // Frees the slot only while it holds this window, so another letter that has taken it stays.
    if (const auto& windows = WindowManager::existing(); windows && windows->letter == this)
        windows->RemoveLetter();
}

void SystemLetter::Launch(const InGameSystemLetter& letterSettings)
{
    if (canvasForWindowController)
        canvasForWindowController->Init();
    AddToQueue();
    BlockCamera();
    LocaleController::instance().InitAllLabels(OwnerRef());
    // The parent's Image, where there is one, replaces the described `canvas` as the veil; with no
    // `canvas` set, nothing fades.
    if (canvas && Owner().Parent())
        if (const auto image = Owner().Parent()->GetComponent<Image>())
            canvas = image;

    // Reading and acknowledging change this copy, not the caller's letter.
    systemEventSettings = letterSettings;
    if (!systemEventSettings->letterData)
        systemEventSettings->DeserializeData();
    // A letter that can't be read keeps the layout's texts, and closing it neither pays nor
    // acknowledges anything.
    if (const auto& data = systemEventSettings->letterData)
    {
        const Locale locale = LocaleController::instance().locale;
        if (label)
            label->text = Functions::Replace(data->GetLabel(locale));
        if (text)
            text->text = Functions::Replace(data->GetDescription(locale));
        if (sign)
            sign->text = Functions::Replace(data->GetSign(locale));
        rewardBonusItems = data->bonuses;
        if (rewardsPanel)
            rewardsPanel->LoadRewards(rewardBonusItems);
    }
    coins = 0;
    HideInterface();
    if (canvas)
        StartCoroutine(FadeBackdrop(0.0f, backdropAlpha));
    Letter::Launch();
}

Routine SystemLetter::FadeBackdrop(float from, float to)
{
    // Linear in time: 0.1 seconds into a fade from 0 to 0.8, the alpha is 0.4. `canvas` is tested
    // again after every wait.
    for (float elapsed = 0.0f; canvas && elapsed < backdropSeconds; elapsed += Time::Delta())
    {
        canvas->color = Color(0.0f, 0.0f, 0.0f, std::lerp(from, to, elapsed / backdropSeconds));
        co_await NextFrame();
    }
    // The loop stops short of the end, so the exact final alpha is set here.
    if (canvas)
        canvas->color = Color(0.0f, 0.0f, 0.0f, to);
}

void SystemLetter::Close()
{
    if (std::exchange(isClose, true))
        return;
    StartCoroutine(LaunchCoroutine());
}

Routine SystemLetter::LaunchCoroutine()
{
    // Paid as the rewards land, and only then acknowledged: a game stopped before that shows the letter again.
    if (systemEventSettings && systemEventSettings->letterData && rewardsPanel)
    {
        co_await rewardsPanel->ReceiveRewards();
        co_await SendReceived();
    }
    // Started, not awaited: `isActive` turns true without waiting for the window to fly off.
    StartCoroutine(CloseCoroutine());
    isActive = true;
}

Routine SystemLetter::SendReceived()
{
    // The caller has checked that the letter is there. The device is marked even when no message
    // comes back, as for a letter without an id.
    if (const auto message = systemEventSettings->SendReceived())
        co_await Acknowledge(*message);
}

std::vector<InGameSystemLetter> SystemLetter::ServerLetters()
{
    if (serverLetters)
        return serverLetters();
    const auto& info = ServerDataManager::instance().GetData().playerInfo;
    return info ? info->letters : std::vector<InGameSystemLetter>();
}

// Takes the message by value, so the coroutine owns it across its waits.
Routine SystemLetter::Acknowledge(ServerMessage message)
{
    if (sendToServer)
    {
        sendToServer(message);
        co_return;
    }
    Message sent;
    sent.opCode = static_cast<OpCode>(message.opCode);
    sent.payload.assign(message.payload.begin(), message.payload.end());
    co_await ServerManager::instance().SendRequest(std::move(sent));
}

Routine SystemLetter::CloseCoroutine()
{
    // The veil fades while the window flies, not before it.
    if (canvas)
        StartCoroutine(FadeBackdrop(backdropAlpha, 0.0f));
    co_await DisappearCoroutine(true);
}

Routine SystemLetter::DisappearCoroutine(bool isDestroy)
{
    if (mainWindow)
    {
        const auto& rect = mainWindow;
        // Off to the left: on a 1920 by 1080 screen with a minWidth of 600, this is (-2520, 540).
        const Vec2 away(-minWidth - static_cast<float>(engine::Screen::width()),
                        static_cast<float>(engine::Screen::height()) / 2.0f);
        struct Phase
        {
            float seconds, fromScale, toScale;
            Vec2 fromPosition, toPosition;
            float fromTurn, toTurn;
        };
        // The flight starts from the scale and turn where the swell ends, so the window doesn't
        // jump between them.
        const Phase phases[] = {{time * swellShare, 1.0f, swellScale, Vec2(0.0f), Vec2(0.0f), 0.0f, swellTurn},
                                {time * flightShare, swellScale, 0.0f, Vec2(0.0f), away, swellTurn, flightTurn}};
        for (int index = 0; index < 2; ++index)
        {
            const Phase& phase = phases[index];
            for (float t = 0.0f; t < phase.seconds; t += Time::Delta())
            {
                // The sine starts fast and settles: halfway through the swell it gives 0.71, a
                // scale of about 1.07, while the turn runs evenly and stands at 1.25.
                const float a = Clamp01(std::sin(t / phase.seconds * std::numbers::pi_v<float> / 2.0f));
                rect->Owner().SetLocalScale(Vec3(std::lerp(phase.fromScale, phase.toScale, a)));
                rect->SetAnchoredPosition(phase.fromPosition + (phase.toPosition - phase.fromPosition) * a);
                rect->Owner().SetLocalEuler(Vec3(0.0f, 0.0f, std::lerp(phase.fromTurn, phase.toTurn, t / phase.seconds)));
                if (index == 1 && group)
                    group->alpha = 1.0f - a;
                co_await NextFrame();
            }
        }
    }
    if (group)
        group->alpha = 0.0f;
    // Slot and camera are given back even when the window isn't to be destroyed.
    RemoveFromQueue();
    UnblockCamera();
    if (!isDestroy)
        co_return;
    UnhideInterface();
    // The parent goes too, where there is one, as it can carry the veil. This comes last because
    // the coroutine belongs to the window it destroys.
    engine::Destroy(Owner().Parent() ? Owner().Parent() : OwnerRef());
}

}

template class engine::Registered<game::SystemLetter>;
