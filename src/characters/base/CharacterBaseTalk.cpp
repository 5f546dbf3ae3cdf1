#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/base/Characters.h"
#include "characters/base/EventArgument.h"
#include "core/log/Logger.h"
#include "core/util/StringFunctions.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

// The bubble over a figure's head: speech, or a thought in a cloud.

namespace game
{
bool CharacterBaseScriptController::IsAddressedToMe(const std::string& who) const
{
    return CompareName(who) || who == textureOrAnimationName;
}

void CharacterBaseScriptController::Talk(const EventArguments& objects)
{
    const auto priority = EventArgument::Priority(objects, 0);
    const auto who = EventArgument::Text(objects, 1);
    const auto text = EventArgument::Text(objects, 2);
    if (!isActive || !priority || *priority < scriptPriority() || !who || !IsAddressedToMe(*who) || !text)
        return;
    const auto emoji = EventArgument::Text(objects, 3);
    const auto flag = EventArgument::Flag(objects, 4);
    if (objects.size() == 4 && emoji)
    {
        SetAnimatorParametr("isAlone", true);
        Talk(*text, *emoji, false, true);
    }
    else if (objects.size() == 5 && flag)
    {
        SetAnimatorParametr(name() == Characters::Hero ? "isAlone" : "Right", *flag);
        Talk(*text, emoji.value_or(""), false, true);
    }
    else
    {
        SetAnimatorParametr("isAlone", true);
        Talk(*text, "", false, true);
    }
}

void CharacterBaseScriptController::Talk(const std::string& text, const std::string& /*emoji*/, bool isDisappear,
                                         bool checkForPaused)
{
    if (checkForPaused && isPaused)
        return;
    const Ref<CharacterBaseScriptController> self(this);
    // A thought cloud gives way to speech; a speech bubble is used again.
    if (sayDialog && !CharacterNeighbours::IsSpeechBubble(sayDialog))
    {
        const auto bubble = CharacterNeighbours::NewBubble(CharacterNeighbours::BubbleKind::Speech);
        if (!bubble)
            return;
        CharacterNeighbours::CloseBubble(sayDialog);
        sayDialog = bubble;
    }
    if (!sayDialog)
        sayDialog = CharacterNeighbours::NewBubble(CharacterNeighbours::BubbleKind::Speech);
    if (sayDialog)
        CharacterNeighbours::ShowInBubble(sayDialog, text, self, isDisappear, checkForPaused);
}

void CharacterBaseScriptController::SayLine(const std::string& textTag, const std::string& text, const std::string& emoji,
                                            bool isDisappear, bool checkForPaused)
{
    shownText.clear();
    Talk(text, emoji, isDisappear, checkForPaused);
    const bool shown = sayDialog && shownText == text;
    spokenLineTag = shown ? textTag : std::string();
    spokenLineText = shown ? text : std::string();
    spokenLineDisappears = isDisappear;
    spokenLineChecksPause = checkForPaused;
    if (shown && !textTag.empty())
        languageChange = CharacterNeighbours::OnLanguageChange([this] { SayLineAgain(); });
}

void CharacterBaseScriptController::SayLineAgain()
{
    // Only while the bubble still says that line: another text put in since stays as it is.
    if (!sayDialog || spokenLineTag.empty() || shownText != spokenLineText)
        return;
    const std::string text = CharacterNeighbours::BubbleLineText(spokenLineTag);
    if (text.empty())
        return;
    // Set up anew, the bubble takes the size and the place of the new words.
    CharacterNeighbours::ShowInBubble(sayDialog, text, Ref<CharacterBaseScriptController>(this), spokenLineDisappears,
                                      spokenLineChecksPause);
    spokenLineText = text;
}

void CharacterBaseScriptController::Thought(const EventArguments& objects)
{
    const auto priority = EventArgument::Priority(objects, 0);
    const auto who = EventArgument::Text(objects, 1);
    const auto text = EventArgument::Text(objects, 2);
    if (!isActive || !priority || *priority < scriptPriority() || !who || !IsAddressedToMe(*who) || !text)
        return;
    Thought(*text);
}

void CharacterBaseScriptController::Thought(const std::string& text)
{
    if (isPaused)
        return;
    const Ref<CharacterBaseScriptController> self(this);
    // A speech bubble says the thought; a cloud is made anew.
    if (sayDialog && CharacterNeighbours::IsSpeechBubble(sayDialog))
    {
        CharacterNeighbours::ShowInBubble(sayDialog, text, self, true, true);
        return;
    }
    const auto cloud = CharacterNeighbours::NewBubble(CharacterNeighbours::BubbleKind::Thought);
    if (!cloud)
    {
        Logger::LogError("ThoughtCloudWindow can't be found!");
        return;
    }
    if (sayDialog)
        CharacterNeighbours::CloseBubble(sayDialog);
    sayDialog = cloud;
    CharacterNeighbours::ShowInBubble(sayDialog, text, self, true, true);
}

void CharacterBaseScriptController::EndTalk(const std::any& nameObject)
{
    const auto who = EventArgument::Text(nameObject);
    if (who && IsAddressedToMe(*who) && sayDialog)
        CharacterNeighbours::CloseBubble(sayDialog);
}

Routine CharacterBaseScriptController::ManyTalk(std::string text)
{
    isAction = true;
    tellingLines = true;
    // The figure is free to walk again however the lines end.
    struct ActionReset
    {
        ~ActionReset()
        {
            if (figure)
                figure->isAction = figure->tellingLines = false;
        }
        Ref<CharacterBaseScriptController> figure;
    } const reset{Ref<CharacterBaseScriptController>(this)};

    for (const std::string& line : StringFunctions::Split(text, '|'))
    {
        if (isPaused || ComparePriority(ScriptsPriority::Main))
            co_return;
        SetScriptPriority(ScriptsPriority::CharacterClick);
        Talk(line, "", true, true);
        // Without a bubble to close, nothing else would let go of the figure.
        if (!sayDialog)
        {
            if (ComparePriority(ScriptsPriority::CharacterClick))
                SetScriptPriority(ScriptsPriority::Free);
            co_return;
        }
        co_await While([this] { return static_cast<bool>(sayDialog); });
    }
}

Routine CharacterBaseScriptController::SayLines(std::string tags)
{
    std::vector<std::string> lines;
    for (const std::string& tag : StringFunctions::Split(tags, '|'))
        if (std::string text = CharacterNeighbours::BubbleLineText(tag); !text.empty())
            lines.push_back(std::move(text));
    if (lines.empty())
        co_return;
    // The lines are the figure's own: no ambient scene is handed to it until they are told.
    tellingLines = true;
    struct TellingReset
    {
        ~TellingReset()
        {
            if (figure)
                figure->tellingLines = false;
        }
        Ref<CharacterBaseScriptController> figure;
    } const reset{Ref<CharacterBaseScriptController>(this)};
    // From a scene's marker: the scene holds the figure in the story's main stream while it plays, and would end the
    // lines before the first. They are told once it is over, unless the story has taken the figure meanwhile.
    const auto scene = currentBehaviour();
    co_await While([&scene] { return scene && scene->IsPlaying(); });
    if (CharacterNeighbours::StoryRuns())
        co_return;
    if (ComparePriority(ScriptsPriority::Main))
        SetScriptPriority(ScriptsPriority::Free);
    co_await ManyTalk(fmt::format("{}", fmt::join(lines, "|")));
}

}
