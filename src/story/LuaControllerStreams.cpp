/*
 * Keeps the books on script streams: which figures, routines, priority and blocked objects belong
 * to each stream id. Blocking a figure first breaks the side streams that hold it, then enters it
 * in the new stream's list and raises its priority. Ending a stream goes through BreakAsyncScript,
 * which frees the figures, stops the routines and erases the entries under that id. The main
 * stream is special: it has a fixed priority, and it is left alone when side streams are broken
 * over a figure.
 */
#include "story/LuaController.h"

#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/ScriptsPriority.h"
#include "characters/director/StageDirector.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "story/script/ActionScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game
{

namespace
{

void DestroyBubble(CharacterBaseScriptController& character)
{
    if (character.sayDialog)
        Destroy(character.sayDialog->OwnerRef());
    // Cleared so that no later call reaches the destroyed dialog through this pointer.
    character.sayDialog = nullptr;
}

bool IsThis(const std::string& text)
{
    static constexpr std::string_view word = "this";
    // Only the text is lowered, as the word is lower case already. The cast matters because
    // std::tolower is undefined for negative char values.
    return std::ranges::equal(text, word, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}

int LuaController::NextId()
{
    // Ids run from 1 up to maxStreamId and then start at 1 again, not at 0.
    streamId = streamId + 1 > maxStreamId ? 1 : streamId + 1;
    return streamId;
}

ScriptsPriority LuaController::GetPriority(int id) const
{
    if (id == mainStreamId)
        return ScriptsPriority::Main;
    // A stream without an entry counts as Background.
    const auto found = priority.find(id);
    return found == priority.end() ? ScriptsPriority::Background : found->second;
}

void LuaController::BlockCharacter(int id, const Ref<CharacterBaseScriptController>& character, ScriptsPriority scriptPriority)
{
    if (!character)
        return;
    // Must come first: breaking a stream sets its figures to Free, which would undo the priority
    // set below, and a side stream already listing the figure would break itself.
    BreakAllStreamWithThisCharacter(character, false);
    characterBuffer[id].push_back(character);
    character->SetScriptPriority(scriptPriority);
    character->StopAllAction(true, true, "Idle");
    DestroyBubble(*character);
}

// Unlike BlockCharacter, this lets the figure's current action run on and takes Main whatever the
// id.
void LuaController::BlockCharacterInMainScript(int id, const Ref<CharacterBaseScriptController>& character)
{
    if (!character)
        return;
    BreakAllStreamWithThisCharacter(character, false);
    characterBuffer[id].push_back(character);
    character->SetScriptPriority(ScriptsPriority::Main);
    DestroyBubble(*character);
}

void LuaController::MapBlockCharacter(const ActionScript& action, int id)
{
    if (!Controllers::stageDirector)
        return;
    const auto& characters = Controllers::stageDirector->characterList;
    // Searched from the back, so of several figures with the same name the one listed last is
    // taken.
    const auto last = std::find_if(characters.rbegin(), characters.rend(),
                                   [&](const auto& character) { return character && character->name() == action.name; });
    if (last != characters.rend())
        BlockCharacter(id, *last, GetPriority(id));
}

// Turns a script's reference into a figure id. With figures of ids 7 and 12 in the stream, "this"
// gives "7", "1" gives "12", "2" and "-1" give an empty string, and "1a" comes back unchanged. For
// the main stream, or one without a list, the text is returned as it is.
std::string LuaController::GetCharacterIdInList(const std::string& idInListOrName, int id) const
{
    const auto found = characterBuffer.find(id);
    if (id == mainStreamId || found == characterBuffer.end())
        return idInListOrName;
    const auto& list = found->second;
    const auto idOf = [&](std::size_t index) {
        // A reference past the stream's list names nobody: the empty name reaches no figure.
        return index < list.size() && list[index] ? std::to_string(list[index]->id) : std::string();
    };
    if (IsThis(idInListOrName))
        return idOf(0);
    int index = 0;
    const auto* begin = idInListOrName.data();
    const auto* end = begin + idInListOrName.size();
    // The whole text must be a number; one too large for int fails to parse and is treated as a
    // name.
    if (const auto [rest, error] = std::from_chars(begin, end, index); error == std::errc() && rest == end && begin != end)
        return index < 0 ? std::string() : idOf(static_cast<std::size_t>(index));
    return idInListOrName;
}

bool LuaController::CheckIsBuzy(int id, ScriptsPriority scriptPriority) const
{
    if (id == mainStreamId)
        return true;
    const auto found = characterBuffer.find(id);
    if (found == characterBuffer.end())
        return false;
    // Null entries are passed over, so an empty list counts as busy.
    return std::ranges::none_of(
        found->second, [&](const auto& character) { return character && character->scriptPriority() != scriptPriority; });
}

bool LuaController::CheckIsPath(int id) const
{
    if (id == mainStreamId)
        return false;
    const auto found = characterBuffer.find(id);
    if (found == characterBuffer.end())
        return true;
    // An empty list gives false, while a missing list gives true above.
    if (found->second.empty())
        return false;
    return std::ranges::none_of(found->second, [](const auto& character) { return character && character->GetPathCount() > 0; });
}

void LuaController::FreePeople(int id)
{
    const auto found = characterBuffer.find(id);
    if (found == characterBuffer.end())
        return;
    // The list itself stays; BreakAsyncScript erases it afterwards.
    for (const auto& character : found->second)
    {
        if (!character)
            continue;
        character->isChangeMapMove = false;
        character->SetScriptPriority(ScriptsPriority::Free);
    }
}

void LuaController::BreakAsyncScript(int id, bool isFinish)
{
    if (id == mainStreamId && !isFinish)
        return;
    // Has to run before characterBuffer is erased, since it finds the figures there.
    FreePeople(id);
    if (const auto found = coroutineBuffer.find(id); found != coroutineBuffer.end() && found->second)
        found->second.Stop();
    if (const auto found = secondCoroutineBuffer.find(id); found != secondCoroutineBuffer.end() && found->second)
        found->second.Stop();
    blockedObjects.erase(id);
    clickPoint.erase(id);
    clickMapName.erase(id);
    characterBuffer.erase(id);
    // After a normal finish the two routine handles stay in their maps; only a break removes them.
    if (!isFinish)
    {
        coroutineBuffer.erase(id);
        secondCoroutineBuffer.erase(id);
    }
    priority.erase(id);
}

void LuaController::StopAllAsyncScript()
{
    // The ids are copied first because BreakAsyncScript erases from the map being walked.
    std::vector<int> ids;
    for (const auto& [id, routine] : coroutineBuffer)
        ids.push_back(id);
    for (const int id : ids)
        BreakAsyncScript(id, false);
}

void LuaController::BreakAllAsyncScript()
{
    for (const auto& [id, routine] : coroutineBuffer)
        if (routine)
            routine.Stop();
}

void LuaController::BreakAllStreamWithThisCharacter(const Ref<CharacterBaseScriptController>& character, bool noDestroySayDialog)
{
    BreakOtherStreamsWith(character, noDestroySayDialog, std::nullopt);
}

void LuaController::BreakOtherStreamsWith(const Ref<CharacterBaseScriptController>& character, bool noDestroySayDialog,
                                          std::optional<ScriptsPriority> sparedPriority)
{
    if (characterBuffer.empty() || !character)
        return;
    // Collected before breaking, as each break erases from characterBuffer. With no spared
    // priority, every side stream holding the figure goes.
    std::vector<int> holding;
    for (const auto& [id, list] : characterBuffer)
        if (id != mainStreamId && std::ranges::find(list, character) != list.end() &&
            (!sparedPriority || GetPriority(id) != *sparedPriority))
            holding.push_back(id);
    for (const int id : holding)
        BreakAsyncScript(id, false);
    if (!noDestroySayDialog)
        DestroyBubble(*character);
}

RoutineHandle LuaController::AddSecondCoroutine(int id, Routine routine)
{
    auto handle = StartCoroutine(std::move(routine));
    // Stored so that BreakAsyncScript can stop it with the stream; there is one slot per id.
    secondCoroutineBuffer[id] = handle;
    return handle;
}

bool LuaController::CheckScriptPriority(const Ref<CharacterBaseScriptController>& character, ScriptsPriority scriptPriority) const
{
    // Strictly lower: an equal priority does not give way.
    return character && character->scriptPriority() < scriptPriority;
}

bool LuaController::SetScriptPriority(const Ref<CharacterBaseScriptController>& character, ScriptsPriority scriptPriority,
                                      std::optional<ScriptsPriority> requestedAt)
{
    if (!character || character->scriptPriority() >= scriptPriority)
        return false;
    // A stream that holds the figure at the priority the request came with is the one that sent it: a walk it asked for
    // must not end it. Only the other streams let go.
    BreakOtherStreamsWith(character, scriptPriority == ScriptsPriority::CharacterClick, requestedAt);
    // Set after the break, which puts the figures it releases back to Free.
    character->SetScriptPriority(scriptPriority);
    return true;
}

bool LuaController::HoldsAt(const Ref<CharacterBaseScriptController>& character, ScriptsPriority scriptPriority) const
{
    if (!character)
        return false;
    // Asks the streams' priorities, not the figure's own, so the main stream answers for Main.
    for (const auto& [id, list] : characterBuffer)
        if (GetPriority(id) == scriptPriority && std::ranges::find(list, character) != list.end())
            return true;
    return false;
}

int LuaController::GetStreamIdByObject(const std::string& objectName) const
{
    for (const auto& [id, name] : blockedObjects)
        if (name == objectName)
            return id;
    // The main stream's id doubles as the answer for an object that no stream blocks.
    return mainStreamId;
}

}
