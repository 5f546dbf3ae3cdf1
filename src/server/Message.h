#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game
{
/// What a message to or from the game server is about. The numbers are the server's.
enum class OpCode : std::int16_t
{
    Response = -1,
    /// Whether the server answers at all.
    Connection = 1,
    /// The server's data for this start: its clock, its switches and the player's information.
    ServerData = 2,
    FindSaves = 4,
    ConnectFacebook = 5,
    ConfirmSavesImport = 6,
    CancelSavesImport = 7,
    ConnectApple = 10,
    ConfirmSavesImportApple = 11,
    CancelSavesImportApple = 12,
    SystemLetterReceived = 14
};

enum class ResponseStatus : std::int32_t
{
    Success = 0,
    Error = 1
};

/// The unit of every exchange with the game server: an op code, a status and a payload. On the wire it is the op code's
/// two bytes, the status's four, then the payload, all little-endian.
struct Message
{
    /// An integer payload goes as its four little-endian bytes.
    static Message WithInt(OpCode opCode, std::int32_t value);
    static Message WithJson(OpCode opCode, std::string json);

    std::string Encode() const;
    /// None when the bytes are too few to hold a message.
    static std::optional<Message> Decode(std::string_view bytes);

    bool HasData() const { return !payload.empty(); }
    /// The payload read as an integer; none unless it is four bytes.
    std::optional<std::int32_t> Int() const;

    OpCode opCode = OpCode::Response;
    ResponseStatus status = ResponseStatus::Success;
    std::string payload;
};
}
