/*
 * Lists the fields of the dialog settings for the engine's descriptions and turns their raw values
 * into the names and texts that the dialog window shows. A speaker's index is looked up in the
 * table of characters, and the name "Player" becomes "Hero" there, in the side lists and in the
 * starting poses, so that one name serves as the key for them all. Texts are found by tag and fall
 * back to the tag itself. An art picture keeps a flag of having been shown, which the window reads
 * after the last line to decide what to hide.
 */
#include "cutscenes/dialogs/Dialog.h"

#include "core/log/Logger.h"
#include "core/util/StaticStrings.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"

#include <algorithm>

namespace game
{

void DialogCharacterBodyInfo::Describe(Description<DialogCharacterBodyInfo>& d)
{
    d.Field("characterIndex", &DialogCharacterBodyInfo::characterIndex);
    d.Field("body", &DialogCharacterBodyInfo::body);
    d.Field("bodyIndex", &DialogCharacterBodyInfo::bodyIndex);
}

void Say::Describe(Description<Say>& d)
{
    d.Field("characterIndex", &Say::characterIndex);
    d.Field("anim", &Say::anim);
    d.Field("animIndex", &Say::animIndex);
    d.Field("parametr", &Say::parametr);
    d.Field("idTasks", &Say::idTasks);
    d.Field("body", &Say::body);
    d.Field("bodyIndex", &Say::bodyIndex);
    d.Field("emoji", &Say::emoji);
    d.Field("thought", &Say::thought);
    d.Field("thoughtIndex", &Say::thoughtIndex);
    d.Field("hideName", &Say::hideName);
    d.Field("textTag", &Say::textTag);
    d.Field("arts", &Say::arts);
    d.Field("artsAnimNames", &Say::artsAnimNames);
}

void Dialog::Describe(Description<Dialog>& d)
{
    d.Field("backgroundName", &Dialog::backgroundName);
    d.Field("backgroundIndex", &Dialog::backgroundIndex);
    d.Field("leftCharacters", &Dialog::leftCharacters);
    d.Field("rightCharacters", &Dialog::rightCharacters);
    d.Field("leftCharactersPriority", &Dialog::leftCharactersPriority);
    d.Field("rightCharactersPriority", &Dialog::rightCharactersPriority);
    d.Field("arts", &Dialog::arts);
    d.Field("says", &Dialog::says);
    d.Field("initialDialogCharacterBodies", &Dialog::initialDialogCharacterBodies);
}

void Bubble::Describe(Description<Bubble>& d)
{
    d.Field("textTag", &Bubble::textTag);
    d.Field("emoji", &Bubble::emoji);
}

void DialogArt::Describe(Description<DialogArt>& d)
{
    d.Field("animator", &DialogArt::animator);
}

void DialogArt::StartAnimation(const std::string& name)
{
    constexpr float crossFade = 0.3f;
    // Set even when there is no animator to play the state, as the flag is what the window goes by
    // when it sends "Hide" at the dialog's end.
    if (name == "Show")
        isShow = true;
    // Looked up on the first call that needs it, then kept, so an animator set in the template
    // takes precedence.
    if (!animator)
        animator = GetComponent<Animator>();
    if (animator)
        animator->CrossFadeInFixedTime(name, crossFade);
}

namespace
{

// Empty entries are kept and the rename matches a whole entry: {"Anna", "", "Player"} gives
// {"Hero", "", "Anna"}.
std::vector<std::string> Reversed(const std::vector<std::string>& side)
{
    std::vector<std::string> names(side.rbegin(), side.rend());
    for (auto& name : names)
        name = Dialog::FixPlayerToHero(name);
    return names;
}

}

std::vector<std::string> Dialog::GetLeftCharacters() const
{
    return Reversed(leftCharactersPriority);
}

std::vector<std::string> Dialog::GetRightCharacters() const
{
    return Reversed(rightCharactersPriority);
}

std::map<std::string, std::string> Dialog::GetInitialDialogCharacterBodies() const
{
    std::map<std::string, std::string> bodies;
    for (const auto& info : initialDialogCharacterBodies)
        bodies.emplace(FixPlayerToHero(StaticStrings::GetCharacterNameFromIndex(info.characterIndex)), info.body);
    return bodies;
}

// Not const, because a bad index is written back as 0: the error is logged once for this object,
// and a later call finds the index valid. A copy of the line corrects only itself.
std::string Say::GetCharacter()
{
    const auto table = StaticStrings::Characters();
    if (characterIndex < 0 || characterIndex >= static_cast<int>(table.size()))
    {
        characterIndex = 0;
        Logger::LogError("Во фразе с локализацией " + textTag + " некорректный персонаж");
    }
    // With an empty table even index 0 is out of range, so the name comes back empty.
    return table.empty() ? std::string() : Dialog::FixPlayerToHero(table[static_cast<std::size_t>(characterIndex)]);
}

std::string Say::GetLocalizedText() const
{
    const auto* record = LocaleController::instance().GetDialogLocale(textTag, GameState::GetCurrentChapter());
    return record ? record->text : textTag;
}

std::string Bubble::GetLocalizedText() const
{
    // A bubble without words: a student's says it in a picture.
    if (textTag.empty())
        return {};
    const auto* record = LocaleController::instance().GetMissionBubbleLocale(textTag);
    return record ? record->text : textTag;
}

}

template class engine::Registered<game::DialogCharacterBodyInfo>;
template class engine::Registered<game::Say>;
template class engine::Registered<game::Dialog>;
template class engine::Registered<game::Bubble>;
template class engine::Registered<game::DialogArt>;
