#pragma once

#include "engine/Forward.h"

#include <string>
#include <string_view>

namespace playtest
{

/// The chapter whose texts a cutscene of the content speaks, by its name ("chapter2/S208_0" speaks the second's); 0 for
/// one of no chapter (an ambient scene, the intro, a file of the disk).
int ChapterOfCutscene(std::string_view name);

/// While it lives, the game can say the lines of the cutscene's chapter too: a scene of another chapter than the
/// game's, played on its own, says its own words, while a scene of the game's chapter that is still up goes on saying
/// its own; once the last of them is over, the game's chapter alone speaks again.
class ChapterTexts
{
public:
    explicit ChapterTexts(std::string_view cutscene);
    ~ChapterTexts();
    ChapterTexts(const ChapterTexts&) = delete;
    ChapterTexts& operator=(const ChapterTexts&) = delete;

private:
    /// Whether it asked for another chapter's lines.
    bool added = false;
};

/// Plays a cutscene of the content on an area as a task plays it, in the texts of its chapter.
engine::Routine RunCutsceneInItsChapter(engine::AssetRef<engine::Template> cutscene, std::string name, std::string area);

}
