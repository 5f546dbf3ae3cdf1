#pragma once

#include "core/Game.h"

namespace game
{

class Advertisements;
class LocationMapController;
class LuaController;
class MessageQuereController;
class MouseCameraController;
class PlayerController;
class StageDirector;
class TopUIButonsController;

/// A part of the kept map that rests while another scene is up: the stage director and the player's character.
class IBufferedMapPart
{
public:
    virtual ~IBufferedMapPart() = default;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

/// The single instances of the current scene; each tests false while the scene has none.
class Controllers
{
public:
    static const Ref<LocationMapController>& locationMap() { return _locationMap; }
    static void SetLocationMap(const Ref<LocationMapController>& map);

    /// Shows or hides the map that is kept across scenes.
    static void SetBufferedMap(bool enabled);
    /// Leaves only the first and the fifth child of the map on.
    static void OffMap();

    /// Is given the map that was there before.
    static inline Signal<const Ref<LocationMapController>&> LocationMapSet;

    static inline Ref<Camera> mainCamera;
    static inline Ref<LuaController> lua;
    static inline Ref<StageDirector> stageDirector;
    static inline Ref<MouseCameraController> cameraController;
    static inline Ref<PlayerController> Player;
    static inline Ref<MessageQuereController> messageQuereController;
    static inline Ref<TopUIButonsController> topUiButtonsController;
    static inline std::shared_ptr<Advertisements> advertisements;

    // The two roots that outlive scenes.
    static inline Ref<SceneObject> Map;
    static inline Ref<SceneObject> Characters;

private:
    static inline Ref<LocationMapController> _locationMap;
};

} // namespace game
