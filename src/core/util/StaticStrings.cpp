/*
 * Converts between names, table indexes and bit masks for maps and characters. The map table is
 * fixed, while character names are fetched from the definitions on each call, so the definitions
 * must be available first. Lookups by name go through IndexAmong, and CharacterBit turns its
 * result into a mask bit. Since stored indexes and masks follow table order, moving an entry
 * changes what they mean.
 */
#include "core/util/StaticStrings.h"

#include "core/settings/Definitions.h"
#include "core/util/CollectionsFunctions.h"

namespace game::StaticStrings
{
namespace
{

template <class Names>
int IndexAmong(const Names& names, std::string_view name)
{
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int CharacterBit(int index)
{
    // Index 2 gives 4. The -1 of an unknown name gives no bit, so it adds nothing to a mask and is
    // never found in one. Indexes 32 apart share a bit.
    return index < 0 ? 0 : static_cast<int>(1u << index % 32);
}

}

std::vector<std::string> Characters()
{
    return Definitions::instance()->CharactersDefinition.Characters();
}

int GetIndexFromMapName(std::string_view name)
{
    return IndexAmong(Maps, name);
}

std::string GetMapNameFromIndex(int index)
{
    return std::string(CollectionsFunctions::IsIndexCorrect(Maps, index) ? Maps[index] : "");
}

int GetIndexFromCharacterName(std::string_view name)
{
    return IndexAmong(Characters(), name == "Hero" ? "Player" : name);
}

std::string GetCharacterNameFromIndex(int index)
{
    return CollectionsFunctions::TryGetValue(Characters(), index).value_or("");
}

int GetCharactersMask(const std::vector<std::string>& names)
{
    int mask = 0;
    for (const std::string& name : names)
        mask |= CharacterBit(GetIndexFromCharacterName(name));
    return mask;
}

std::vector<std::string> GetCharacterNamesFromMask(int mask)
{
    std::vector<std::string> names = Characters();
    // The names come in table order: mask 5 keeps the characters at indexes 0 and 2.
    std::erase_if(names, [mask](const std::string& name) { return !IsCharacterNameInMask(mask, name); });
    return names;
}

bool IsCharacterNameInMask(int mask, std::string_view name)
{
    return (mask & CharacterBit(IndexAmong(Characters(), name))) != 0;
}

std::vector<std::string> GetCharacterNamesInPlayableAsset(const std::vector<std::string>& trackNames)
{
    const std::vector<std::string> characters = Characters();
    std::vector<std::string> names;
    for (const std::string& track : trackNames)
    {
        // The owner is the part before the first point, or the whole name if there is none.
        const std::string owner = track.substr(0, track.find('.'));
        // A character's name may stand anywhere in the owner; if several fit, the first in the
        // table wins.
        const auto character =
            std::ranges::find_if(characters, [&owner](const auto& name) { return owner.find(name) != owner.npos; });
        // Ignored owners must match exactly. The last test keeps each character once, in the order
        // of the tracks.
        if (IndexAmong(IgnoredCharacterNames, owner) < 0 && character != characters.end() && IndexAmong(names, *character) < 0)
            names.push_back(*character);
    }
    return names;
}

}
