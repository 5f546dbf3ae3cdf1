#pragma once

#include "locale/Locale.h"
#include "shop/BonusItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game
{
/// When a server letter may appear. Other values never do.
enum class ShowCondition
{
    none = 0,
    updateMissionsReset = 1,
    updateOfficeResetHotfix = 2
};

/// What a server letter says, in each language, and what it gives.
struct InGameSystemLetterData
{
    /// None when the text is not such a record.
    static std::optional<InGameSystemLetterData> Read(const std::string& json);
    /// A text for every language, each empty: the blank that tools fill.
    static DictionaryOfLocaleAndString GetDictionaryWithAllLocales();

    // The language's text, else the English one, else "".
    std::string GetLabel(Locale locale) const { return TextOf(label, locale); }
    std::string GetDescription(Locale locale) const { return TextOf(description, locale); }
    std::string GetSign(Locale locale) const { return TextOf(sign, locale); }

    DictionaryOfLocaleAndString label;
    DictionaryOfLocaleAndString description;
    DictionaryOfLocaleAndString sign;
    std::vector<BonusItem> bonuses;

private:
    static std::string TextOf(const DictionaryOfLocaleAndString& texts, Locale locale);
};

/// A message of the game's server protocol: its op code and its payload.
struct ServerMessage
{
    static constexpr std::int16_t systemLetterReceived = 14;

    /// An integer payload goes as its four little-endian bytes.
    static ServerMessage WithInt(std::int16_t opCode, std::int32_t value);

    std::int16_t opCode = 0;
    std::vector<std::uint8_t> payload;
};

/// A letter that the game server addresses to the player, from the player information of the server's data.
struct InGameSystemLetter
{
    /// Reads one element of the server's "letters" array; none when it is not one.
    static std::optional<InGameSystemLetter> FromJson(const std::string& json);

    /// The preference key that marks the letter received on this device. A letter without an id is told apart by a
    /// digest of its content, so that letters without ids don't hide one another.
    std::string settingsStoreId() const;
    bool localReceived() const;
    void setLocalReceived() const;

    /// Reads `data` into `letterData`; false when it is empty or not a letter.
    bool DeserializeData();
    /// Whether the save's state lets it appear now.
    bool IsSatisfyToCondition() const;
    /// Acknowledges the read letter: clears its repair flag, marks it on the device and empties `data`.
    /// Gives the message that tells the server, for a letter with an id.
    std::optional<ServerMessage> SendReceived();

    std::optional<std::int32_t> id;
    std::string data;
    int condition = static_cast<int>(ShowCondition::none);
    std::optional<InGameSystemLetterData> letterData;
};

/// Which of the server's letters are to be queued at this start, and which only to be acknowledged again.
struct SystemLetterSorting
{
    std::vector<InGameSystemLetter> toShow;
    /// Already read on this device: the server is told again while it keeps sending them.
    std::vector<ServerMessage> toAcknowledge;
};
SystemLetterSorting SortSystemLetters(std::vector<InGameSystemLetter> letters);
}
