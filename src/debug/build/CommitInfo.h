#pragma once

#include "core/Game.h"
#include "engine/assets/Asset.h"

namespace game
{

/// The source commit that a build or the content's bundles were made from, kept obscured in the settings.
class CommitInfo final : public SettingsAsset
{
public:
    static void Describe(Description<CommitInfo>& d);

    CommitInfo() = default;
    /// An empty text keeps its "-".
    CommitInfo(const std::string& time, const std::string& message, const std::string& hash);

    /// The key of the obscuring, a setting of the build: the content's records were encoded with it.
    static std::string_view EncryptKey();
    static std::string Encode(std::string_view text);
    /// Throws on a text that is not Base64.
    static std::string Decode(std::string_view text);

    /// The last commit of the checkout that this build was made from, and the last that changed its content: made by the
    /// build from the history, and none when it was made without one.
    static std::shared_ptr<CommitInfo> OfThisBuild();
    static std::shared_ptr<CommitInfo> OfThisBuildsContent();

    bool IsSomethingSet() const;
    /// Obscures the three texts once; a record with nothing set stays as it is.
    void Encrypt();
    /// "(time) message [hash]", in clear.
    std::string ToDecryptedString() const;

    std::string Time = unset;
    std::string Message = unset;
    std::string Hash = unset;
    bool isEncrypted = false;

private:
    static constexpr const char* unset = "-";
};

}
