#pragma once

#include "AtlasLayout.h"

#include <nlohmann/json.hpp>

namespace packer
{
/// What one top folder of the content becomes: all of its pack but the pixels of the pages.
class PackPlan
{
public:
    PackPlan(std::string name, const SourceFolder& folder, Entries generated, const SharedDefinitions& shared,
             Problems& problems);

    std::string name;
    Entries entries;
    /// By the name of the entry that is to hold the page's PNG.
    std::map<std::string, Page> pages;
    /// The source file of each entry that has one.
    std::map<std::string, std::string> origins;
    /// The folder's bundle.json: members of its record in the bundle list.
    nlohmann::json listMembers = nlohmann::json::object();

private:
    void ReadSettings(const SourceFile& file);
    void AddFile(const SourceFile& file, const SourceFolder& folder, const SharedDefinitions& shared);
    void AddSprite(SpriteSource sprite, const SourceFile& file, bool isVariant);
    void Claim(const std::string& entry, const SourceFile& file);
    void DescribePages();

    std::string xmlPathPrefix;
    /// The bundle.json's "pagesApart": the names of sprites that share pages with no others, by the name of their group.
    std::map<std::string, std::vector<std::string>> pagesApart;
    /// The bundle.json's "pagesTogether": for a group of a figure's parts, the first words of other parts that join it.
    std::map<std::string, std::vector<std::string>> pagesTogether;
    std::vector<SpriteSource> sprites;
    std::map<std::string, std::vector<std::string>> atlases;
};
}
