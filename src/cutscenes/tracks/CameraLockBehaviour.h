#pragma once

namespace game
{

/// What a clip does to the map camera's block.
enum class CameraLockBehaviour
{
    None,
    Lock,
    Unlock
};

}
