/*
 * Holds the time, message and hash of a commit and converts them between clear and encoded text
 * with a key set at compile time. One flag covers all three texts, so they are encoded together
 * and decoded together.
 */
#include "debug/build/CommitInfo.h"

#include "engine/describe/Description.h"
#include "state/files/Codecs.h"

#ifndef LUMENFOLD_COMMIT_KEY
#error "The build sets LUMENFOLD_COMMIT_KEY, the key that the content's commit records were encoded with"
#endif

namespace game
{

void CommitInfo::Describe(Description<CommitInfo>& d)
{
    d.Field("Time", &CommitInfo::Time);
    d.Field("Message", &CommitInfo::Message);
    d.Field("Hash", &CommitInfo::Hash);
    d.Field("isEncrypted", &CommitInfo::isEncrypted);
}

CommitInfo::CommitInfo(const std::string& time, const std::string& message, const std::string& hash)
{
    for (auto [text, given] : {std::pair{&Time, &time}, std::pair{&Message, &message}, std::pair{&Hash, &hash}})
        if (!given->empty())
            *text = *given;
}

std::string_view CommitInfo::EncryptKey()
{
    return LUMENFOLD_COMMIT_KEY;
}

std::string CommitInfo::Encode(std::string_view text)
{
    // Empty text stays empty here and in `Decode`, so the codec isn't called for it.
    return text.empty() ? "" : FileEncoder::Encode(text, EncryptKey());
}

std::string CommitInfo::Decode(std::string_view text)
{
    return text.empty() ? "" : FileDecoder::Decode(text, EncryptKey());
}

bool CommitInfo::IsSomethingSet() const
{
    return Time != unset || Message != unset || Hash != unset;
}

void CommitInfo::Encrypt()
{
    // The flag keeps a second call from encoding the encoded texts again.
    if (isEncrypted || !IsSomethingSet())
        return;
    // A text still at "-" is encoded along with the others, since `ToDecryptedString` decodes all
    // three or none.
    for (std::string* text : {&Time, &Message, &Hash})
        *text = Encode(*text);
    isEncrypted = true;
}

std::string CommitInfo::ToDecryptedString() const
{
    // Decodes into new strings, so the record itself stays encoded.
    const auto clear = [this](const std::string& text) { return isEncrypted ? Decode(text) : text; };
    return "(" + clear(Time) + ") " + clear(Message) + " [" + clear(Hash) + "]";
}

}

template class engine::Registered<game::CommitInfo>;
