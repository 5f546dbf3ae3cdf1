#pragma once

#include "PackPlan.h"

namespace packer
{
/// Brings the build's data folder up to date with the content, redoing only the packs whose sources changed.
class Packer
{
public:
    Packer(fs::path contentFolder, fs::path dataFolder, fs::path cacheFolder);

    /// Writes all that can be written, whatever else is wrong.
    void Run(Problems& problems);

private:
    void PackChanged(Problems& problems);
    void Write(const PackPlan& plan);
    void WriteBundleList() const;
    /// Loads every asset as the game would.
    void Verify(Problems& problems) const;
    /// Adds the files that the game derives from the whole content to their bundles; true when one of them changed.
    bool WriteDerived(Problems& problems);
    std::string SourceOfError(const std::string& error) const;
    fs::path OutputOf(const std::string& pack) const;

    fs::path contentFolder;
    fs::path dataFolder;
    fs::path cacheFolder;
    std::map<std::string, SourceFolder> folders;
    /// By pack: the stamp it was made from, its record in the bundle list and the origins of its entries.
    nlohmann::json packs = nlohmann::json::object();
};
}
