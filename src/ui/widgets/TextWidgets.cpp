/*
 * Keeps three kinds of text up to date. While enabled, TimeShow rewrites its label from `time` on
 * the ticks of UpdateManager and on a change of locale; a score is wrapped in its fixed texts and
 * then sets the left edge by its length; a placeholder is checked on every update.
 */
#include "ui/widgets/TextWidgets.h"

#include "core/frame/UpdateManager.h"
#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"

#include <fmt/format.h>

namespace game
{
namespace
{

constexpr int timeShowInterval = 5;

int CharacterCount(const std::string& text)
{
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

}

void TimeShow::Describe(Description<TimeShow>& d)
{
    d.Field("type", &TimeShow::type);
}

void TimeShow::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, timeShowInterval);
    languageChange = LocaleController::localeChanged.Subscribe([this](Locale, Locale) { UpdateText(); });
}

void TimeShow::OnDisable()
{
    // Undoes both steps of OnEnable: the locale callback holds `this` and must not outlive the
    // component.
    UpdateManager::instance()->RemoveObserver(this, timeShowInterval);
    languageChange.Cancel();
}

void TimeShow::UpdateText() const
{
    GetComponent<Text>()->text = Format();
}

std::string TimeShow::Format() const
{
    // Rounded before it is split, so 59.6 seconds read as "01:00" and not as 60 seconds; a
    // negative time shows as zero.
    const int seconds = RoundToInt(std::max(time, 0.0f));
    const int minutes = seconds / 60 % 60;
    // Not wrapped at 24: 90000 seconds are one day, still below the two that switch to days, and
    // read "25:00" in HourMinColon.
    const int hours = seconds / 3600;
    const int days = hours / 24;
    LocaleController& texts = LocaleController::instance();
    if (days >= 2)
    {
        // The word follows the last digits, as Russian needs: 21 "day1", 22 "day2-4", 25 and 11 to 14 "day5+".
        const bool isTeen = days % 100 >= 11 && days % 100 <= 14;
        const char* word = isTeen ? "day5+" : days % 10 == 1 ? "day1" : days % 10 >= 2 && days % 10 <= 4 ? "day2-4" : "day5+";
        return fmt::format("{} {}", days, texts.GetLabel(word));
    }
    // The pattern comes from the locale, so fmt can't check it at compile time; the label has to
    // suit two whole numbers, hours first.
    if (type == TimeShowType::HourMin)
        return fmt::format(fmt::runtime(texts.GetLabel("timeHourMin")), hours, minutes);
    // Minutes and seconds leave the hours out: 3700 seconds read "01:40".
    return type == TimeShowType::HourMinColon ? fmt::format("{:02}:{:02}", hours, minutes)
                                              : fmt::format("{:02}:{:02}", minutes, seconds % 60);
}

void ScoreInTextChanger::Describe(Description<ScoreInTextChanger>& d)
{
    d.Field("textArea", &ScoreInTextChanger::textArea);
    d.Field("constStart", &ScoreInTextChanger::constStart);
    d.Field("constEnd", &ScoreInTextChanger::constEnd);
    d.Field("leftOffsetsByDigits", &ScoreInTextChanger::leftOffsetsByDigits);
}

void ScoreInTextChanger::SetScore(int newScore)
{
    value = newScore;
    SetScoreForTextArea(std::to_string(value));
}

void ScoreInTextChanger::SetTextForTextArea(const std::string& text) const
{
    if (!textArea)
        return;
    textArea->text = text;
    if (leftOffsetsByDigits.empty())
        return;
    // The fixed texts count too. With three offsets, one character takes the first and five take
    // the last; an empty text also takes the first.
    const int entry = std::clamp(CharacterCount(text), 1, static_cast<int>(leftOffsetsByDigits.size())) - 1;
    const auto rect = textArea->GetComponent<RectTransform>();
    rect->SetOffsetMin({leftOffsetsByDigits[entry], rect->offsetMin().y});
}

void PlaceholderController::OnUpdate()
{
    Owner().Find("Placeholder")->GetComponent<Text>()->SetEnabled(Owner().Find("Text")->GetComponent<Text>()->text.empty());
}

}

template class engine::Registered<game::TimeShow>;
template class engine::Registered<game::ScoreInTextChanger>;
template class engine::Registered<game::PlaceholderController>;
