/*
 * Reads one tutorial marker out of a level's XML element and names the highlight template that
 * draws it. The constructor takes the rotation, the cell and the settings, which between them fix
 * the marker's type. That type then decides which template prefab() loads from the tutorials'
 * bundle.
 */
#include "level/tutorial/TutorialMarkerTileMap.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/NavigationController.h"

#include <pugixml.hpp>

namespace game
{

TutorialMarkerTileMap::TutorialMarkerTileMap(const pugi::xml_node& element, std::string tileName) : tileName(std::move(tileName))
{
    // The rotation comes first, because the next line corrects the coordinates by it.
    rotation = GetRotationFromXML(element);
    coordinates = CorrectCoordinatesByRotation(GetCoordinatesFromXML(element), rotation);
    if (std::string_view(element.first_child().name()) == "properties")
        for (const LevelProperty& setting : LevelProperty::AllOf(element))
            ReadSetting(setting);
    // Checked after the settings, so this tile name overrides a type that they gave. `this->` is
    // needed: the parameter of the same name has been moved from.
    if (this->tileName == "marker_training_barrier")
        type = Type::Barrier;
}

void TutorialMarkerTileMap::ReadSetting(const LevelProperty& setting)
{
    using Marker = TutorialMarkerTileMap;
    // Pointers to members let one lookup set whichever flag the setting names.
    static const std::map<std::string, bool Marker::*> flags{{"attribute_changeable", &Marker::isChangeable},
                                                             {"attribute_crossedHint", &Marker::isCrossedHint},
                                                             {"attribute_hinted", &Marker::isHinted},
                                                             {"attribute_notDoubleClicked", &Marker::isNotDoubleClicked}};
    static const std::map<std::string, Type> types{{"type_bar", Type::Bar},
                                                   {"type_empty", Type::Empty},
                                                   {"type_limitation", Type::Limitation},
                                                   {"type_mortar", Type::Mortar}};

    // The tag is tested first because its value is a number. For the rest, "false" leaves the
    // field as it was and other values switch it on; unknown names are ignored. Of several types,
    // the last one read stays.
    if (setting.name == "tag")
        tag = setting.Integer();
    else if (setting.value == "false")
        return;
    else if (flags.contains(setting.name))
        this->*flags.at(setting.name) = true;
    else if (types.contains(setting.name))
        type = types.at(setting.name);
}

std::string TutorialMarkerTileMap::prefabName() const
{
    // Used by the two types whose template has a variant for each layout: with a vertical bar,
    // Type::Bar gives "HighlightCollectbarTrainerVertical".
    const std::string orientation = NavigationController::isBarVertical ? "Vertical" : "Horizontal";
    switch (type)
    {
    case Type::Empty:
        return "EmptyEvent";
    case Type::Bar:
        return "HighlightCollectbarTrainer" + orientation;
    case Type::Limitation:
        return "HighlightLimitationTrainer" + orientation;
    case Type::Mortar:
        return "HighlightMortarTrainer";
    // None and Barrier both end here and share the plain cell highlight.
    default:
        return "HighlightArea";
    }
}

Ref<SceneObject> TutorialMarkerTileMap::prefab() const
{
    return AssetBundlesManager::instance()->LoadResource<SceneObject>(Bundles::Match3::Tutorials::level(), prefabName());
}

}
