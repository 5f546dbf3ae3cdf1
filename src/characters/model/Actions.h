#pragma once

namespace game
{

/// What a figure does on a tap or in an old script command.
enum class Actions
{
    Say,
    Say2,
    PlayAnimation,
    Thought,
    Script,
    PostScript,
    DoNothing
};

}
