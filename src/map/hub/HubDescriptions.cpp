/*
 * Ties the quoted field names of the map's hint assets and of the mouse camera settings to their
 * members, and instantiates the engine's registration for two of the hub's classes. Each name is a
 * literal of its own, so renaming a member leaves the quoted name as it was.
 */
#include "engine/describe/Description.h"
#include "map/camera/MouseCameraSettings.h"
#include "map/hub/LocationMapEditController.h"
#include "map/hub/LocationMapRemarks.h"

namespace game
{
void LocationMapRemarkMeta::Describe(Description<LocationMapRemarkMeta>& d)
{
    d.Field("tag", &LocationMapRemarkMeta::tag);
    d.Field("position", &LocationMapRemarkMeta::position);
    d.Field("actionType", &LocationMapRemarkMeta::actionType);
}

void LocationMapRemarks::Describe(Description<LocationMapRemarks>& d)
{
    d.Field("Name", &LocationMapRemarks::Name);
    // A list of LocationMapRemarkMeta, whose own fields are named in its Describe above.
    d.Field("Remarks", &LocationMapRemarks::Remarks);
}

void MouseCameraSettings::Describe(Description<MouseCameraSettings>& d)
{
    d.Field("designResolution", &MouseCameraSettings::designResolution);
    d.Field("minDragDistanceCoefficient", &MouseCameraSettings::minDragDistanceCoefficient);
    d.Field("maxDragDistanceCoefficient", &MouseCameraSettings::maxDragDistanceCoefficient);
    d.Field("zoomSpeedTouch", &MouseCameraSettings::zoomSpeedTouch);
    d.Field("zoomSpeedMouse", &MouseCameraSettings::zoomSpeedMouse);
    d.Field("minZoom", &MouseCameraSettings::minZoom);
    d.Field("speedMinMouse", &MouseCameraSettings::speedMinMouse);
    d.Field("speedMaxMouse", &MouseCameraSettings::speedMaxMouse);
    d.Field("boundary", &MouseCameraSettings::boundary);
}
}

// Explicit instantiation, so nothing has to use the template for this class to be built in here.
template class engine::Registered<game::LocationMapEditController>;
template class engine::Registered<game::LocationMapRemarks>;
