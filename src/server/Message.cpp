/*
 * Turns messages into the server's byte layout and back, building integers byte by byte so that
 * the result does not depend on the machine's byte order.
 */
#include "server/Message.h"

namespace game
{
namespace
{
// Two bytes of op code and four of status; the payload starts at offset 6.
constexpr std::size_t headerSize = 6;

template <class T>
void Append(std::string& bytes, T value)
{
    // Shifting the unsigned form keeps negative values well defined: the op code -1 is written as
    // FF FF, and the 32-bit value 258 as 02 01 00 00.
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// Does no bounds check: the caller makes sure that sizeof(T) bytes are there from the offset on.
template <class T>
T Read(std::string_view bytes, std::size_t at)
{
    std::make_unsigned_t<T> bits = 0;
    // Going through unsigned char stops a byte of 0x80 or more from being sign-extended over the
    // higher bytes.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<std::make_unsigned_t<T>>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return static_cast<T>(bits);
}
}

Message Message::WithInt(OpCode opCode, std::int32_t value)
{
    Message message{opCode};
    Append(message.payload, value);
    return message;
}

Message Message::WithJson(OpCode opCode, std::string json)
{
    return {opCode, ResponseStatus::Success, std::move(json)};
}

std::string Message::Encode() const
{
    std::string bytes;
    Append(bytes, static_cast<std::int16_t>(opCode));
    Append(bytes, static_cast<std::int32_t>(status));
    return bytes + payload;
}

std::optional<Message> Message::Decode(std::string_view bytes)
{
    // Exactly six bytes make a valid message with an empty payload.
    if (bytes.size() < headerSize)
        return std::nullopt;
    return Message{static_cast<OpCode>(Read<std::int16_t>(bytes, 0)), static_cast<ResponseStatus>(Read<std::int32_t>(bytes, 2)),
                   std::string(bytes.substr(headerSize))};
}

std::optional<std::int32_t> Message::Int() const
{
    if (payload.size() != sizeof(std::int32_t))
        return std::nullopt;
    return Read<std::int32_t>(payload, 0);
}
}
