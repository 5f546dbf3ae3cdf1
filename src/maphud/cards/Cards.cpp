/*
 * Describes the two card components by name and registers both with the engine. The description
 * pairs each string with a member, and the registrations at the end instantiate the engine's
 * registration template once for each component type.
 */
#include "maphud/cards/MissionController.h"
#include "maphud/cards/WindowNewTaskController.h"

#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game
{

void MissionController::Describe(Description<MissionController>& d)
{
    d.Field("iconImage", &MissionController::iconImage);
    d.Field("description", &MissionController::description);
    d.Field("right", &MissionController::right);
    d.Field("crystalPref", &MissionController::crystalPref);
    d.Field("effectAppear", &MissionController::effectAppear);
    d.Field("progressBar", &MissionController::progressBar);
    // The string repeats the member's own spelling, so a change to either alone leaves the two
    // names apart.
    d.Field("progerssText", &MissionController::progerssText);
    d.Field("fillPref", &MissionController::fillPref);
    d.Field("emptyPref", &MissionController::emptyPref);
    d.Field("rect", &MissionController::rect);
    d.Field("mask", &MissionController::mask);
    // Exposes the tap handler by name; UpdateType also binds the same method to the price button
    // directly.
    d.Operation("LaunchScript", &MissionController::LaunchScript);
}

void WindowNewTaskController::Describe(Description<WindowNewTaskController>& d)
{
    d.Field("text", &WindowNewTaskController::text);
    d.Field("icon", &WindowNewTaskController::icon);
    d.Field("anim", &WindowNewTaskController::anim);
}

}

template class engine::Registered<game::MissionController>;
template class engine::Registered<game::WindowNewTaskController>;
