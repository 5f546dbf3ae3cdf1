#pragma once

#include "core/Game.h"

#include <any>
#include <string>
#include <vector>

namespace game
{
struct CharacterOrObject;
struct FillObject;

/// The base of every object of the map that a save restores: its name and id, and its area.
class ObjectBaseScriptController : public Component
{
public:
    /// refreshMap: the object stands in the area's content already and only takes the save's values.
    virtual void Init(const CharacterOrObject& record, float engineTileWidth, float engineTileHeight, bool isHideMap,
                      bool refreshMap) = 0;
    virtual void Init(const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight, bool isHideMap) = 0;
    virtual void Fill(const FillObject& fillObject) = 0;
    virtual void RefreshInEditor(const std::vector<AssetRef<SpriteAtlas>>& atlasses) = 0;
    /// Starts loading what the object shows.
    virtual void Load() = 0;
    virtual void LoadForce() = 0;
    /// Drops what the object shows, with its atlases.
    virtual void Unload() = 0;
    virtual void SetParent(const std::string& mapName, const std::string& parentName);

    /// "0" matches every object.
    bool CompareId(const std::string& idToCompare) const;
    bool CompareId(int idToCompare) const { return idToCompare == 0 || idToCompare == id; }
    /// Only a text can match.
    bool CompareId(const std::any& idToCompare) const;
    std::string GetNameId() const;
    std::string GetNameZeroId() const;
    bool CompareNameId(const std::string& idToCompare) const;
    bool CompareNameId(const std::any& idToCompare) const;

    /// The tests by which an event's first argument names its targets.
    enum TargetTest
    {
        ByName = 1,
        ById = 2,
        ByNameId = 4,
        ByAny = ByName | ById | ByNameId
    };
    /// Whether the event's first argument passes one of the tests.
    bool IsTarget(const std::vector<std::any>& objects, int tests) const;

    int id = 0;
    /// Also the prefix of the area events the object hears.
    std::string currentMapName;
};

/// Makes the controller that a saved record's kind asks for.
class ObjectScriptControllerCreator final : public Component
{
public:
    /// A template that is missing gives a plain scene object.
    static Ref<ObjectBaseScriptController> CreateObject(const std::string& stype, const std::string& prefabName,
                                                        const std::string& floderName);
};

}
