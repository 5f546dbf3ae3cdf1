#pragma once

#include "core/Game.h"

#include <string>

namespace game
{

/// The names of the story's principal figures on the map.
struct Characters
{
    static constexpr const char* Hero = "Player";
    static constexpr const char* Steward = "Steward";
    static constexpr const char* Pupil = "Pupil";
    static constexpr const char* Ghost = "Ghost";
    static constexpr const char* Rival = "Rival";
};

/// How many figures of a name a global action needs.
struct CharacterParameter
{
    static void Describe(Description<CharacterParameter>& d);

    std::string name;
    int count = 0;
};

/// One of the two roots of the map that outlive scenes, the areas' and the figures'.
class CharacterGroupController final : public Component
{
public:
    static void Describe(Description<CharacterGroupController>& d);
    void OnWake() override;
};

}
