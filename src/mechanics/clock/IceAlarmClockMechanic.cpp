/*
 * Connects the ice alarm clocks to the level loader, the goals and the generation of gems. Placed
 * clocks pass through two steps: LoadXmlNode turns the layer's objects into records, and
 * LoadFromTileMap later builds a clock from each record whose template can be found. Generated
 * clocks go by the templates, name draws and chance limits given here. The mechanic keeps no state
 * of its own: live clocks and their counts come from the level's IceAlarmClockOnLevelController,
 * looked up afresh through Clocks().
 */
#include "mechanics/clock/IceAlarmClockMechanic.h"

#include "board/field/BoardController.h"
#include "board/files/BoardTileMap.h"
#include "board/files/PathController.h"
#include "board/files/TileSets.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/util/StringFunctions.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/base/MechanicsInfo.h"
#include "mechanics/clock/IceAlarmClockController.h"
#include "mechanics/clock/IceAlarmClockOnLevelController.h"
#include "mechanics/clock/IceAlarmClockTileMap.h"

#include <pugixml.hpp>

namespace game
{
IceAlarmClockTileMap::IceAlarmClockTileMap(const pugi::xml_node& element, std::string tileName)
    : ObjectTileMap(element), nameSprite(std::move(tileName))
{
    // If the element carries several "timer" properties, the last one wins. The text is kept as it
    // is and parsed only in StartingTimer().
    for (const LevelProperty& property : LevelProperty::AllOf(element))
        if (property.name == "timer")
            timer = property.value;
}

int IceAlarmClockTileMap::StartingTimer() const
{
    // A timer that is absent or does not parse as an integer falls back to the default instead of
    // failing the load.
    return StringFunctions::ParseNumber<int>(timer).value_or(defaultTimer);
}

namespace
{
using namespace IceAlarmClockKeys;

// The names that GetPrefabPath accepts. The freeze effect is left out, so it gets no path there,
// although AddToGenerationDictionary does register it.
constexpr std::array<const char*, 7> templates{Blue, Green, Pink, White, Yellow, Red, RandomColour};

Ref<IceAlarmClockOnLevelController> Clocks()
{
    // The result is null when there are no add-ons, so callers test it before use.
    const auto addOns = SceneController::AddOns();
    return addOns ? addOns->Get<IceAlarmClockOnLevelController>() : nullptr;
}
}

class IceAlarmClockMechanic final : public BaseMechanic
{
public:
    std::string MechanicBundle() const override { return Bundles::Match3::Mechanics::ice_alarm_clock(); }
    /// Asked seventh about a name that several mechanics might claim.
    static constexpr int askingTurn = 7;
    std::string MechanicNamebase() const override { return AnyClock; }
    bool NotStrictNamebaseComparison() const override { return true; }

    /// "IceAlarmClock" itself is the colourless clock: a goal of that name counts every clock. The level file's tile of
    /// that name gets its colour where it is loaded.
    AssetPathPrefab GetPrefabPath(KindObject kind, const std::string& objectName) const override
    {
        // This is only a substring test, so "IceAlarmClock_fx" passes it too; the search in the
        // template list below then turns that name away with an empty path.
        if (kind != KindObject::Mechanics || objectName.find(AnyClock) == std::string::npos)
            return {};
        const std::string name = objectName == AnyClock ? RandomColour : objectName;
        if (std::ranges::find(templates, name) == templates.end())
            return {};
        return {MechanicBundle(), name};
    }

    // The two kinds of empty answer differ: nullopt means that the name is not this mechanic's,
    // while an empty list means that it is, but no clock stands on the current board.
    std::optional<Gems> TryFindTargetGems(const std::string& targetName) const override
    {
        if (!IsTargetNameBelongsToMechanic(targetName))
            return std::nullopt;
        Gems gems;
        const auto clocks = Clocks();
        const auto scene = SceneController::instance();
        // The conditional yields a copy of the list, which lives as long as the loop. The clocks
        // of every board are in it, hence the comparison with the scene's current board.
        for (const auto& clock : clocks ? clocks->clocks() : std::vector<Ref<IceAlarmClockGemComponent>>{})
            if (const auto& gem = clock ? clock->gemController() : nullptr; gem && scene && gem->board == scene->currentBoard())
                gems.push_back(gem);
        return gems;
    }

