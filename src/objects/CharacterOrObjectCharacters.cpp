#include "characters/appearance/BaseAppearance.h"
#include "characters/flying/FlyingObjectScriptController.h"
#include "characters/model/CharacterScriptController.h"
#include "characters/player/PlayerController.h"
#include "characters/sprite/CharacterSpriteScriptController.h"
#include "characters/students/StudentScriptController.h"
#include "core/log/Logger.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "map/LocationMapController.h"
#include "objects/CharacterOrObject.h"

// The records that the save keeps of the map's figures: where each stands, which way it looks and what it wears.

namespace game
{
namespace
{

constexpr const char* charactersRoot = "Characters";

std::string AreaOf(const CharacterBaseScriptController& figure)
{
    return figure.currentMapName.empty() ? LocationMapController::defaultPartMapName : figure.currentMapName;
}

/// The yaw of the figure's animated model, when it has one.
std::optional<float> ModelYaw(const CharacterBaseScriptController& figure)
{
    if (!figure.Owner().GetComponentInChildren<Animator>())
        return std::nullopt;
    if (const auto* model = dynamic_cast<const CharacterScriptController*>(&figure))
        return model->ModelYaw();
    return figure.Owner().GetComponentInChildren<Animator>()->Owner().LocalEuler().y;
}

PointInArray NearestCell(const std::string& area, Vec3 position)
{
    return LocationMapController::GetPointInArrayAround(area, position, true);
}

}

void CharacterOrObject::InitTo(const PlayerController& player)
{
    name = player.name();
    id = player.id;
    if (const auto yaw = ModelYaw(player))
        Set(rotation, *yaw);
    const auto& parent = player.Owner().Parent();
    Set(parentName, parent ? parent->Name() : "");
    mapName = AreaOf(player);
    const PointInArray cell = NearestCell(*mapName, player.Owner().Position());
    Set(x, cell.x);
    Set(y, cell.y);
    // What she wears, too, or a costume that the story gave her would be gone after a restart.
    // Written over the record she was saved in before: a costume taken off since is written as none.
    if (player.appearancesController)
        Set(characterAppearanceName, player.appearancesController->currentAppearanceName().value_or(""));
    Set(type, "Player");
}

void CharacterOrObject::InitTo(const CharacterBaseScriptController& character)
{
    name = character.name();
    id = character.id;
    Set(textureName, character.name());
    if (character.appearancesController)
        if (const auto& worn = character.appearancesController->currentAppearanceName())
            Set(characterAppearanceName, *worn);
    if (const auto yaw = ModelYaw(character))
        Set(rotation, *yaw);
    Set(sortingOrder, character.Owner().Position().z);
    Set(parentName, charactersRoot);

    const auto& kind = typeid(character);
    if (kind == typeid(CharacterSpriteScriptController))
        Set(type, "SpriteCharacter");
    else if (kind == typeid(CharacterScriptController) || kind == typeid(FlyingObjectScriptController))
        Set(type, "Character");
    else if (kind == typeid(StudentScriptController))
        Set(type, "Student");

    mapName = AreaOf(character);
    if (kind == typeid(FlyingObjectScriptController))
    {
        Set(x, character.currentPoint.x);
        Set(y, character.currentPoint.y);
        Set(xPos, character.Owner().Position().x);
        Set(yPos, character.Owner().Position().y);
    }
    else
    {
        const PointInArray cell = NearestCell(*mapName, character.Owner().Position());
        Set(x, cell.x);
        Set(y, cell.y);
    }
    if (const auto* sprite = dynamic_cast<const CharacterSpriteScriptController*>(&character))
        Set(animationName, sprite->animationName);
}

}
