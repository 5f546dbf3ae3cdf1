#pragma once

/// The scenes of the build, in content/resources/Scenes.
namespace game::SceneNames
{
inline constexpr const char* start = "StartLoadScreen";
inline constexpr const char* title = "MainMenu";
inline constexpr const char* map = "LocationMap";
inline constexpr const char* level = "Level";
inline constexpr const char* levelPicker = "SelectLevel";
}
