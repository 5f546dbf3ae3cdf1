#pragma once

#include "ContentTree.h"

namespace packer
{
/// Splits content/texts, where each text stands in all languages, into the tables of each language, by pack name.
std::map<std::string, Entries> BuildTextTables(const std::vector<SourceFile>& files, Problems& problems);
}
