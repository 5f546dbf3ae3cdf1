#pragma once

#include "ContentTree.h"

namespace packer
{
/// Reads every level of the levels' folder through the game's loader, beside its tile sets, and names each file that the
/// game could not read or would play with something missing.
void CheckLevelFiles(const SourceFolder& levels, Problems& problems);
}
