#pragma once

#include "board/boosters/BoostersManager.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace engine
{
class Image;
class Material;
}

namespace game
{
class AddBoosterButtonController;

/// A booster in a window. A click chooses it for the next level, offers to buy it, or tells at which level it opens.
class BoosterButtonController : public CustomSceneBehaviour, public BoosterListener
{
public:
    static void Describe(Description<BoosterButtonController>& d);
    void OnWake() override { Init(); }
    void OnStart() override { AddAsListener(); }
    void OnDestroy() override;

    void AddAsListener() override;
    void UpdateAsListener() override { UpdateStatus(); }
    void RemoveAsListener() override;

    /// Also corrects the choice: an unlimited booster is chosen, one that has run out is not.
    virtual void Init();
    /// Whether the player has reached the level at which it opens.
    virtual bool GetAvailability() const;
    /// Redraws the button and its badge.
    virtual void UpdateStatus();
    virtual void OnClick();

    /// Chooses it or takes the choice back. With `checkForCount` a locked booster stays as it is.
    void Switch(bool checkForCount);
    void SetActive(bool status);
    void LaunchBuyWindow() const;

    bool IsBoosterInfinity() const;
    bool IsBoosterActive() const { return BoostersManager::instance().GetActive(booster); }
    bool DoesPlayerHaveBooster() const { return BoostersManager::instance().GetBooster(booster) > 0; }

    Boosters booster = Boosters::Booster1;
    Ref<AddBoosterButtonController> addBooster;
    bool available = false;

protected:
    BoosterIssueInfo Opening() const;
    void ShowLockedTooltip() const;

    void SetLook(const AssetRef<Sprite>& cellSprite, bool showIcon, bool isGray);
    virtual void SetEnableBoosterImage(bool enabled);
    virtual void SetGrayStyle(bool enabled);
    /// None, the usual one, unless `isGray`.
    static AssetRef<Material> GetGrayscaleMaterial(bool isGray);

    AssetRef<Sprite> cellChoice;
    AssetRef<Sprite> cell;
    AssetRef<Sprite> cellLocked;
    Ref<Image> background;

private:
    Ref<Image> boosterImage;
};
}
