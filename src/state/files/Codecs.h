#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Bytes travel in std::string. Failures are exceptions, for the caller to log.

namespace game
{

/// Scrambles 32-bit words, each with the plain word before it and a character of the key. The length stays the same.
class XORCryptoTransform
{
public:
    XORCryptoTransform(std::uint32_t iv, bool encrypting, std::string key);

    static std::string Serialize(std::string_view bytes, const std::string& key);
    static std::string Deserialize(std::string_view bytes, const std::string& key);

    /// Goes on where the last call ended. Only the last block may end in part of a word.
    std::string TransformBlock(std::string_view input);

private:
    std::uint32_t previous;
    bool encrypting;
    std::string key;
};

namespace Xor
{
std::string Transform(std::string_view bytes, std::string_view key);
}

namespace Base64
{
std::string Encode(std::string_view bytes);
std::string Decode(std::string_view text);
}

namespace FileEncoder
{
std::string Encode(std::string_view input, std::string_view key);
}

namespace FileDecoder
{
std::string Decode(std::string_view input, std::string_view key);
}

namespace FileReader
{
/// Empty for a file that isn't there.
std::string ReadFileAsBytes(const std::string& path);
}

/// MD5, in upper-case hexadecimal.
namespace HashGenerator
{
std::string CalculateHash(std::string_view bytes);
std::string CalculateFileHash(const std::string& path);
}

}
