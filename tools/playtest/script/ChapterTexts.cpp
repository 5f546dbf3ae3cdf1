/*
 * Reads the chapter from a cutscene's name and keeps that chapter's lines loaded beside the game's
 * own for as long as a guard object lives.
 */
#include "playtest/script/ChapterTexts.h"

#include "boot/loading/Controllers.h"
#include "engine/describe/Template.h"
#include "engine/routine/Routine.h"
#include "locale/LocaleController.h"
#include "story/LuaController.h"

#include <charconv>

namespace playtest
{

int ChapterOfCutscene(std::string_view name)
{
    constexpr std::string_view folder = "chapter";
    if (!name.starts_with(folder))
        return 0;
    name.remove_prefix(folder.size());
    int chapter = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), chapter);
    // The slash must follow the number at once: "chapter2/S208_0" gives 2, while "chapter2" and
    // "chapter0/S1" give 0.
    return error == std::errc() && end != name.data() + name.size() && *end == '/' && chapter > 0 ? chapter : 0;
}

ChapterTexts::ChapterTexts(std::string_view cutscene)
{
    auto& texts = game::LocaleController::instance();
    const int own = ChapterOfCutscene(cutscene);
    if (own == 0 || own == texts.textChapterNumber)
        return;
    texts.AddChapterText(own);
    added = true;
}

ChapterTexts::~ChapterTexts()
{
    if (added)
        game::LocaleController::instance().DropAddedChapterText();
}

engine::Routine RunCutsceneInItsChapter(engine::AssetRef<engine::Template> cutscene, std::string name, std::string area)
{
    // Lives in the coroutine's frame across the wait, so the added lines are dropped only once the
    // cutscene is over or has thrown.
    const ChapterTexts texts(name);
    co_await game::Controllers::lua->RunCutscene(std::move(cutscene), std::move(area), true, true);
}

}
