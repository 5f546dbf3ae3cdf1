/*
 * Steps through chapters and days for the story panel, and lets a row finish one limited-time
 * event. A step changes the chapter or the day's index, then RefreshSelector(true) writes the
 * texts and has the panel list that day. The panel answers through LoadDay, which refreshes with
 * false, and that ends the exchange. Event rows are handed their event and panel by Init.
 */
#include "debug/story/DebugSelectors.h"

#include "core/log/Logger.h"
#include "core/settings/Definitions.h"
#include "debug/story/DebugScrollScriptController.h"
#include "engine/base/EnumNames.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/GameEventController.h"
#include "events/GameEventDefinition.h"
#include "locale/LocaleController.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"

#include <fmt/format.h>

namespace game
{
namespace
{
void ReplaceAll(std::string& text, std::string_view what, std::string_view with)
{
    // The search goes on behind the inserted text, so a replacement that contains the pattern
    // isn't replaced again. The pattern must not be empty: it would match everywhere and the loop
    // would not end.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

int ChaptersCount()
{
    return Definitions::instance()->Chapters.chaptersCount;
}
}

void DebugChaptersDaysSelector::Describe(Description<DebugChaptersDaysSelector>& d)
{
    d.Field("textChapterName", &DebugChaptersDaysSelector::textChapterName);
    d.Field("textDayName", &DebugChaptersDaysSelector::textDayName);
    d.Operation("NextChapter", &DebugChaptersDaysSelector::NextChapter);
    d.Operation("PreviousChapter", &DebugChaptersDaysSelector::PreviousChapter);
    d.Operation("NextDay", &DebugChaptersDaysSelector::NextDay);
    d.Operation("PreviousDay", &DebugChaptersDaysSelector::PreviousDay);
}

std::string DebugChaptersDaysSelector::GetHumanChapterName(const Chapter* chapter)
{
    if (!chapter)
        return "";
    if (!chapter->chapterFinishIllustration)
        return fmt::format("Chapter {}", chapter->number);
    std::string name = chapter->chapterFinishIllustration->name;
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    // "art/Old_Garden_illustration" becomes "Old_Garden" here and "Old Garden" below. In the other
    // order the underscore of the suffix would be gone and the suffix would stay.
    ReplaceAll(name, "_illustration", "");
    ReplaceAll(name, "_", " ");
    return name;
}

std::string DebugChaptersDaysSelector::DayName(int number)
{
    const std::string format = LocaleController::instance().GetLabel("dayFormat");
    // A label without the placeholder would show no number. One that fmt rejects, such as "{0} of
    // {1}" with its single argument, throws and also ends at the English text.
    if (format.find("{0}") != std::string::npos)
        try
        {
            return fmt::format(fmt::runtime(format), number);
        }
        catch (const fmt::format_error&)
        {
        }
    return fmt::format("Day {}", number);
}

void DebugChaptersDaysSelector::LoadDay(int dayNumber)
{
    for (const auto& chapter : MissionList::GetAllChapters())
        for (std::size_t index = 0; index < chapter->days.size(); ++index)
            if (chapter->days[index].number == dayNumber)
            {
                currentChapter = chapter;
                currentChapterDayIndex = static_cast<int>(index);
                // LoadSctipts calls this method, so passing true would send the two calling each
                // other without end.
                RefreshSelector(false);
                return;
            }
    RefreshSelector(false);
}

void DebugChaptersDaysSelector::RefreshSelector(bool refreshController)
{
    if (!currentChapter)
        return;
    if (textChapterName)
        textChapterName->text = GetHumanChapterName(currentChapter.get());
    // This is the place within the chapter, not the story's number: in a chapter with days 4, 5
    // and 6, day 5 shows as 2.
    if (textDayName)
        textDayName->text = DayName(currentChapterDayIndex + 1);
    const auto& days = currentChapter->days;
    // A chapter without days fails the range check, and the panel keeps the rows it had.
    if (refreshController && controller && currentChapterDayIndex >= 0 && currentChapterDayIndex < static_cast<int>(days.size()))
        controller->LoadSctipts(days[static_cast<std::size_t>(currentChapterDayIndex)].number);
}

void DebugChaptersDaysSelector::ChooseChapter(int number, int fallbackNumber)
{
    // With 8 chapters, next from 8 asks for 9 and falls back to 1, and previous from 1 asks for 0
    // and falls back to 8. A number in range whose chapter isn't found takes the fallback too.
    AssetRef<Chapter> chosen = number >= 1 && number <= ChaptersCount() ? MissionList::GetChapterByNumber(number) : nullptr;
    currentChapter = chosen ? chosen : MissionList::GetChapterByNumber(fallbackNumber);
    currentChapterDayIndex = 0;
    RefreshSelector(true);
}

void DebugChaptersDaysSelector::NextChapter()
{
    ChooseChapter(currentChapter ? currentChapter->number + 1 : 0, 1);
}

void DebugChaptersDaysSelector::PreviousChapter()
{
    ChooseChapter(currentChapter ? currentChapter->number - 1 : 0, ChaptersCount());
}

void DebugChaptersDaysSelector::StepDay(int step)
{
    if (!currentChapter || currentChapter->days.empty())
        return;
    const int count = static_cast<int>(currentChapter->days.size());
    // The remainder of a negative number is negative in C++, hence the added count: with 3 days, a
    // step back from 0 gives (-1 + 3) % 3 = 2.
    currentChapterDayIndex = ((currentChapterDayIndex + step) % count + count) % count;
    RefreshSelector(true);
}

void DebugEventRow::Describe(Description<DebugEventRow>& d)
{
    d.Field("startButton", &DebugEventRow::startButton);
    d.Field("completeButton", &DebugEventRow::completeButton);
    d.Field("finishButton", &DebugEventRow::finishButton);
    d.Field("text", &DebugEventRow::text);
}

std::vector<GameEvent> DebugEventRow::KnownEvents()
{
    std::vector<GameEvent> known;
    // ValentinesDay serves as the upper bound, so an event numbered after it is not listed until
    // the bound moves.
    for (int value = 0; value <= static_cast<int>(GameEvent::ValentinesDay); ++value)
        if (GameEventController::GetGameEvent(static_cast<GameEvent>(value)))
            known.push_back(static_cast<GameEvent>(value));
    return known;
}

void DebugEventRow::OnWake()
{
    // The handler reads eventName at the click, so it can be attached before Init sets the event.
    if (completeButton)
        completeButton->onClick.Add(this, [this] { CompleteEvent(); });
    if (finishButton)
        finishButton->onClick.Add(this, [this] { FinishEvent(); });
    // The events of this build start by their own rules only; there is no way to force one.
    if (startButton)
        startButton->Owner().SetActive(false);
}

void DebugEventRow::OnDestroy()
{
    for (const auto& button : {completeButton, finishButton})
        if (button)
            button->onClick.Remove(this);
}

void DebugEventRow::Init(GameEvent event, const Ref<DebugScrollScriptController>& player)
{
    // Until this runs the row stands for its default event, so Init must come before any click.
    eventName = event;
    controller = player;
    if (text)
        text->text = EnumName(event);
}

void DebugEventRow::CompleteEvent()
{
    Logger::LogError("Use FinishEvent instead of CompleteEvent");
}

void DebugEventRow::FinishEvent()
{
    // Looked up again at the click; if the event is no longer found, the panel still closes.
    if (const auto definition = GameEventController::GetGameEvent(eventName))
        definition->FinishEvent();
    if (controller)
        controller->Close();
}

}

template class engine::Registered<game::DebugChaptersDaysSelector>;
template class engine::Registered<game::DebugEventRow>;