    void LoadXmlNode(const pugi::xml_node& layer, BoardTileMap& map) const override
    {
        auto& records = map.Records<IceAlarmClockTileMap>();
        for (const auto& object : BoardTileMap::ObjectsOf(layer, BoardTileMap::Layers::ice_alarm_clocks))
            records.emplace_back(object, map.GetTileName(TileSets::mechanics, object));
    }

    int CountForTarget(const BoardTileMap& map) const override
    {
        // Counts records of any colour, so it needs only the loaded map and no clocks on the
        // board.
        return static_cast<int>(map.Records<IceAlarmClockTileMap>().size());
    }

    void LoadFromTileMap(const Ref<BoardController>& board, const BoardTileMap& map) const override
    {
        for (const IceAlarmClockTileMap& record : map.Records<IceAlarmClockTileMap>())
        {
            // A plain "IceAlarmClock" draws its colour here, before the template is chosen.
            // "IceAlarmClock_random" is kept and loads the random template instead.
            const std::string name = record.nameSprite == AnyClock ? table.GetRandomKeyColorConsiderChances() : record.nameSprite;
            const AssetPathPrefab path = GetPrefabPath(KindObject::Mechanics, name);
            const auto source = path.IsNullOrEmpty()
                                    ? nullptr
                                    : AssetBundlesManager::instance()->LoadResource<SceneObject>(path.bundle, path.name);
            // A record with an unknown name or a template that does not load is skipped, and the
            // remaining clocks are still placed.
            if (!source)
                continue;
            const auto clock = Instantiate(source, board->gemsContainer());
            clock->SetLocalPosition(board->GetCellPosition(record.coordinates.x, record.coordinates.y));
            // The record holds the starting timer, so it has to reach the component before the
            // clock is initialised.
            if (const auto component = clock->GetComponent<IceAlarmClockGemComponent>())
                component->InputParameters(record);
        }
    }

    bool AddToGenerationDictionary(const std::string& kind, TemplateTable& dictionary) const override
    {
        if (kind != Kind)
            return false;
        auto& own = dictionary[kind];
        // Emptying the entry first means that a repeated call leaves exactly these seven names and
        // nothing from an earlier fill.
        own.clear();
        for (const char* name : {Blue, Green, Pink, White, Yellow, Red, FreezeEffect})
            own[name] = OwnTemplate(name);
        return true;
    }

    std::optional<KindNameColor> TryGetElementNameByChanceName(const GenerationChance& generationChance,
                                                               const std::string& chanceName) const override
    {
        return table.DrawForChance(generationChance, chanceName, AnyClock, Kind);
    }

    // Answers true only when it has set the chance to zero; otherwise the entry keeps the chance
    // it had.
    bool RecalculateChances(GenerationChance::ChancesList& chancesList) const override
    {
        auto* entry = chancesList.Find(AnyClock);
        if (!entry)
            return false;
        const auto clocks = Clocks();
        const auto scene = SceneController::instance();
        const auto board = scene ? scene->currentBoard() : nullptr;
        const int most = board ? board->maxGeneratedIceAlarmClocks : 0;
        // Two limits apply. The board's own counts clocks that have already gone: with a limit of
        // 3 and 3 counted, no more come even if none is left. Zero forbids clocks and a negative
        // limit, such as -1, lifts this check. The second limit compares the clocks now listed on
        // all boards together.
        if (!clocks || !board || most == 0 || (most > 0 && clocks->GetTotalGeneratedIceAlarmClocksOnBoard(board->id) >= most) ||
            clocks->iceAlarmClocksCount() >= chancesList.maxIceAlarmClocksOnBoard)
        {
            entry->modifiedChance = 0;
            return true;
        }
        return false;
    }
};

template class RegisteredMechanic<IceAlarmClockMechanic>;
}
