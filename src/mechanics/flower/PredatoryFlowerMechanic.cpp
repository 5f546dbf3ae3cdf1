/*
 * Links flower tiles to prefabs, templates and goals. Names share one format of colour and phase,
 * and a tile of random colour is resolved by drawing a colour from the board's generation chances.
 * The prefabs name three colours differently from the board, so a drawn colour is translated
 * before its name is built.
 */
#include "mechanics/flower/PredatoryFlowerMechanic.h"

#include "board/field/BoardController.h"
#include "board/gems/NameBase.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/tween/CommonOperations.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/MechanicsInfo.h"
#include "mechanics/flower/PredatoryFlowerController.h"
#include "mechanics/flower/PredatoryFlowerOnLevelController.h"

#include <fmt/format.h>

namespace game
{
// Red, Yellow and White form a ring, so this must be applied exactly once: Red gives Yellow, but a
// second pass would give White. The other colours stay as they are.
GemColor CommonOperations::ToPrefabName(GemColor match3Color)
{
    switch (match3Color)
    {
    case GemColor::Red:
        return GemColor::Yellow;
    case GemColor::Yellow:
        return GemColor::White;
    case GemColor::White:
        return GemColor::Red;
    default:
        return match3Color;
    }
}

std::string PredatoryFlowerKeys::GetPrefabName(GemColor color, int flowerPhase)
{
    return fmt::format(fmt::runtime(PrefabNameFormat), ToString(color), flowerPhase);
}

std::string PredatoryFlowerKeys::GetRandomKeyColorConsiderChances(int flowerPhase, const Ref<BoardController>& board)
{
    const auto& level = SceneController::instance();
    // The given board comes first, then the level's current one. Without a board or its chances
    // the result is an empty name, which GetPrefabPath turns into an empty path.
    const auto currentBoard = board ? board : level ? level->currentBoard() : nullptr;
    if (!currentBoard || !currentBoard->generationChance)
        return "";
    // A drawn Red in phase 2 gives the name of the Yellow prefab in phase 2.
    return GetPrefabName(CommonOperations::ToPrefabName(currentBoard->generationChance->GenerateColour()), flowerPhase);
}

class PredatoryFlowerMechanic final : public TileBaseMechanic
{
public:
    std::string MechanicBundle() const override { return Bundles::Match3::Mechanics::predatory_flower(); }
    /// Asked sixth about a name that several mechanics might claim.
    static constexpr int askingTurn = 6;
    std::string MechanicNamebase() const override { return NameBase::PredatoryFlower; }

    AssetPathPrefab GetPrefabPath(KindObject kind, const std::string& objectName) const override
    {
        if (kind != KindObject::Mechanics || !IsFlowerTile(objectName))
            return {};
        std::string name = objectName;
        // A name with a fixed colour matches no random name and passes unchanged. A random one is
        // drawn anew at each call, so asking twice may give two colours.
        for (int phase = 1; phase <= PredatoryFlowerKeys::phases; ++phase)
            if (name == RandomName(phase))
                name = PredatoryFlowerKeys::GetRandomKeyColorConsiderChances(phase);
        return name.empty() ? AssetPathPrefab{} : AssetPathPrefab{MechanicBundle(), name};
    }

    bool AddToGenerationDictionary(const std::string& kind, TemplateTable& dictionary) const override
    {
        // Tested before the dictionary is touched, so the table of another kind stays as it was.
        if (kind != PredatoryFlowerController::templatesKind)
            return false;
        auto& table = dictionary[kind];
        for (const char* effect : {PredatoryFlowerKeys::GemToFlower, PredatoryFlowerKeys::Splash})
            table[effect] = OwnTemplate(effect);
        // All six are entered because a random tile can turn into any of them; the translation
        // merely swaps names within this set.
        for (const GemColor color :
             {GemColor::Red, GemColor::Blue, GemColor::Pink, GemColor::Yellow, GemColor::White, GemColor::Green})
            for (int phase = 1; phase <= PredatoryFlowerKeys::phases; ++phase)
            {
                const std::string name = PredatoryFlowerKeys::GetPrefabName(color, phase);
                table[name] = OwnTemplate(name);
            }
        return true;
    }

    std::optional<Gems> TryFindTargetGems(const std::string& targetName) const override
    {
        // No value means that the target is not flowers; an empty list means that it is, but no
        // fitting gem was found.
        if (targetName != MechanicNamebase())
            return std::nullopt;
        Gems targets;
        const auto& level = SceneController::instance();
        const auto addOns = level ? level->additionComponents : nullptr;
        const auto flowers = addOns ? addOns->Get<PredatoryFlowerOnLevelController>() : nullptr;
        const auto board = level ? level->currentBoard() : nullptr;
        if (!flowers || !board)
            return targets;
        for (const auto& flower : flowers->flowers())
        {
            if (!flower || flower->gemController()->board != board)
                continue;
            // The flower's own colour name is compared, not its prefab name, which may say another
            // colour. A gem beside two flowers of its colour is listed twice.
            for (const auto& gem : PredatoryFlowerOnLevelController::ObjectsBeside(flower->gemController()))
                if (gem->color() == flower->color())
                    targets.push_back(gem);
        }
        return targets;
    }

protected:
    /// Every flower counts, whatever its colour or phase.
    bool IsGoalTile(const std::string& tileName) const override { return IsFlowerTile(tileName); }

private:
    // Matches anywhere in the name, so fixed and random colours of every phase are recognised.
    static bool IsFlowerTile(const std::string& name) { return name.find(Kinds::PredatoryFlower) != std::string::npos; }
    static std::string RandomName(int phase)
    {
        // Fills the colour's place in the shared format with "Random", so both sorts of name keep
        // the same shape.
        return fmt::format(fmt::runtime(PredatoryFlowerKeys::PrefabNameFormat), "Random", phase);
    }
};

template class RegisteredMechanic<PredatoryFlowerMechanic>;
}
