/*
 * Turns letters that arrive as JSON into ones to show, and remembers which were received. A
 * letter's content is itself JSON inside a string, so FromJson reads the envelope and
 * DeserializeData the content later. SortSystemLetters separates letters already marked in the
 * local preferences from those whose condition holds and whose content can be read. SendReceived
 * closes a letter: it resets the condition's flag, sets the local mark and returns the message for
 * the caller to send.
 */
#include "shop/rewards/SystemLetter.h"

#include "engine/base/Fault.h"
#include "engine/describe/Data.h"
#include "engine/describe/Description.h"
#include "engine/platform/Preferences.h"
#include "state/GameState.h"

#include <fmt/format.h>

#include <array>
#include <functional>

namespace game
{
namespace
{
// Both the parser and the blank dictionary use this table, so a new language needs an entry here
// and a larger array size.
constexpr std::array<std::pair<std::string_view, Locale>, 5> localeNames = {
    {{"ru", Locale::ru}, {"en", Locale::en}, {"de", Locale::de}, {"es", Locale::es}, {"fr", Locale::fr}}};

DictionaryOfLocaleAndString ReadTexts(const engine::Data& texts)
{
    DictionaryOfLocaleAndString read;
    if (!texts.IsObject())
        return read;
    for (const auto& [name, text] : texts.Members())
    {
        // Unknown language names and values that aren't strings are skipped without rejecting the
        // letter.
        const auto* const found = std::ranges::find(localeNames, name, &std::pair<std::string_view, Locale>::first);
        if (found != localeNames.end() && text.IsString())
            read[found->second] = text.String();
    }
    return read;
}

/// FNV-1a: the same text gives the same key on every machine and in every build.
std::uint64_t Digest(std::string_view text)
{
    constexpr std::uint64_t offset = 14695981039346656037ULL;
    constexpr std::uint64_t prime = 1099511628211ULL;
    std::uint64_t hash = offset;
    for (const char c : text)
    {
        // The cast matters for non-ASCII text: where char is signed, such bytes would be
        // sign-extended and give another hash, and so another storage key.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= prime;
    }
    return hash;
}

/// Reads a JSON object with `read`; none when the text is not an object or doesn't fit.
template <class Record>
std::optional<Record> ReadObject(const std::string& json, const std::function<Record(const engine::Data&)>& read)
{
    try
    {
        const engine::Data root = engine::Data::Parse(json, "system letter");
        if (!root.IsObject())
            return std::nullopt;
        // Runs inside the try block, so a ContentError thrown while reading the fields also gives
        // none, just as malformed JSON does.
        return read(root);
    }
    catch (const engine::ContentError&)
    {
        return std::nullopt;
    }
}
}

std::optional<InGameSystemLetterData> InGameSystemLetterData::Read(const std::string& json)
{
    return ReadObject<InGameSystemLetterData>(json, [](const engine::Data& root) {
        InGameSystemLetterData letter;
        letter.label = ReadTexts(root["label"]);
        letter.description = ReadTexts(root["description"]);
        letter.sign = ReadTexts(root["sign"]);
        // Bonuses are optional; a letter without the array simply has none.
        if (root["bonuses"].IsArray())
            for (const engine::Data& bonus : root["bonuses"].Items())
                letter.bonuses.push_back(BonusItem::Read(bonus));
        return letter;
    });
}

DictionaryOfLocaleAndString InGameSystemLetterData::GetDictionaryWithAllLocales()
{
    DictionaryOfLocaleAndString blank;
    // Each known language gets a key, so callers can list them all before any text exists.
    for (const auto& [name, locale] : localeNames)
        blank[locale] = "";
    return blank;
}

std::string InGameSystemLetterData::TextOf(const DictionaryOfLocaleAndString& texts, Locale locale)
{
    // An empty text counts as missing: if French is asked for but blank, the English text is
    // returned, and an empty string only if that is blank too.
    for (const Locale wanted : {locale, Locale::en})
        if (const auto found = texts.find(wanted); found != texts.end() && !found->second.empty())
            return found->second;
    return "";
}

ServerMessage ServerMessage::WithInt(std::int16_t opCode, std::int32_t value)
{
    constexpr int bitsPerByte = 8;
    constexpr std::uint32_t byteMask = 0xFF;
    ServerMessage message{opCode};
    // Going through unsigned keeps the shifts free of sign bits. The lowest byte goes first: 258
    // becomes 2, 1, 0, 0, and -1 becomes four bytes of 255.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int byte = 0; byte < 4; ++byte)
        message.payload.push_back(static_cast<std::uint8_t>((bits >> (byte * bitsPerByte)) & byteMask));
    return message;
}

std::optional<InGameSystemLetter> InGameSystemLetter::FromJson(const std::string& json)
{
    // A field that is absent or of the wrong type keeps its default, and the letter is still
    // accepted.
    return ReadObject<InGameSystemLetter>(json, [](const engine::Data& root) {
        InGameSystemLetter letter;
        if (root["id"].IsNumber())
            letter.id = root["id"].Int();
        if (root["data"].IsString())
            letter.data = root["data"].String();
        if (root["condition"].IsNumber())
            letter.condition = root["condition"].Int();
        return letter;
    });
}

std::string InGameSystemLetter::settingsStoreId() const
{
    // A letter with id 7 is stored as "systemLetter_7". Without an id the key comes from the data,
    // so it holds only while the data is unchanged.
    if (id)
        return "systemLetter_" + std::to_string(*id);
    return fmt::format("systemLetter_{:016x}", Digest(data));
}

bool InGameSystemLetter::localReceived() const
{
    // The key's presence is the mark; its value isn't read.
    return engine::Preferences::HasKey(settingsStoreId());
}

void InGameSystemLetter::setLocalReceived() const
{
    engine::Preferences::SetInt(settingsStoreId(), 1);
}

bool InGameSystemLetter::DeserializeData()
{
    // Replaces any earlier result, so a failed read leaves no old content behind.
    letterData = data.empty() ? std::nullopt : InGameSystemLetterData::Read(data);
    return letterData.has_value();
}

bool InGameSystemLetter::IsSatisfyToCondition() const
{
    switch (static_cast<ShowCondition>(condition))
    {
    case ShowCondition::none:
        return true;
    case ShowCondition::updateMissionsReset:
        return GameState::GetMissionsReset();
    case ShowCondition::updateOfficeResetHotfix:
        return GameState::GetOfficeReset();
    }
    // A condition number outside the enum ends up here, so a letter with an unknown condition
    // isn't shown.
    return false;
}

std::optional<ServerMessage> InGameSystemLetter::SendReceived()
{
    // Clearing the flag stops further letters with the same condition from matching until it is
    // set again.
    if (condition == static_cast<int>(ShowCondition::updateOfficeResetHotfix))
        GameState::SetOfficeReset(false);
    else if (condition == static_cast<int>(ShowCondition::updateMissionsReset))
        GameState::SetMissionsReset(false);
    // Must run before the data is cleared: the key of a letter without an id is the digest of that
    // data, and the mark would land under a different key.
    setLocalReceived();
    std::optional<ServerMessage> message;
    // Without an id there is nothing to tell the server, and the local mark is the sole record.
    if (id)
        message = ServerMessage::WithInt(ServerMessage::systemLetterReceived, *id);
    data.clear();
    return message;
}

SystemLetterSorting SortSystemLetters(std::vector<InGameSystemLetter> letters)
{
    SystemLetterSorting sorting;
    for (InGameSystemLetter& letter : letters)
    {
        if (letter.localReceived())
        {
            // A marked letter that arrives again is acknowledged again rather than shown; one
            // without an id is just dropped.
            if (letter.id)
                sorting.toAcknowledge.push_back(ServerMessage::WithInt(ServerMessage::systemLetterReceived, *letter.id));
            continue;
        }
        // The condition comes first, so content is parsed only for letters that meet it. Parsing
        // also fills letterData, so it must precede the move. Letters that fail here aren't marked
        // and can be shown by a later sort.
        if (letter.IsSatisfyToCondition() && letter.DeserializeData())
            sorting.toShow.push_back(std::move(letter));
    }
    return sorting;
}
}
