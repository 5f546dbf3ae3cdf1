#pragma once

#include "playtest/script/Script.h"

#include <string>

namespace playtest
{

/// The story runs nothing and no window waits, but for the task book.
bool StoryIsIdle();

/// Plays the running cutscene through as a player would: a tap for each line and letter, the first look a menu offers,
/// the given name wherever the story asks for one, and a window's button (or its cross, when `byCross`), until the story
/// rests.
/// With a picture folder, it goes at a reader's pace and keeps a picture of the screen before each tap, numbered on.
void TapThroughStory(Script& script, const std::string& name, bool byCross, const std::string& pictures = {});

}
