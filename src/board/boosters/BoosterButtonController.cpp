/*
 * Shows a booster in a window as chosen, locked, plain or gray, and turns a click into a tooltip,
 * a purchase window or a change of choice. Stock and choice are kept in BoostersManager, while the
 * button keeps its availability, which Init works out from the current level. SetActive writes the
 * choice to the manager, which calls its listeners, this button among them from OnStart to
 * OnDestroy, and they redraw through UpdateStatus. The badge is a separate component that is
 * redrawn along with the button.
 */
#include "board/boosters/BoosterButtonController.h"

#include "board/boosters/AddBoosterButtonController.h"
#include "board/boosters/BoosterIssues.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Description.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "locale/LocaleController.h"
#include "sound/SoundManager.h"
#include "state/PlayingData.h"
#include "ui/hints/Tooltip.h"
#include "ui/system/WindowManager.h"

#include <fmt/format.h>

namespace game
{
void BoosterButtonController::Describe(Description<BoosterButtonController>& d)
{
    d.Field("addBooster", &BoosterButtonController::addBooster);
    d.Field("booster", &BoosterButtonController::booster);
    d.Field("cellChoice", &BoosterButtonController::cellChoice);
    d.Field("cell", &BoosterButtonController::cell);
    d.Field("cellLocked", &BoosterButtonController::cellLocked);
    d.Operation("OnClick", &BoosterButtonController::OnClick);
}

// The manager outlives the window, so the button has to leave its list here.
void BoosterButtonController::OnDestroy()
{
    CustomSceneBehaviour::OnDestroy();
    RemoveAsListener();
}

void BoosterButtonController::AddAsListener()
{
    BoostersManager::instance().AddListener(Ref<BoosterButtonController>(this));
}

void BoosterButtonController::RemoveAsListener()
{
    BoostersManager::instance().RemoveListener(Ref<BoosterButtonController>(this));
}

void BoosterButtonController::Init()
{
    background = GetComponent<Image>();
    if (const auto icon = Owner().Find("BoosterIcon"))
        boosterImage = icon->GetComponent<Image>();
    // Must be known before the badge receives it and before the first UpdateStatus. A redraw does
    // not work it out again, so a new level needs another Init.
    available = GetAvailability();
    if (!addBooster)
        addBooster = GetComponentInChildren<AddBoosterButtonController>();
    if (addBooster)
        addBooster->Init(booster, available);
    UpdateStatus();

    // Unlimited time is checked first, because such a booster may have a stock of 0 and the second
    // check would then take its choice away.
    if (IsBoosterInfinity())
        SetActive(true);
    else if (IsBoosterActive() && !DoesPlayerHaveBooster())
        SetActive(false);
}

BoosterIssueInfo BoosterButtonController::Opening() const
{
    return BoostersManager::instance().boosterIssues().FirstByType(booster);
}

bool BoosterButtonController::GetAvailability() const
{
    return Opening().IsAvaiable(PlayingData::instance().currentLevel());
}

bool BoosterButtonController::IsBoosterInfinity() const
{
    return addBooster && addBooster->IsBoosterInfinity();
}

void BoosterButtonController::UpdateStatus()
{
    if (addBooster)
        addBooster->UpdateStatus();

    // An unavailable booster that has stock, say 2, falls to the last branch: the plain cell with
    // its icon, both gray. Only a count below 0 gives the locked cell.
    if (available && IsBoosterActive())
        SetLook(cellChoice, true, false);
    else if (!available && BoostersManager::instance().GetBooster(booster) < 0)
        SetLook(cellLocked, false, false);
    else
        SetLook(cell, true, !available);
}

void BoosterButtonController::SetLook(const AssetRef<Sprite>& cellSprite, bool showIcon, bool isGray)
{
    if (background)
    {
        background->sprite = cellSprite;
        // The size comes from the sprite, so it is taken after the new one is in place.
        background->SetNativeSize();
    }
    SetEnableBoosterImage(showIcon);
    SetGrayStyle(isGray);
}

void BoosterButtonController::SetEnableBoosterImage(bool enabled)
{
    if (boosterImage)
        boosterImage->SetEnabled(enabled);
}

void BoosterButtonController::SetGrayStyle(bool enabled)
{
    for (const auto& image : {boosterImage, background})
        if (image)
            image->material = GetGrayscaleMaterial(enabled);
}

AssetRef<Material> BoosterButtonController::GetGrayscaleMaterial(bool isGray)
{
    return isGray ? Assets::Find<Material>("resources/Materials/Grayscale") : nullptr;
}

void BoosterButtonController::OnClick()
{
    SoundManager::instance()->PlayUIClick();
    if (!available)
        ShowLockedTooltip();
    else if (!DoesPlayerHaveBooster() && !IsBoosterInfinity())
        LaunchBuyWindow();
    else
        Switch(true);
}

void BoosterButtonController::ShowLockedTooltip() const
{
    // The text is known only at run time, hence fmt::runtime, and the opening level is passed as
    // its argument. Without a text no tooltip appears.
    if (const auto* tooltip = LocaleController::instance().GetTooltip("BoosterLocked"))
        Tooltip::Show(GetComponent<RectTransform>(), fmt::format(fmt::runtime(tooltip->text), Opening().levelAvailableFrom));
}

// From OnClick the check always passes, as there is stock or unlimited time by then. For other
// callers a stock of 0 passes too, but -1 without unlimited time does not.
void BoosterButtonController::Switch(bool checkForCount)
{
    if (!checkForCount || BoostersManager::instance().GetBooster(booster) >= 0 || IsBoosterInfinity())
        SetActive(!IsBoosterActive());
}

void BoosterButtonController::SetActive(bool status)
{
    BoostersManager::instance().SetActive(booster, status);
    // It listens only from its start on.
    UpdateStatus();
}

void BoosterButtonController::LaunchBuyWindow() const
{
    WindowManager::instance()->LaunchBuyBooster(booster);
}
}

template class engine::Registered<game::BoosterButtonController>;
