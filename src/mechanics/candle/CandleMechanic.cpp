/*
 * Tells the level how candles take part in it: which tile names lead to which prefabs, which tiles
 * count for the goal, and which candles a dragonfly may head for. Target gems are looked up on the
 * running level, while the check whether candles still matter reads the list kept by the candles'
 * add-on.
 */
#include "board/gems/GemController.h"
#include "board/gems/NameBase.h"
#include "boot/bundles/Bundles.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/base/MechanicsInfo.h"
#include "mechanics/candle/CandleOnLevelController.h"

namespace game
{
/// Candles are tiles of the mechanics layer. Those that burn are worth a dragonfly's flight, goal or not.
class CandleMechanic final : public TileBaseMechanic
{
public:
    static constexpr const char* candleBurningObjectName = "candle_burning";
    static constexpr const char* candleExtinctObjectName = "candle_extinct";

    std::string MechanicBundle() const override { return Bundles::Match3::Mechanics::candle(); }
    /// Asked fourth about a name that several mechanics might claim.
    static constexpr int askingTurn = 4;
    std::string MechanicNamebase() const override { return NameBase::Candle; }
    bool CounterDependsOnLives() const override { return false; }
    bool DragonflyFakeTarget() const override { return true; }

    std::optional<Gems> TryFindTargetGems(const std::string& targetName) const override
    {
        const auto& level = SceneController::instance();
        // An empty optional means that the name is not the candles' or that no level runs. An
        // empty list, in contrast, means that candles were asked for but none burns.
        if (targetName != MechanicNamebase() || !level)
            return std::nullopt;
        Gems burning = level->GetListGemsWithNamebaseName(targetName);
        // Of candles with 3, 1 and 2 lives, the first and the last remain as targets.
        std::erase_if(burning, [](const Ref<GemController>& candle) { return !candle || candle->lives <= 1; });
        return burning;
    }

    AssetPathPrefab GetPrefabPath(KindObject kind, const std::string& objectName) const override
    {
        if (kind != KindObject::Mechanics)
            return {};
        if (objectName == candleBurningObjectName)
            return {MechanicBundle(), candleBurningObjectName};
        // The plain candle name leads to the extinct prefab, so a burning candle has to be named
        // explicitly.
        if (objectName == candleExtinctObjectName || objectName == MechanicNamebase())
            return {MechanicBundle(), candleExtinctObjectName};
        return {};
    }

    bool IsFakeTargetActual() const override
    {
        const auto addOns = SceneController::AddOns();
        const auto candles = addOns ? addOns->Get<CandleOnLevelController>() : nullptr;
        // The count includes extinct candles, so this stays true after the last flame is out,
        // until the sweep has taken the candles off the list.
        return candles && candles->candlesCount() > 0;
    }

protected:
    /// Every candle is crushed in the end, the extinct ones too, so each counts for the goal.
    bool IsGoalTile(const std::string& tileName) const override
    {
        return tileName == MechanicNamebase() || tileName == candleBurningObjectName || tileName == candleExtinctObjectName;
    }
};

template class RegisteredMechanic<CandleMechanic>;
}
