#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// Fixed names of areas, characters and material properties. Content and saves store the indexes.
namespace game::StaticStrings
{

inline constexpr const char* ShaderPropertyColor = "_Color";
inline constexpr const char* ShaderPropertyStencil = "_Stencil";
inline constexpr const char* ShaderPropertyRadius = "radius";
inline constexpr const char* Markers = "Markers";
inline constexpr std::array<std::string_view, 3> IgnoredCharacterNames = {Markers, "PhoenixTestSparks", "Mentor_object_creation"};

inline constexpr std::array<std::string_view, 20> Maps = {"00_Left",
                                                          "00_Right",
                                                          "00_Up",
                                                          "01_Area",
                                                          "01_Street",
                                                          "02_hall",
                                                          "03_directors_office",
                                                          "04_Fireplace_room",
                                                          "05_pond",
                                                          "06_laboratory",
                                                          "07_Hall_2nd_floor",
                                                          "09X_12",
                                                          "09X_13",
                                                          "09X_14",
                                                          "09X_15",
                                                          "09X_16",
                                                          "09X_glassplace",
                                                          "09X_Other",
                                                          "09X_secret",
                                                          "07_Secret_room"};

/// A character's index is its bit in a mask.
std::vector<std::string> Characters();

/// -1 and "" stand for what is not in the table.
int GetIndexFromMapName(std::string_view name);
std::string GetMapNameFromIndex(int index);
/// "Hero" is another name for "Player".
int GetIndexFromCharacterName(std::string_view name);
std::string GetCharacterNameFromIndex(int index);

int GetCharactersMask(const std::vector<std::string>& names);
std::vector<std::string> GetCharacterNamesFromMask(int mask);
bool IsCharacterNameInMask(int mask, std::string_view name);
/// The characters that a cutscene's tracks, given by name, belong to.
std::vector<std::string> GetCharacterNamesInPlayableAsset(const std::vector<std::string>& trackNames);

}
