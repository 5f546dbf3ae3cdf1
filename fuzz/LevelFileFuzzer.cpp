#include "FuzzSupport.h"

#include "board/files/TileMapLevelLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::OpenGame();
    return 0;
}

/// A level file, as a replay hands it over: the loader answers false for one that it cannot read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    game::TileMapLevelLoader loader;
    loader.LoadLevelFromText(fuzz::Text(data, size));
    return 0;
}
