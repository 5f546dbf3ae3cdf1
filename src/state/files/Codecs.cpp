/*
 * Turns bytes into scrambled or printable text and back, and reads and fingerprints files.
 * FileEncoder and FileDecoder chain Xor and Base64 in opposite orders, while XORCryptoTransform is
 * a separate, stateful scheme in which each word depends on the one before.
 */
#include "state/files/Codecs.h"

#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace game
{
namespace
{

const unsigned char* Unsigned(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

}

XORCryptoTransform::XORCryptoTransform(std::uint32_t iv, bool encrypting, std::string key)
    : previous(iv), encrypting(encrypting), key(std::move(key))
{
    // Checks the member, since the parameter of the same name has been moved from. An empty key
    // would make TransformBlock divide by zero.
    if (this->key.empty())
        throw std::invalid_argument("The key is empty");
}

std::string XORCryptoTransform::Serialize(std::string_view bytes, const std::string& key)
{
    return XORCryptoTransform(0, true, key).TransformBlock(bytes);
}

std::string XORCryptoTransform::Deserialize(std::string_view bytes, const std::string& key)
{
    return XORCryptoTransform(0, false, key).TransformBlock(bytes);
}

std::string XORCryptoTransform::TransformBlock(std::string_view input)
{
    std::string output(input);
    for (std::size_t word = 0; word < input.size(); word += 4)
    {
        // The remainder is taken on signed numbers, so a previous word with its top bit set can
        // give a negative one, which becomes index 0. Both directions need exactly this rule to
        // pick the same character.
        const int index = std::max(static_cast<std::int32_t>(previous) % static_cast<int>(key.size()), 0);
        // With a start of 0 and a key beginning with "A" (65), the first mask is 0xFFFFFFBF, and
        // the byte 0x68 becomes 0xD7.
        const std::uint32_t mask = previous - Unsigned(key)[index];
        previous = 0;
        for (std::size_t byte = 0; byte < 4 && word + byte < input.size(); ++byte)
        {
            output[word + byte] = static_cast<char>(Unsigned(input)[word + byte] ^ mask >> 8 * byte);
            // Collects the plain word, lowest byte first: the input when encrypting, the output
            // just written when decrypting.
            previous |= std::uint32_t{Unsigned(encrypting ? input : output)[word + byte]} << 8 * byte;
        }
    }
    return output;
}

std::string Xor::Transform(std::string_view bytes, std::string_view key)
{
    std::string output(bytes);
    // An empty key leaves the bytes unchanged. Applying the same key twice restores them.
    for (std::size_t i = 0; i < output.size() && !key.empty(); ++i)
        output[i] = static_cast<char>(output[i] ^ key[i % key.size()]);
    return output;
}

std::string Base64::Encode(std::string_view bytes)
{
    // Every started group of 3 bytes takes 4 characters, so 5 bytes give 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Unsigned(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string Base64::Decode(std::string_view text)
{
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    std::string bytes(text.size(), '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), Unsigned(text), static_cast<int>(text.size()));
    if (length < 0 || padding > 2 || (padding > 0 && !text.ends_with('=')))
        throw std::invalid_argument("The text is not Base64");
    // OpenSSL counts padding as decoded bytes: "aGVsbG8=" yields 6, less 1 for the padding,
    // leaving 5.
    bytes.resize(length - padding);
    return bytes;
}

std::string FileEncoder::Encode(std::string_view input, std::string_view key)
{
    return Base64::Encode(Xor::Transform(input, key));
}

std::string FileDecoder::Decode(std::string_view input, std::string_view key)
{
    return Xor::Transform(Base64::Decode(input), key);
}

std::string FileReader::ReadFileAsBytes(const std::string& path)
{
    // A missing file gives an empty result, but one that exists and can't be read throws.
    if (!std::filesystem::exists(path))
        return "";
    auto bytes = engine::Files::Read(path);
    if (!bytes)
        throw std::runtime_error("Can't read " + path);
    return std::move(*bytes);
}

std::string HashGenerator::CalculateHash(std::string_view bytes)
{
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string HashGenerator::CalculateFileHash(const std::string& path)
{
    // A missing file therefore has the same hash as an empty one.
    return CalculateHash(FileReader::ReadFileAsBytes(path));
}

}
