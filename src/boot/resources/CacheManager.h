#pragma once

#include "boot/resources/AnyAsset.h"

namespace game
{
/// Keeps window canvases, templates and settings that were loaded ahead of their use.
class CacheManager : public Component
{
public:
    static Ref<CacheManager> instance();

    /// Loads what the coming scene will want from the cache.
    Routine PrecacheListsAsync();

    /// What is stored under this identifier, in the cache's order of kinds.
    std::vector<AnyAsset> ObjectsCachedAs(const std::string& identifier) const;
};
}
