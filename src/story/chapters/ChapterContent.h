#pragma once

#include "core/Game.h"

#include <string>
#include <vector>

namespace game
{
class Chapter;
class GameConfig;

/// The chapters as the build sees them: it checks that the story can be played through, and derives the index of
/// missions by day ("MissionNodeIndexMap" of the common bundle) from them.
class ChapterContent
{
public:
    /// "Chapter<n>" of the bundle "chapter<n>", from 1 up to the first that is missing.
    static std::vector<AssetRef<Chapter>> AllChapters();
    /// Each fault that would keep a player from playing the story through, or leave a stage, price or reward missing;
    /// with the game's configuration, also an end of the story that is no mission of it.
    static std::vector<std::string> Problems(const std::vector<AssetRef<Chapter>>& chapters, const GameConfig* config = nullptr);
    /// The index's settings file; a ContentError that lists the problems when there are any.
    static std::string DeriveIndex(const std::vector<AssetRef<Chapter>>& chapters, const GameConfig* config = nullptr);
};

}
