#pragma once

namespace game
{
/// What destroyed a board object.
enum class DestroyType
{
    None,
    Match,
    Bomb,
    Mortar
};
}
