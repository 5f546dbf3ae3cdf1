#pragma once

#include "board/boosters/Boosters.h"
#include "core/frame/TrackedCoroutine.h"

namespace game
{

struct BonusItem;
struct BoosterIssueInfo;
class BoosterIssues;
class MoveAnimationController;

/// A component that is redrawn when a count or a choice of boosters changes.
class BoosterListener
{
public:
    virtual void AddAsListener() = 0;
    virtual void UpdateAsListener() = 0;
    virtual void RemoveAsListener() = 0;

protected:
    ~BoosterListener() = default;
};

/// The player's stock of boosters, which lives in the save, and those chosen for the next level.
class BoostersManager
{
public:
    /// Where the icons of rewards fly.
    struct BonusTargets
    {
        Vec3 bonusPosition;
        Vec3 livesPosition;
        Vec3 coinsPosition;
        Vec3 crystalsPosition;
    };

    /// The count of a booster that has not opened yet.
    static constexpr int locked = -1;

    static BoostersManager& instance();
    static void Instantiate() { instance(); }

    void LoadFromBundles();
    const BoosterIssues& boosterIssues();

    int GetBooster(Boosters type) const;
    void SetBooster(Boosters type, int value, bool autoSave, bool updateListeners);
    /// Spending never takes a stock below 0, and leaves a locked booster locked.
    void AddBooster(Boosters type, int value, bool autoSave, bool updateListeners);
    int GetMortar() const;
    void SetMortar(int value, bool autoSave) { SetBooster(Boosters::Mortar, value, autoSave, true); }
    void AddMortar(int value, bool autoSave);
    /// Locks them all, for a new game.
    void SetDefultBoosterCounts();

    // The caller takes the coins.
    void BuyBooster(Boosters booster, int value, int cost);
    void BuyBoosterByOffer(Boosters booster, int value, int cost);
    void EarnBooster(Boosters booster, int value);
    /// The name under which purchases are reported.
    static std::string GetCurrentLevel();

    /// Opens what winning this level opens.
    void CheckLevelAndOpenBoosters(int level);
    void OpenNewBooster(const BoosterIssueInfo& booster);

    bool GetActive(Boosters booster) const;
    void SetActive(Boosters booster, bool activate);
    std::vector<Boosters> GetChoosedBoosters() const;
    /// The chosen boosters, which are then no longer chosen.
    std::vector<Boosters> PopActivatedBoostersList();
    void Reset();

    void AddBonusBooster(Boosters booster, int count = 1);
    std::vector<Boosters> PopBonusBoostersList() { return std::exchange(bonusBoosters, {}); }

    void AddListener(const Ref<BoosterListener>& listener);
    void RemoveListener(const Ref<BoosterListener>& listener);
    void UpdateListeners();

    /// Flies a copy of a reward's icon to the counter of its kind.
    static Routine MoveBonus(BonusItem bonus, BonusTargets targets, Ref<SceneObject> imageBonus, Ref<SceneObject> parent,
                             Ref<RectTransform> canvas);
    static TrackedCoroutine LaunchMovingBonus(const Ref<MoveAnimationController>& mover, Vec3 targetPosition,
                                              const Ref<RectTransform>& canvas);
    static Vec3 GetTargetPosition(Boosters type, const BonusTargets& targets);
    static float GetMiddlePointDistance(const Ref<RectTransform>& canvas);
    /// The copy is drawn above the windows, and the original is hidden.
    static Ref<SceneObject> makeBonusCopy(const Ref<SceneObject>& bonus, const Ref<SceneObject>& parent);
    static bool isCoinBonus(Boosters booster) { return booster == Boosters::Coins || booster == Boosters::DoubleCoins; }
    static bool isHeartBonus(Boosters booster) { return booster == Boosters::Hearts || booster == Boosters::InfinityLives; }
    static bool isCrystalsBonus(Boosters booster) { return booster == Boosters::Crystals; }

private:
    void Purchase(Boosters booster, int value, int cost, bool byOffer);

    std::vector<Ref<BoosterListener>> listeners;
    /// In the order in which they were first touched.
    std::vector<std::pair<Boosters, bool>> mainBoosters;
    std::vector<Boosters> bonusBoosters;
    AssetRef<BoosterIssues> issues;
};

}
