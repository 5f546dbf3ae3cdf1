#pragma once

#include <string>

namespace game
{
/// Where an object template is: its bundle and its name there.
struct AssetPathPrefab
{
    std::string bundle;
    std::string name;

    bool IsNullOrEmpty() const { return bundle.empty() || name.empty(); }
    bool operator==(const AssetPathPrefab&) const = default;
};
}
