/*
 * Runs one letter window from arrival to departure. Launch with a LetterInfo fills the texts, the
 * seal and the coin count, then the plain Launch starts the fly-in. A press or the Escape key
 * leads through Close and CloseCoroutine to DisappearCoroutine, which collects and pays the coins,
 * throws the sheet off the left side and destroys the object. Hide takes the same way out but
 * keeps the object. The fields coins and disappearInterface carry what the arrival set up over to
 * the departure.
 */
#include "cutscenes/letters/Letter.h"

#include "boot/loading/Controllers.h"
#include "core/log/Logger.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "level/ending/CoinsFinishController.h"
#include "locale/LocaleController.h"
#include "locale/TextFunctions.h"
#include "map/LocationMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "sound/SoundManager.h"
#include "state/PlayingData.h"
#include "story/chapters/Chapter.h"
#include "ui/system/WindowManager.h"

#include <algorithm>
#include <cmath>

namespace game
{
namespace
{

constexpr float counterFade = 0.2f;
constexpr float coinFlight = 1.0f;
constexpr int coinsThatFly = 5;
constexpr float afterCoins = 0.25f;
// The sheet first leans this much about z, then swings on to endTurn as it leaves.
constexpr float startTurn = 2.5f;
constexpr float endTurn = -180.0f;

// A quarter of a sine wave: quick at first, slowing to rest. Half the time gives sin(pi/4), about
// 0.71 of the way. The clamp holds the result at 1 once t passes d. Both loops that call it run
// while t < d, so d is above zero here.
float EaseOut(float t, float d)
{
    return std::sin(std::clamp(t / d, 0.0f, 1.0f) * pi / 2);
}

/// Where the sheet waits beside the screen: off its right edge (1) or its left (-1).
Vec2 Beside(float side, float minWidth)
{
    // With a minWidth of 100 on a screen 1920 wide, side 1 gives x = 2020 and side -1 gives x =
    // -2020. The height is half the screen's, so the sheet also moves vertically on its way to or
    // from the zero position.
    return Vec2(side * (minWidth + static_cast<float>(Screen::width())), static_cast<float>(Screen::height() / 2));
}

}

void LetterInfo::Describe(Description<LetterInfo>& d)
{
    d.Field("letterChapter", &LetterInfo::letterChapter);
    d.Field("letterTag", &LetterInfo::letterTag);
    d.Field("coins", &LetterInfo::coins);
    d.Field("seal", &LetterInfo::seal);
}

// The fields group, coinTable and coins are left out because OnWake and Launch fill them at run
// time.
void Letter::Describe(Description<Letter>& d)
{
    d.Field("text", &Letter::text);
    d.Field("label", &Letter::label);
    d.Field("sign", &Letter::sign);
    d.Field("seal", &Letter::seal);
    d.Field("coinsController", &Letter::coinsController);
    d.Field("mainWindow", &Letter::mainWindow);
    d.Field("bottomGroup", &Letter::bottomGroup);
    d.Field("mainButton", &Letter::mainButton);
    d.Field("time", &Letter::time);
    d.Field("minWidth", &Letter::minWidth);
    d.Operation("Close", &Letter::Close);
}

// The counters' table is found by its object name; without such an object coinTable stays null and
// goes to StartCollect that way.
void Letter::OnWake()
{
    LocaleController::instance().InitAllLabels(OwnerRef());
    group = GetComponent<CanvasGroup>();
    if (const auto table = FindObject("CoinTable"))
        coinTable = table->GetComponent<LocationMapInterfaceController>();
}

void Letter::OnUpdate()
{
    // A press anywhere, or the Escape key, closes the letter, the fly-in too.
    if (Input::GetMouseButtonDown() || Input::GetKeyUp(KeyCode::Escape))
        Close();
}

// The parent's name goes first, the object's own serves when there is no parent. "Old
// Letter(Clone)" becomes "OldLetter".
std::string Letter::prefabName() const
{
    const auto parentObject = Owner().Parent();
    std::string name = parentObject ? parentObject->Name() : Owner().Name();
    // "(Clone)" is seven characters long, hence the 7 below.
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos)
        name.erase(clone, 7);
    std::erase(name, ' ');
    return name;
}

