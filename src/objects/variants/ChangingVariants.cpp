/*
 * Decides which looks of a decor object are available, and finds looks by name, by position or by
 * event. A look's name is turned into an event's number, and that number together with the
 * object's id marks a purchase in the save. A look is active by default, by purchase, or by a
 * global story variable, which is then recorded as a purchase. Asking whether a look is active can
 * therefore change the save. Pictures and cutscenes come from a direct reference first, and from a
 * bundle otherwise.
 */
#include "objects/variants/ChangingVariants.h"

#include "boot/resources/LoadManager.h"
#include "core/log/Logger.h"
#include "engine/describe/Template.h"
#include "engine/render/Sprite.h"
#include "events/GameEvent.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

#include <algorithm>
#include <array>

namespace game
{
namespace
{
/// The events by the names that a decor look of theirs carries.
constexpr std::array<std::pair<std::string_view, GameEvent>, 8> eventNames{{
    {"MagicForBeginners", GameEvent::MagicForBeginners},
    {"HolidayOfLight", GameEvent::HolidayOfLight},
    {"MagicAssistant", GameEvent::MagicAssistant},
    {"SpecialOffer", GameEvent::SpecialOffer},
    {"Halloween", GameEvent::Halloween},
    {"NewYear", GameEvent::NewYear},
    {"Genie", GameEvent::Genie},
    {"ValentinesDay", GameEvent::ValentinesDay},
}};

// An absent holder or an empty bundle name gives null without asking the load manager.
template <class T>
AssetRef<T> FromHolder(const std::optional<SceneObjectHolder>& holder)
{
    if (!holder || holder->bundle.empty())
        return nullptr;
    return LoadManager::instance()->LoadResource<T>(LoadSettings::FromHolder(*holder));
}
}

// The New Year look is tested under its own constant before the table is searched. A name found in
// neither place gives 0.
int ChangingVariant::GetVariantId() const
{
    if (VariantName == newYearVariantName)
        return GetVariantId(GameEvent::NewYear);
    const auto named =
        std::ranges::find(eventNames, std::string_view(VariantName), &std::pair<std::string_view, GameEvent>::first);
    return named == eventNames.end() ? 0 : GetVariantId(named->second);
}

int ChangingVariant::GetVariantId(GameEvent gameEvent)
{
    // The enum's value is what the purchase records hold, so renumbering the events would change
    // what existing records mean.
    return static_cast<int>(gameEvent);
}

bool ChangingVariant::IsActive(const ChangingObjectScriptController& controller) const
{
    if (ActiveDefault)
        return true;
    // This test has to come before the save data is read. Until the save is loaded, a look that is
    // not a default one counts as inactive.
    if (!GameState::saveIsLoaded)
        return false;
    PlayerSaveData& purchases = GameState::saveData().playerSaveData();
    const int variantId = GetVariantId();
    if (purchases.IsVariantPurchased(controller, variantId))
        return true;
    // The variable joins the object's name and the look's: "Fountain" with "Halloween" reads
    // "Fountain_Halloween".
    if (!GameState::GetGlobalVariable(controller.Owner().Name() + "_" + VariantName))
        return false;
    // Once recorded, the look is found by the purchase test above, and the variable is no longer
    // consulted for it.
    purchases.AddPurchasedVariant(controller.id, variantId);
    return true;
}

// Works from an id alone, with no object at hand, so the story variable is the look's Tag instead
// of a joined name. Id 0 stands for no object, and then a default look alone is active.
bool ChangingVariant::IsActive(int objectId) const
{
    if (ActiveDefault)
        return true;
    if (!GameState::saveIsLoaded || objectId == 0)
        return false;
    PlayerSaveData& purchases = GameState::saveData().playerSaveData();
    const int variantId = GetVariantId();
    if (purchases.IsVariantPurchased(objectId, variantId))
        return true;
    if (!GameState::GetGlobalVariable(Tag))
        return false;
    purchases.AddPurchasedVariant(objectId, variantId);
    return true;
}

AssetRef<Sprite> ChangingVariant::GetIcon() const
{
    if (Icon)
        return Icon;
    return IconHolder ? FromHolder<Sprite>(*IconHolder) : nullptr;
}

AssetRef<Template> ChangingVariant::GetCutscene() const
{
    return Cutscene ? Cutscene : FromHolder<Template>(CutsceneObj);
}

// On success the pointer leads into Variants itself, so it must not outlive that element. With
// duplicate names the first is taken, and a miss sets the pointer to null.
bool ChangingVariants::TryGetVariant(const std::string& variantName, const ChangingVariant*& changingVariant) const
{
    const auto found = std::ranges::find(Variants, variantName, &ChangingVariant::VariantName);
    changingVariant = found == Variants.end() ? nullptr : &*found;
    return changingVariant;
}

bool ChangingVariants::TryGetVariantIndex(const std::string& variantName, int& variantIndex) const
{
    const auto found = std::ranges::find(Variants, variantName, &ChangingVariant::VariantName);
    // A miss also writes 0, which is the first look's index, so the returned bool must be checked
    // before the index is used.
    variantIndex = found == Variants.end() ? 0 : static_cast<int>(found - Variants.begin());
    return found != Variants.end();
}

bool ChangingVariants::TryGetEventVariant(GameEvent gameEvent, const ChangingVariant*& changingVariant) const
{
    if (gameEvent == GameEvent::NewYear)
        return TryGetVariant(ChangingVariant::newYearVariantName, changingVariant);
    const auto named = std::ranges::find(eventNames, gameEvent, &std::pair<std::string_view, GameEvent>::second);
    return TryGetVariant(std::string(named->first), changingVariant);
}

Ref<ChangingObjectScriptController> ChangingVariants::GetObjectByChangingVariants(
    const std::vector<Ref<ChangingObjectScriptController>>& objects) const
{
    // Sets are matched by name and not by address, so an object holding a separate copy of the set
    // is found too. The first match wins.
    for (const auto& object : objects)
        if (object && object->ChangingVariants && object->ChangingVariants->name == name)
            return object;
    return nullptr;
}

bool ChangingVariants::IsActive(const ChangingVariant* variant) const
{
    if (!variant)
    {
        Logger::LogError("variant is null");
        return false;
    }
    // Goes by this set's ObjectId, and so through the test that reads the look's Tag.
    return variant->IsActive(ObjectId);
}

}
