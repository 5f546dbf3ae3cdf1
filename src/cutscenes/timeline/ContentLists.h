#pragma once

#include "core/Game.h"

#include <string>

namespace game
{

/// A character that a cutscene adds before it plays, or deletes after.
struct CharacterAddRemoveSettings
{
    static void Describe(Description<CharacterAddRemoveSettings>& d);

    std::string name;
    /// Empty: the area that the story runner acts on.
    std::string map;
    bool add = false;
    bool delete_ = false;
    /// In the old way of adding, only when no character bears the name.
    bool unique = false;
};

/// A map object whose sprite a cutscene loads before it plays, or unloads after.
struct ObjectAddRemoveSetting
{
    static void Describe(Description<ObjectAddRemoveSetting>& d);

    /// Optionally followed by "#" and the id, as in track names.
    std::string name;
    bool add = false;
    bool delete_ = false;
};

/// An area that a cutscene opens before it plays.
struct MapActivateSettings
{
    static void Describe(Description<MapActivateSettings>& d);

    std::string mapName;
};

/// An effect that a cutscene places before it plays, or removes after.
struct EffectAddRemoveSetting
{
    static void Describe(Description<EffectAddRemoveSetting>& d);

    /// The effect template's name.
    std::string name;
    /// The object that holds it.
    std::string parent;
    std::string folder;
    std::string idle;
    bool add = false;
    bool delete_ = false;
};

}
