/*
 * Answers questions about unicorn tiles: which prefab a tile name loads, which names count towards
 * the goal, and which gems may be targeted. The target search takes the base mechanic's result and
 * narrows it with the same check that validates a single gem.
 */
#include "board/gems/NameBase.h"
#include "boot/bundles/Bundles.h"
#include "engine/base/Strings.h"
#include "mechanics/base/MechanicsInfo.h"
#include "mechanics/unicorn/UnicornController.h"

namespace game
{
class UnicornMechanic final : public TileBaseMechanic
{
public:
    /// The template of the tile "unicorn".
    static constexpr const char* firstMeadow = "Unicorn_1";

    std::string MechanicBundle() const override { return Bundles::Match3::Mechanics::unicorn(); }
    /// Asked eighth about a name that several mechanics might claim.
    static constexpr int askingTurn = 8;
    std::string MechanicNamebase() const override { return NameBase::Unicorn; }
    bool NotStrictNamebaseComparison() const override { return true; }

    AssetPathPrefab GetPrefabPath(KindObject kind, const std::string& objectName) const override
    {
        if (kind != KindObject::Mechanics || !IsTargetNameBelongsToMechanic(objectName))
            return {};
        // The bare name, in whatever case, loads the template; a longer name is itself the prefab
        // name and keeps its case.
        return {MechanicBundle(), ToLower(objectName) == MechanicNamebase() ? firstMeadow : objectName};
    }

    std::optional<Gems> TryFindTargetGems(const std::string& targetName) const override
    {
        auto found = TileBaseMechanic::TryFindTargetGems(targetName);
        if (!found)
            return std::nullopt;
        Gems running;
        // Walks backwards, so the kept gems come out reversed: from A, B, C with B escaping the
        // result is C, A.
        for (auto gem = found->rbegin(); gem != found->rend(); ++gem)
            if (IsTargetStillValid(*gem))
                running.push_back(*gem);
        // When the check leaves no gem, the base result goes back whole and in its own order,
        // empty or escaping meadows included.
        if (running.empty())
            return found;
        return running;
    }

    bool IsTargetStillValid(const Ref<GemController>& gem) const override
    {
        const auto meadow = gem ? gem->GetComponent<UnicornGemComponent>() : nullptr;
        return meadow && meadow->CanBeDragonflyTarget();
    }

protected:
    /// A unicorn counts where it starts: every meadow but the empty ones.
    bool IsGoalTile(const std::string& tileName) const override
    {
        const std::string name = ToLower(tileName);
        return name.find(MechanicNamebase()) != std::string::npos && name.find("empty") == std::string::npos;
    }
};

template class RegisteredMechanic<UnicornMechanic>;
}
