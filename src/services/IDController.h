#pragma once

#include <string_view>

namespace game
{
/// What outside services know the build by. It is registered with none of them, so their numbers are empty.
struct IDController
{
    static constexpr std::string_view GoogleAplicationId{};
    static constexpr std::string_view AppleAplicationId{};
    static constexpr std::string_view FacebookDisplayName = "Lumenfold";
    static constexpr std::string_view FacebookAplicationId{};

    // The rewarded adverts.
    static constexpr std::string_view googlePlayAppIdAdMob{};
    static constexpr std::string_view appleAppAppIdAdMob{};
    static constexpr std::string_view googlePlayRewardedIdAdMob{};
    static constexpr std::string_view appleAppRewardedIdAdMob{};
};
}
