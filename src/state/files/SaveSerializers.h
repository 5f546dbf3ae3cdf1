#pragma once

#include <optional>
#include <string>

namespace game
{

/// The JSON text of the save's records: SaveData, its three other parts, a map's record, and the change records that
/// a cutscene's baked changes are made of.
namespace SaveJson
{
template <class Record>
std::string Write(const Record& record);
/// Throws when the text is not such a record. A member that it lacks keeps its default; an unknown one is ignored.
template <class Record>
Record Read(const std::string& text);
}

/// The way from a record's JSON to the bytes of its file, and back. Errors are the caller's to catch.
class ISaveSerializer
{
public:
    virtual ~ISaveSerializer() = default;

    template <class Record>
    std::string Serialize(const Record& record) const
    {
        return Encode(SaveJson::Write(record));
    }

    /// No bytes are no record.
    template <class Record>
    std::optional<Record> Deserialize(const std::string& bytes) const
    {
        return bytes.empty() ? std::nullopt : std::optional(SaveJson::Read<Record>(Decode(bytes)));
    }

private:
    virtual std::string Encode(const std::string& json) const = 0;
    virtual std::string Decode(const std::string& bytes) const = 0;
};

/// The form in which the game saves.
class JsonEncryptedSaveSerializer final : public ISaveSerializer
{
    std::string Encode(const std::string& json) const override;
    std::string Decode(const std::string& bytes) const override;
};

/// Plain text, for looking into a save.
class JsonSaveSerializer final : public ISaveSerializer
{
public:
    explicit JsonSaveSerializer(bool indented = false) : indented(indented) {}

private:
    std::string Encode(const std::string& json) const override;
    std::string Decode(const std::string& bytes) const override { return bytes; }

    bool indented;
};

/// BSON.
class JsonBinarySaveSerializer final : public ISaveSerializer
{
    std::string Encode(const std::string& json) const override;
    std::string Decode(const std::string& bytes) const override;
};

}
