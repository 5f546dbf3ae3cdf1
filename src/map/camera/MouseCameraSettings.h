#pragma once

#include "core/Game.h"
#include "engine/assets/Asset.h"

namespace game
{

/// How the map's camera answers the player's drags, pinches and wheel; tuned for one screen size and scaled to others.
class MouseCameraSettings final : public SettingsAsset
{
public:
    static void Describe(Description<MouseCameraSettings>& d);
    /// The settings of the game's external settings, made with these defaults when it holds none.
    static MouseCameraSettings& instance();

    Vec2i designResolution{1920, 1080};
    /// Of the screen diagonal: a shorter release starts no glide, and a shorter press is a tap.
    float minDragDistanceCoefficient = 0.0025f;
    /// Of the screen diagonal: a press that moves less still counts towards a long press.
    float maxDragDistanceCoefficient = 0.05f;
    float zoomSpeedTouch = 0.01f;
    float zoomSpeedMouse = 0.5f;
    /// The smallest resting size, most zoomed in.
    float minZoom = 5.0f;
    /// World units per design pixel of drag, at minZoom and at the camera's largest size.
    float speedMinMouse = 0.009f;
    float speedMaxMouse = 0.0187f;
    /// Pixels from a screen edge in which the pointer scrolls a full-screen view.
    int boundary = 20;
};

}
