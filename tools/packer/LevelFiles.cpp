/*
 * Loads each .tmx file through the game's own loader and files every fault it collects as a
 * problem under that level's path.
 */
#include "LevelFiles.h"

#include "board/files/TileMapLevelLoader.h"

#include <fmt/format.h>

namespace packer
{

void CheckLevelFiles(const SourceFolder& levels, Problems& problems)
{
    for (const SourceFile& file : levels.files)
    {
        if (file.suffix() != ".tmx")
            continue;
        game::TileMapLevelLoader loader;
        loader.LoadLevelExternal(file.path.string());
        // The loader's sentences name the file after these words, and a problem names it first.
        for (const std::string& fault : loader.faults)
        {
            // With the source "a.tmx", "Level a.tmx: no tiles" becomes "no tiles"; a sentence
            // without the source stays whole.
            const std::size_t named = fault.find(loader.source);
            const std::string what = named == std::string::npos ? fault : fault.substr(named + loader.source.size());
            problems.Add(file.path, what.starts_with(", ") || what.starts_with(": ") ? what.substr(2) : what);
        }
    }
}

}
