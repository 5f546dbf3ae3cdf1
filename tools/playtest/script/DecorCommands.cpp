#include "playtest/script/Script.h"

#include "boot/loading/Controllers.h"
#include "core/services/EventManager.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "events/GameEvent.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "map/areas/PartMapController.h"
#include "maphud/variants/MenuSelect.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/doors/DoorsController.h"
#include "objects/variants/ChangingVariants.h"
#include "state/GameState.h"
#include "ui/system/WindowManager.h"

#include <fmt/format.h>
#include <ostream>

namespace playtest
{
namespace
{

using namespace engine;
using game::ChangingObjectScriptController;

Ref<ChangingObjectScriptController> FindSpot(const std::string& name)
{
    const auto object = FindObject(name);
    const auto spot = object ? object->GetComponent<ChangingObjectScriptController>() : nullptr;
    if (!spot)
        throw CommandFailed("no renovation spot is called " + name);
    return spot;
}

/// A size as the story's scenes give their camera one, ten to a unit of the world: 38 frames two speakers and their spot,
/// 62 an area; what a scene's camera can take.
constexpr float zoomPerSize = 10.0f;
constexpr float closestZoom = 35.0f;
constexpr float widestZoom = 100.0f;

/// Puts the camera over the spot, so that a shot shows it in the middle; a size zooms to it as a scene does.
void LookAtSpot(Script& script, Arguments& arguments)
{
    const auto spot = FindSpot(arguments.Word());
    const auto camera = Camera::main();
    if (!camera)
        throw CommandFailed("there is no camera");
    if (!arguments.empty())
    {
        const float zoom = arguments.Number();
        if (!(zoom >= closestZoom && zoom <= widestZoom))
            throw CommandFailed(fmt::format("a scene's camera takes sizes from {} to {}, not {}", closestZoom, widestZoom, zoom));
        camera->orthographicSize = zoom / zoomPerSize;
    }
    const Vec3 at = spot->cameraTarget ? spot->cameraTarget->Position() : spot->Owner().Position();
    camera->Owner().SetPosition(Vec3(at.x, at.y + 1.0f, camera->Owner().Position().z));
    // As after a drag: the view stays within the zone, and the areas in it load what they show.
    if (const auto& controller = game::Controllers::cameraController)
        controller->MoveTo(camera->Owner().Position(), 0.02f);
    script.Step();
}

/// Chooses a look as the menu's button would, through the area's events, so that the spot's parts (a mask, the layers of a
/// layered spot) hear it too: a first choice plays the spot's change.
void RenovateSpot(Script& script, Arguments& arguments)
{
    const auto spot = FindSpot(arguments.Word());
    const std::string look = arguments.Word();
    const bool first = !spot->isActivated;
    const std::string area = spot->currentMapName;
    std::vector<std::string> names{spot->Owner().Name()};
    if (game::MenuSelect::IsLayered(spot))
        for (const std::string& layer : spot->LinkNames())
            names.push_back(layer);
    for (const std::string& name : names)
        game::EventManager::Invoke(area + "Preview", std::vector<std::any>{name, look, first});
    for (const std::string& name : names)
        game::EventManager::Invoke(area + "Select", std::vector<std::any>{name, look, first});
    // As the menu's choice does: the spot's area has changed, and the next save captures it.
    game::GameState::ChangeLocation(area);
    script.Step();
}

/// Opens the variant menu for the spot, as a task of the story does for a ruined one and a long press for a renovated one.
void OpenMenu(Script& script, Arguments& arguments)
{
    const auto spot = FindSpot(arguments.Word());
    game::WindowManager::instance()->LaunchSelectAsync(spot, "", spot->isActivated, "", false);
    script.StepUntil([] { return static_cast<bool>(game::WindowManager::instance()->selectWindow); }, "the variant menu");
}

/// Taps a photo spot: its picture opens in a window.
void ShowPhoto(Script& script, Arguments& arguments)
{
    const std::string name = arguments.Word();
    const auto object = FindObject(name);
    const auto photo = object ? object->GetComponent<game::PhotoSelect>() : nullptr;
    if (!photo)
        throw CommandFailed("no photo spot is called " + name);
    photo->Show();
    script.Step();
}

/// Offers a look of a spot for a price, as an event's window sells its decor; the purchase is only reported.
void OfferLook(Script& script, Arguments& arguments)
{
    const auto spot = FindSpot(arguments.Word());
    const std::string look = arguments.Word();
    const long long price = arguments.Integer();
    const game::ChangingVariant* variant = nullptr;
    if (!spot->ChangingVariants || !spot->ChangingVariants->TryGetVariant(look, variant))
        throw CommandFailed("the spot has no look called " + look);
    game::ChangingVariant offered = *variant;
    offered.Cost = static_cast<int>(price);
    auto& output = script.output();
    game::WindowManager::instance()->LaunchBuyDecorAsync(
        spot, offered, true, [&output](int paid) { output << "bought for " << paid << std::endl; }, {});
    script.Step();
}

/// Previews the decor of a limited-time event on the map, as a special offer's preview button does, with the catalogue of
/// every spot: those that have a look for the event show it.
void PreviewDecor(Script& script, Arguments& arguments)
{
    const std::string name = arguments.Word();
    const auto event = engine::ParseEnum<game::GameEvent>(name);
    if (!event)
        throw CommandFailed("there is no event called " + name);
    std::vector<AssetRef<game::ChangingVariants>> catalogues;
    for (const auto& spot : FindComponents<ChangingObjectScriptController>(true))
        if (spot->ChangingVariants && std::ranges::find(catalogues, spot->ChangingVariants) == catalogues.end())
            catalogues.push_back(spot->ChangingVariants);
    game::WindowManager::instance()->LaunchVariantsPreview(catalogues, *event);
    script.StepUntil([] { return static_cast<bool>(FindComponent<game::MenuVariantsPreview>()); }, "the decor's preview");
}

/// Opens a closed area as the story does: its fog is dispelled, its darkness lifts and it takes taps and figures.
void OpenArea(Script& script, Arguments& arguments)
{
    const std::string name = arguments.Word();
    const auto area = game::LocationMapController::GetPartMapToMove(name, true);
    if (!area)
        throw CommandFailed("the manor has no area called " + name);
    area->Activate();
    area->DispelEffects(true, true, false);
    script.Step();
}

const Commands decorCommands{
    {"spot", "NAME [SIZE]",
     "puts the camera over a renovation spot; a size zooms as a scene's camera does, 38 on two speakers and their spot, 62 "
     "on an area (35 to 100)",
     LookAtSpot},
    {"renovate", "NAME LOOK", "chooses a look for a renovation spot, with its change the first time", RenovateSpot},
    {"menu", "NAME", "opens the variant menu for a renovation spot", OpenMenu},
    {"photo", "NAME", "shows a photo spot's picture as a tap on it does", ShowPhoto},
    {"preview", "EVENT", "previews an event's decor over the map, as a special offer's preview button does", PreviewDecor},
    {"offer", "NAME LOOK PRICE", "offers a look of a spot for a price in the purchase window", OfferLook},
    {"open", "AREA", "opens a closed area of the manor as the story does, its fog dispelled and its darkness lifted", OpenArea},
};

}
}
