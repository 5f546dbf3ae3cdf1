/*
 * Keeps registered files in one list, created on first use so that registration during static
 * initialisation works.
 */
#include "engine/assets/DerivedFiles.h"

namespace engine::DerivedFiles
{
namespace
{
std::vector<File>& Registered()
{
    static auto& files = *new std::vector<File>;
    return files;
}
}

void Add(File file)
{
    Registered().push_back(std::move(file));
}

const std::vector<File>& All()
{
    return Registered();
}

}
