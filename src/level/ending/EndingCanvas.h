#pragma once

#include "boot/loading/Controllers.h"
#include "boot/start/GameConfig.h"
#include "engine/ui/Canvas.h"

namespace game
{

/// Draws a canvas of the ending with the level's camera, on the layer of the level's interface.
inline void PlaceOverLevel(Canvas& canvas, int sortingOrder)
{
    canvas.worldCamera = Controllers::mainCamera;
    canvas.sortingLayer = GameConfig::instance()->Match3InterfaceSortingLayer;
    canvas.sortingOrder = sortingOrder;
}

}
