#pragma once

namespace game
{

/// The series that a level belongs to.
enum class LevelType
{
    None,
    Narrative,
    Genie
};

enum class LevelDifficulty
{
    Normal,
    Hard
};

} // namespace game