// Each check guards the reads after it, and each failure destroys the window, so that no empty
// sheet is left on the screen.
void Letter::Launch(AssetRef<LetterInfo> letterInfo)
{
    const auto fail = [this](const std::string& message) {
        Logger::LogError(message);
        engine::Destroy(OwnerRef());
    };
    if (!letterInfo)
        return fail("letterInfo is null");
    if (letterInfo->letterTag.empty())
        return fail("letterInfo has null or empty letterTag");
    if (!letterInfo->letterChapter)
        return fail("letterChapter is null in letter " + letterInfo->name + " with tag " + letterInfo->letterTag);
    // The tag is looked up among the letters of the chapter's number, so letterChapter must be
    // known to be set by now.
    const auto* texts = LocaleController::instance().GetLetterLocale(letterInfo->letterTag, letterInfo->letterChapter->number);
    if (!texts)
        return engine::Destroy(OwnerRef());
    if (label)
        label->text = Functions::Replace(texts->label);
    if (text)
        text->text = Functions::Replace(texts->text);
    // The signature stands as written.
    if (sign)
        sign->SetPlainText(texts->sign);
    // A letter without a seal of its own leaves the sprite that the image already has.
    if (seal && letterInfo->seal)
        seal->sprite = letterInfo->seal;
    // Must be set before Launch, whose fly-in decides by it whether to show the counters and the
    // sum.
    coins = letterInfo->coins;
    Launch();
}

void Letter::Launch()
{
    // Lets a window that was closed before be closed again after a new launch.
    isClose = false;
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayWindowOpenClose();
    currentAnimation = StartCoroutine(AppearCoroutine());
}

// Moves the sheet through five poses in four legs. With time at 0.2 they last 0.4, 0.1, 0.1 and
// 0.05 seconds. The coins are shown once the sheet rests.
Routine Letter::AppearCoroutine()
{
    if (!mainWindow)
        co_return;
    struct Key
    {
        float scale;
        Vec2 position;
    };
    // It grows from nothing at the right edge to 1.1, then settles through 0.99 and 1.005 to 1, a
    // small bounce in place.
    const Key keys[] = {{0, Beside(1, minWidth)}, {1.1f, Vec2(0.0f)}, {0.99f, Vec2(0.0f)}, {1.005f, Vec2(0.0f)}, {1, Vec2(0.0f)}};
    const float durations[] = {time * 2, time * 0.5f, time * 0.5f, time * 0.25f};
    if (bottomGroup)
        bottomGroup->alpha = 0;
    for (int k = 0; k < 4; ++k)
    {
        const float d = durations[k];
        for (float t = 0; t < d; t += Time::Delta())
        {
            const float e = EaseOut(t, d);
            mainWindow->Owner().SetLocalScale(Vec3(std::lerp(keys[k].scale, keys[k + 1].scale, e)));
            mainWindow->SetAnchoredPosition(keys[k].position + (keys[k + 1].position - keys[k].position) * e);
            // The whole window fades from half to full during the flight; the bottom group follows
            // in the second leg.
            if (k == 0 && group)
                group->alpha = std::lerp(0.5f, 1.0f, e);
            if (k == 1 && bottomGroup)
                bottomGroup->alpha = e;
            co_await NextFrame();
        }
        // The loop stops before e reaches 1, so the end values are set outright here and after the
        // last leg.
        if (k == 0 && group)
            group->alpha = 1;
        if (k == 1 && bottomGroup)
            bottomGroup->alpha = 1;
    }
    mainWindow->Owner().SetLocalScale(Vec3(1.0f));
    mainWindow->SetAnchoredPosition(Vec2(0.0f));
    if (group)
        group->alpha = 1;
    if (coins < 1)
        co_return;
    const auto& top = Controllers::topUiButtonsController;
    // The counters are brought up only if they are hidden now, and the flag tells
    // DisappearCoroutine to put them away again.
    if (top && top->coinTable && !top->coinTable->visible && Controllers::locationMap())
    {
        disappearInterface = true;
        Controllers::locationMap()->AppearTableInterface();
    }
    if (coinsController)
        co_await coinsController->Appear(time, nullptr, std::to_string(coins));
}

