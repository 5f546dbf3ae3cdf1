#pragma once

#include "core/Game.h"

namespace game
{

class LocationMapController;
class LuaController;
class MouseCameraController;
class TopUIButonsController;

/// The single instances of the current scene; each tests false while the scene has none.
class Controllers
{
public:
    static const Ref<LocationMapController>& locationMap() { return _locationMap; }

    static inline Ref<Camera> mainCamera;
    static inline Ref<LuaController> lua;
    static inline Ref<MouseCameraController> cameraController;
    static inline Ref<TopUIButonsController> topUiButtonsController;

private:
    static inline Ref<LocationMapController> _locationMap;
};

} // namespace game
