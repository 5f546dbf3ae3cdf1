/*
 * Instantiates the engine's registration template for the map's camera component.
 */
#include "map/MouseCameraController.h"

#include "engine/describe/Description.h"

template class engine::Registered<game::MouseCameraController>;
