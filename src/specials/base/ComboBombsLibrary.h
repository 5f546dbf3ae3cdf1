#pragma once

/// The names of the ten combinations, as goals count them. A wrapped bomb is "Round" and a colour bomb "Amulet".
namespace game::ComboBombsLibrary
{
inline constexpr const char* LineLine = "LineLine";
inline constexpr const char* LineRound = "LineRound";
inline constexpr const char* RoundRound = "RoundRound";
inline constexpr const char* DragonflyLine = "DragonflyLine";
inline constexpr const char* DragonflyRound = "DragonflyRound";
inline constexpr const char* DragonflyDragonfly = "DragonflyDragonfly";
inline constexpr const char* AmuletLine = "AmuletLine";
inline constexpr const char* AmuletRound = "AmuletRound";
inline constexpr const char* AmuletAmulet = "AmuletAmulet";
inline constexpr const char* AmuletDragonfly = "AmuletDragonfly";
}
