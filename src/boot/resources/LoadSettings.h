/*
 * Describes one search for an asset as plain values. LoadManager tries a bundle or the resources
 * only when the switch is on and the matching name is filled, so the factories set these together.
 */
#pragma once

#include "boot/bundles/Bundles.h"

namespace game
{
struct SceneObjectHolder;

/// An asset's name and the places in which LoadManager is to look for it.
struct LoadSettings
{
    static LoadSettings Bundle(std::string name, std::string bundle, bool useCache = false);
    static LoadSettings BundleOrBundle(std::string name, std::string bundle, std::string secondBundle, bool useCache = false);
    static LoadSettings BundleOrFirstRun(std::string name, std::string bundle, bool useCache = false);
    static LoadSettings FirstRunOrBundle(std::string name, std::string bundle, bool useCache = false);
    static LoadSettings Resources(std::string name, std::string resourceFolder, bool useCache = false);
    static LoadSettings FirstRun(std::string name, bool useCache = false);
    static LoadSettings Everywhere(std::string name, std::string bundle, std::string resourceFolder, bool useCache = false);
    static LoadSettings FromHolder(const SceneObjectHolder& holder, bool useCache = false);

    // The factories use designated initialisers, which must follow the order of these
    // declarations.
    std::string name;
    std::string bundle;
    std::string secondBundle;
    std::string resourceFolder;
    // The cache is asked by the asset's name alone; the bundles above play no part in that lookup.
    bool useCache = false;
    bool useBundles = false;
    bool useResources = false;
};
}