// OnUpdate may ask again while the letter is leaving; isClose lets just the first call start the
// coroutine.
void Letter::Close()
{
    if (!isClose)
        StartCoroutine(CloseCoroutine());
    isClose = true;
}

void Letter::Hide()
{
    currentAnimation = StartCoroutine(DisappearCoroutine(false));
}

Routine Letter::CloseCoroutine()
{
    // The inner routine's handle is kept, so ActiveCoroutines reports the departure itself.
    currentAnimation = StartCoroutine(DisappearCoroutine(true));
    co_await currentAnimation;
}

Routine Letter::FlyCoins(bool /*isDestroy*/)
{
    PlayingData::instance().EarnCoins(coins, true);
    co_await NextFrame();
}

// The order matters to the eye: coins fly to the counters, the sum is paid, the counters go if the
// letter raised them, and then the sheet leaves.
Routine Letter::DisappearCoroutine(bool isDestroy)
{
    if (coins > 0 && coinsController)
    {
        co_await coinsController->StartCollect(coinFlight, coinTable, coinsThatFly, false);
        co_await coinsController->Disappear(time);
        co_await Seconds(afterCoins);
    }
    PlayingData::instance().EarnCoins(coins, true);
    if (disappearInterface && Controllers::locationMap())
        Controllers::locationMap()->DisappearTableInterface();
    if (mainWindow)
    {
        // Two legs: a short swell to 1.1 with a slight lean, then a shrinking flight off the left
        // edge. With time at 0.2 they take 0.1 and 0.4 seconds.
        const float scales[] = {1, 1.1f, 0};
        const Vec2 positions[] = {Vec2(0.0f), Vec2(0.0f), Beside(-1, minWidth)};
        const float turns[] = {0, startTurn, endTurn};
        const float durations[] = {time * 0.5f, time * 2};
        for (int k = 0; k < 2; ++k)
        {
            const float d = durations[k];
            for (float t = 0; t < d; t += Time::Delta())
            {
                const float e = EaseOut(t, d);
                mainWindow->Owner().SetLocalScale(Vec3(std::lerp(scales[k], scales[k + 1], e)));
                mainWindow->SetAnchoredPosition(positions[k] + (positions[k + 1] - positions[k]) * e);
                // The turn runs evenly while scale and position are eased. Halfway through the
                // second leg it is 2.5 - 182.5 / 2 = -88.75.
                mainWindow->Owner().SetLocalEuler(Vec3(0, 0, std::lerp(turns[k], turns[k + 1], std::min(t / d, 1.0f))));
                if (k == 1 && group)
                    group->alpha = 1 - e;
                co_await NextFrame();
            }
        }
    }
    if (group)
        group->alpha = 0;
    // Destruction comes last, since the routine uses the object's fields up to here.
    if (isDestroy)
        engine::Destroy(OwnerRef());
}

void Letter::HideInterface()
{
    const auto& map = Controllers::locationMap();
    if (!map || !map->isReady)
        return;
    tableInterfaceCoroutine = map->SetAppearance(false, false, false, false, false, counterFade);
    buttonInterfaceCoroutine = map->StartCoroutine(map->DisappearButtonInterface(true, true));
}

// Leaves the interface hidden while the window manager reports another window, opened or put
// aside.
void Letter::UnhideInterface()
{
    const auto& map = Controllers::locationMap();
    const auto windows = WindowManager::instance();
    if (!map || !map->isReady || (windows && (windows->IsOpened(true) || windows->isThereHided())))
        return;
    tableInterfaceCoroutine = map->AppearTableInterface();
    buttonInterfaceCoroutine = map->StartCoroutine(map->AppearButtonInterface(true, true));
}

}

template class engine::Registered<game::LetterInfo>;
template class engine::Registered<game::Letter>;
