#pragma once

#include "objects/CharacterOrObject.h"
#include "state/records/BaseSaveData.h"

#include <list>
#include <vector>

namespace game
{

/// An effect placed on the map or on one of its objects.
struct Effect
{
    std::string name;
    std::string parent;
    std::string folder;
    std::string idleAnimation;
    int id = 0;
    int type = 0;
};

/// A map object that was removed for good.
struct DeletedObject
{
    bool operator==(const DeletedObject&) const = default;

    std::string name;
    std::string mapName;
    int id = 0;
};

/// The objects of one map; it has a file of its own.
class LocationSaveData final : public BaseSaveData
{
public:
    std::string name;
    /// Until the map's objects have first been captured.
    bool firstRUN = false;
    std::vector<CharacterOrObject> sceneObjectsList;
};

/// The map's side of the save. Whoever changes a record in place marks its part changed.
class LocationsSetSaveData final : public BaseSaveData
{
public:
    /// A record slot of the part, such as the player's.
    using CharacterSlot = CharacterOrObject LocationsSetSaveData::*;

    LocationSaveData& Add(LocationSaveData location) { return locationSaveDataList.emplace_back(std::move(location)); }
    LocationSaveData* Find(const std::string& mapName);
    CharacterOrObject& GetCharacter(CharacterSlot slot = &LocationsSetSaveData::player) { return this->*slot; }
    /// Stores the record and marks the part changed.
    void SetCharacter(CharacterSlot slot, CharacterOrObject value)
    {
        this->*slot = std::move(value);
        SetChanged();
    }
    /// A fresh record in the slot.
    void InitCharacter(CharacterSlot slot) { this->*slot = CharacterOrObject(); }

    CharacterOrObject player;
    std::vector<Effect> effectsList;
    std::vector<CharacterOrObject> characters;
    std::vector<DeletedObject> deletedObjectsList;
    /// Not written with this part. A list, so that adding a map moves no other.
    std::list<LocationSaveData> locationSaveDataList;
};

}
