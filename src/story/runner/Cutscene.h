#pragma once

#include "core/Game.h"

#include <string>

namespace game
{

/// A cutscene template named by its asset, for content that loads it only when it plays.
struct Cutscene
{
    static void Describe(Description<Cutscene>& d);

    /// The template's asset name.
    std::string path;
    /// Kept for the content; the runner does not read it.
    int number = -1;
};

}
