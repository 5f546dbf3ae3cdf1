#pragma once

#include "board/boosters/Boosters.h"
#include "ui/system/WindowController.h"

namespace game
{
/// Presents a booster with its explanation. A level under it is paused.
class WindowGetBooster : public WindowController
{
public:
    static void Describe(Description<WindowGetBooster>& d);
    void OnWake() override;
    void OnDestroy() override;
    using WindowController::Launch;
    void Launch(Boosters shown);

    Boosters booster = Boosters::Booster1;

protected:
    virtual void SelectBooster();
    void SetHead() override {}
    void SetTasks() override {}
    Routine AppearWindow() override;
    Routine DisappearWindow() override;
    Routine MainCoroutine() override;
    void SetText(std::string_view path, const std::string& text) const;

private:
    void PauseLevel(bool pause);

    bool isLevelPaused = false;
};

/// Sells three of a booster for coins.
class WindowBuyBooster : public WindowGetBooster
{
public:
    static constexpr int packSize = 3;

    static void Describe(Description<WindowBuyBooster>& d);

protected:
    void SelectBooster() override;
    Routine MainCoroutine() override;
    /// Takes the price, or else sends the player to the bank.
    bool TryPay();

    int cost = 0;

private:
    Ref<Text> costText;
};

/// After a lost level: offers a booster for the retry, to use if the player has one and else to buy. The retry window follows.
class WindowUseBooster final : public WindowBuyBooster
{
public:
    static void Describe(Description<WindowUseBooster>& d);
    /// Chooses what to offer, and opens.
    void Offer();

protected:
    Routine MainCoroutine() override;
    Routine CloseCoroutineByUser() override;

private:
    Boosters GenerateBooster();
    void BuyClick();
    void ChooseAndClose();

    /// The player owns none of the three.
    bool isBuy = false;
    Ref<Button> buyButton;
};
}
