#pragma once

#include "boot/resources/AssetHolder.h"

#include <optional>
#include <string>
#include <vector>

namespace game
{
class ChangingObjectScriptController;
enum class GameEvent;

/// One look that a spot can be renovated into, with its icon, its name's key, its price and what plays after a purchase.
class ChangingVariant
{
public:
    static void Describe(Description<ChangingVariant>& d);

    /// Told apart by the event a decor belongs to; ordinary looks share 0.
    int GetVariantId() const;
    static int GetVariantId(GameEvent gameEvent);
    /// Unlocked for this placed spot.
    bool IsActive(const ChangingObjectScriptController& controller) const;
    bool IsActive(int objectId) const;
    AssetRef<Sprite> GetIcon() const;
    AssetRef<Template> GetCutscene() const;

    static constexpr const char* newYearVariantName = "new_year";

    std::string VariantName;
    AssetRef<Sprite> Icon;
    std::optional<SpriteHolder> IconHolder;
    /// The key of the localised name, and the flag that unlocks the look.
    std::string Tag;
    bool ActiveDefault = true;
    int Cost = 0;
    AssetRef<Template> Cutscene;
    std::optional<SceneObjectHolder> CutsceneObj;
    /// The finished look of an animator-driven spot.
    std::optional<SceneObjectHolder> CompleteObj;
    /// Its look while a cutscene runs or while it is deactivated.
    std::optional<SceneObjectHolder> CollectObj;
};

/// A spot's looks in menu order; the index in the list is the look's index.
class ChangingVariants final : public SettingsAsset
{
public:
    static void Describe(Description<ChangingVariants>& d);

    bool TryGetVariant(const std::string& variantName, const ChangingVariant*& changingVariant) const;
    bool TryGetVariantIndex(const std::string& variantName, int& variantIndex) const;
    bool TryGetEventVariant(GameEvent gameEvent, const ChangingVariant*& changingVariant) const;
    /// The first spot whose own catalogue is this one, by the asset's name.
    Ref<ChangingObjectScriptController> GetObjectByChangingVariants(
        const std::vector<Ref<ChangingObjectScriptController>>& objects) const;
    /// False, and an error, for none.
    bool IsActive(const ChangingVariant* variant) const;

    /// The spot this catalogue belongs to; the key of its purchases.
    int ObjectId = 0;
    std::vector<ChangingVariant> Variants;
};

}
