#pragma once

#include "core/Game.h"
#include "state/GameState.h"

namespace game
{

/// The vault's thresholds and the level from which it saves up coins.
struct SafeEventConfig final : SettingsAsset
{
    static void Describe(Description<SafeEventConfig>& d);

    int midCapital = 2500;
    int maxCapital = 5000;
    int requiredLevel = 28;
};

/// The vault: a reserve of coins that won levels fill and a purchase empties into the wallet.
/// Its capital lives in the save; -1 until the vault has been activated.
class SafeEventController
{
public:
    static constexpr int notActive = -1;
    static constexpr int minCapital = 0;
    /// Won levels pour this many times their coins into the vault.
    static constexpr int coinsFactor = 4;
    static constexpr const char* openWindowEvent = "OpenVaultWindow";
    static constexpr const char* openWindowFirstEvent = "OpenVaultWindowFirst";
    /// The store's product that opens the vault.
    static constexpr const char* productId = "Lumenfold_GoldReserve";

    static SafeEventController& instance();

    static int GetCapitalFromMemory() { return GameState::GetIntGlobalVariable(capitalVariable, notActive); }
    /// Whether the store sells the vault open. Without it the vault could never be had: it stays inactive and out of
    /// sight, and takes no coins.
    static bool CanBeOpened();
    /// Whether a won level pours coins in: from the level after the required one on, while the vault can be opened.
    static bool IsNeedToCollect();
    /// Activates the vault once the current level is above the required one, if it can be opened.
    static void CheckAndActivate(bool saveNow);
    static void StartNewGame() { GameState::SetIntGlobalVariable(capitalVariable, notActive); }
    static void SetCapital(int capital, bool forceSet, bool saveNow);

    int capital() const { return GetCapitalFromMemory(); }
    bool IsActive() const { return capital() != notActive; }
    int midCapital() const;
    int maxCapital() const;
    int requiredLevel() const;

    bool IsFull() const { return IsFull(capital()); }
    bool IsCanBeDevastated() const { return IsCanBeDevastated(capital()); }
    bool IsFull(int value) const { return value >= maxCapital(); }
    bool IsCanBeDevastated(int value) const { return value >= midCapital(); }
    /// Fill in percent (0-100).
    float progress() const { return GetFakeProgress(capital()); }
    float GetFakeProgress(int value) const;
    /// The days the vault has left to save up in; none, for the vault of this game keeps its coins with no end.
    std::optional<int> DaysLeft() const { return std::nullopt; }
    /// How many of the three marks (empty, middle, full) the capital has passed.
    int ReachedCheckpoints(int value) const;
    /// The fill the bar shows: the part below the middle mark takes the first half of the bar, the rest the second.
    float GetOffsetProgress(float fill) const;

    /// Sets capital and the capital last shown to 0 and queues the first vault window. Nothing when already active.
    void Activate(bool saveNow);
    /// Adds coins, clamped to the maximum, and queues the vault window when a further mark is passed.
    /// Nothing while the vault is inactive or full.
    void AddCapital(int amount);
    /// Pays a bought vault: credits its capital to the coin wallet, empties it and writes the save before returning.
    /// The store confirms the purchase only after this, so a purchase interrupted before it comes back at the next
    /// start and one delivered again pays nothing more. Returns the coins paid.
    int DeliverPurchase();

    /// The capital the vault views showed last; the window fills from it.
    int lastCapital = 0;

private:
    static constexpr const char* capitalVariable = "VaultCoins";
};

}
