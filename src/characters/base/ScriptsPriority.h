#pragma once

namespace game
{

/// Who holds a figure, lowest first: a request reaches a figure held at its own priority or below.
enum class ScriptsPriority
{
    Free,
    /// Picked for a global action, not yet moving.
    Selected,
    Background,
    ChangeMap,
    Click,
    Object,
    ChangeMapLong,
    CharacterClick,
    GlobalAction,
    /// The main story script and the cutscenes.
    Main
};

}
