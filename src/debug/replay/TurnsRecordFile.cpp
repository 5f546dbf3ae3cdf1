/*
 * Converts a TurnsRecord to the JSON text of a replay file and back. TurnMembers and
 * VersionMembers name each member once and hand it to a visitor, MemberWriter or MemberReader, so
 * both directions share one set of keys. Deserialize starts from a default record and fills it; it
 * throws when the generator's state, the list of turns or a turn's type is missing. The scene and
 * the running routines are written but not read back.
 */
#include "debug/replay/TurnsRecord.h"

#include "core/util/StringFunctions.h"
#include "debug/replay/SceneSnapshot.h"
#include "debug/replay/XmlAsJson.h"

#include <nlohmann/json.hpp>

namespace game
{
namespace
{

using RecordJson = nlohmann::ordered_json;

// A name's position must equal its TurnType value, because NewTurn casts the index found here to
// the enum.
constexpr std::array turnTypeNames{"Click", "Mortar", "Board", "CounterLongTap", "SkipLevelEndClick"};
// Serialize takes a key from here for every word of the generator's state, so there must be at
// least as many names as words.
constexpr std::array stateWordNames{"s0", "s1", "s2", "s3"};

/// One list of a turn's members serves writing and reading.
void TurnMembers(RecordedTurnInfo& turn, auto&& member)
{
    member("BoardId", turn.BoardId);
    member("TurnTime", turn.TurnTime);
    if (auto* swap = dynamic_cast<BoardTurn*>(&turn))
    {
        member("StartCoord", swap->StartCoord);
        member("TargetCoord", swap->TargetCoord);
    }
    else if (auto* mortar = dynamic_cast<MortarTurn*>(&turn))
        member("TargetCoord", mortar->TargetCoord);
    else if (auto* longTap = dynamic_cast<CounterLongTapTurn*>(&turn))
        member("CounterName", longTap->CounterName);
}

// The version's type is deduced because Serialize passes a const GameVersion and Deserialize one
// that can be changed.
void VersionMembers(auto& version, auto&& member)
{
    member("BuildVersion", version.BuildVersion);
    member("BuildNumber", version.BuildNumber);
    member("AssetBundlesVersionNumber", version.AssetBundlesVersionNumber);
    member("Platform", version.Platform);
}

struct MemberWriter
{
    void operator()(const char* name, const auto& value) const { object[name] = value; }
    // Chosen over the template above for a Vec2i, so the cell (3, 5) is written as {"x":3,"y":5}.
    void operator()(const char* name, const Vec2i& cell) const { object[name] = {{"x", cell.x}, {"y", cell.y}}; }

    RecordJson& object;
};

/// A member that is missing or null keeps its value.
struct MemberReader
{
    void operator()(const char* name, auto& value) const
    {
        // Reading an absent key with operator[] is undefined on a const JSON object, so contains
        // has to come first.
        if (object.contains(name) && !object[name].is_null())
            object[name].get_to(value);
    }
    void operator()(const char* name, Vec2i& cell) const
    {
        if (object.contains(name))
            cell = {object[name].value("x", 0), object[name].value("y", 0)};
    }

    const RecordJson& object;
};

// Takes a number, a number in quotes or a name. "Board" is found at index 2, so it leads to the
// same case as 2 and "2". An unknown name gets index 5, one past the list, which matches no case
// and ends in the throw at the bottom.
std::shared_ptr<RecordedTurnInfo> NewTurn(const RecordJson& type)
{
    if (!type.is_primitive())
        throw std::invalid_argument("a turn's type is neither a name nor a number");
    const std::string text = type.is_string() ? type.get<std::string>() : type.dump();
    const auto named = static_cast<int>(std::ranges::find(turnTypeNames, text) - turnTypeNames.begin());
    switch (static_cast<TurnType>(StringFunctions::ParseNumber<int>(text).value_or(named)))
    {
    case TurnType::Click:
        return std::make_shared<ClickTurn>();
    case TurnType::Mortar:
        return std::make_shared<MortarTurn>();
    case TurnType::Board:
        return std::make_shared<BoardTurn>();
    case TurnType::CounterLongTap:
        return std::make_shared<CounterLongTapTurn>();
    case TurnType::SkipLevelEndClick:
        return std::make_shared<SkipLevelEndClickTurn>();
    }
    throw std::invalid_argument("there is no turn of the type " + text);
}

}

std::string TurnsRecord::Serialize() const
{
    RecordJson version;
    VersionMembers(GameVersion, MemberWriter{version});
    RecordJson state;
    // Words are stored as signed 32-bit numbers and cast back on reading: 4294967295 is written as
    // -1 and becomes 4294967295 again.
    for (std::size_t word = 0; word < RandomState.size(); ++word)
        state[stateWordNames[word]] = static_cast<std::int32_t>(RandomState[word]);
    RecordJson turns = RecordJson::array();
    // Adding a turn may move the earlier ones in memory, so each writer's reference is used up
    // before the next turn is added.
    for (const auto& turn : RecordedTurns)
        TurnMembers(*turn, MemberWriter{turns.emplace_back(RecordJson{{"TurnType", turn->TurnType}})});

    const RecordJson record{{"Date", Date.ToIsoString()},
                            {"GameVersion", version},
                            {"PlayerId", PlayerId},
                            {"LevelXmlRoot", XmlAsJson::FromXml(LevelXmlRoot)},
                            {"LevelNumber", LevelNumber},
                            {"randomStateJson", state.dump()},
                            {"RecordedTurns", turns},
                            {"SceneJson", SceneSnapshot::SceneJson()},
                            {"Logs", Logs},
                            {"RunningCoroutines", SceneSnapshot::RunningCoroutines()}};
    // Invalid UTF-8, which a logged message may contain, is replaced. The default handler would
    // throw and the whole record would be lost.
    return record.dump(-1, ' ', false, RecordJson::error_handler_t::replace);
}

std::shared_ptr<TurnsRecord> TurnsRecord::Deserialize(const std::string& json)
{
    const RecordJson file = RecordJson::parse(json);
    auto record = std::make_shared<TurnsRecord>();
    const MemberReader member{file};
    // An absent or unreadable date gives a default DateTime and does not stop the reading.
    record->Date = DateTime::Parse(file.value("Date", "")).value_or(DateTime());
    if (file.contains("GameVersion"))
        VersionMembers(record->GameVersion, MemberReader{file["GameVersion"]});
    member("PlayerId", record->PlayerId);
    member("LevelNumber", record->LevelNumber);
    member("Logs", record->Logs);
    if (file.contains("LevelXmlRoot"))
        record->LevelXmlRoot = XmlAsJson::ToXml(file["LevelXmlRoot"]);

    // The state is a JSON text inside a JSON string, so it is parsed a second time.
    const RecordJson state = RecordJson::parse(file.at("randomStateJson").get<std::string>());
    for (std::size_t word = 0; word < stateWordNames.size(); ++word)
        record->RandomState[word] = static_cast<std::uint32_t>(state.at(stateWordNames[word]).get<std::int32_t>());
    // The object is made first, from the type alone, because TurnMembers looks at its class to
    // decide which members to read.
    for (const RecordJson& turn : file.at("RecordedTurns"))
        TurnMembers(*record->RecordedTurns.emplace_back(NewTurn(turn.at("TurnType"))), MemberReader{turn});
    return record;
}

}
