#pragma once

#include "core/geometry/UPoint.h"

namespace engine
{
class Data;
}

#include <map>
#include <optional>
#include <string>

namespace game
{
class CharacterBaseScriptController;
class ChangingObjectMaskScriptController;
class ChangingObjectScriptController;
class PlayerController;
class PrefabObjectController;
class SceneObjectScriptController;

/// A named point of interest of a map object.
struct CharacterPoint
{
    /// {"name": "onClickPoint", "cell": [x, y], "rotation": 45}, or "at": [x, y] for a free position.
    static CharacterPoint Read(const engine::Data& data);

    std::string name;
    UPoint point;
};

/// The saved state of one element of the map. Each kind of element reads and writes the keys that it knows, and a key
/// that was never written reads as its type's default: `record.Get(CharacterOrObject::flipX)`.
struct CharacterOrObject
{
    template <class Value>
    struct Key
    {
        const char* text;
    };
    using TextKey = Key<std::string>;

    static constexpr TextKey type{"type"};
    static constexpr TextKey textureName{"textureOrAnimationName"};
    static constexpr TextKey folderName{"folderName"};
    static constexpr TextKey idle{"idle"};
    static constexpr TextKey sortingLayerName{"sortingLayerName"};
    static constexpr TextKey parentName{"parentName"};
    static constexpr TextKey characterAppearanceName{"characterAppearanceName"};
    static constexpr TextKey animationName{"animationName"};
    static constexpr TextKey texturesFolder{"texturesFolder"};
    static constexpr TextKey texturesType{"texturesType"};
    static constexpr TextKey links{"links"};
    static constexpr TextKey parentID{"parentID"};
    static constexpr Key<int> x{"x"};
    static constexpr Key<int> y{"y"};
    static constexpr Key<int> changeAnimationType{"changeAnimationType"};
    static constexpr Key<float> xPos{"xPos"};
    static constexpr Key<float> yPos{"yPos"};
    static constexpr Key<float> sortingOrder{"sortingOrder"};
    static constexpr Key<float> rotation{"rotation"};
    static constexpr Key<bool> loadSprite{"loadSprite"};
    static constexpr Key<bool> flipX{"flipX"};
    static constexpr Key<bool> flipY{"flipY"};
    static constexpr Key<bool> isActivated{"isActivated"};
    static constexpr Key<bool> isDisactivated{"isDisactivated"};

    bool GetBool(const std::string& key) const;
    int GetInt(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    void SetBool(const std::string& key, bool value) { globalVaribles[key] = value; }
    void SetInt(const std::string& key, int value) { globalIntVaribles[key] = value; }
    void SetString(const std::string& key, const std::string& value) { globalStringVaribles[key] = value; }
    void SetFloat(const std::string& key, float value) { globalFloatVaribles[key] = value; }

    bool Get(Key<bool> key) const { return GetBool(key.text); }
    int Get(Key<int> key) const { return GetInt(key.text); }
    std::string Get(TextKey key) const { return GetString(key.text); }
    float Get(Key<float> key) const { return GetFloat(key.text); }
    void Set(Key<bool> key, bool value) { SetBool(key.text, value); }
    void Set(Key<int> key, int value) { SetInt(key.text, value); }
    void Set(TextKey key, const std::string& value) { SetString(key.text, value); }
    void Set(Key<float> key, float value) { SetFloat(key.text, value); }

    UPoint GetUPoint(const std::string& prefix) const;
    void SetUPoint(const std::string& prefix, const UPoint& point);

    /// Becomes a copy of the other record.
    void InitTo(const CharacterOrObject* bufferObject);
    // From a live element of the map; each kind writes the keys that it knows.
    void InitTo(const PlayerController& player);
    void InitTo(const CharacterBaseScriptController& character);
    void InitTo(const SceneObjectScriptController& object);
    void InitTo(const ChangingObjectScriptController& object);
    void InitTo(const PrefabObjectController& object);
    void InitTo(const ChangingObjectMaskScriptController& object);

    bool operator==(const CharacterOrObject&) const = default;

    std::optional<std::string> name;
    std::optional<std::string> mapName;
    int id = 0;
    std::map<std::string, bool> globalVaribles;
    std::map<std::string, int> globalIntVaribles;
    std::map<std::string, std::string> globalStringVaribles;
    std::map<std::string, float> globalFloatVaribles;
};

}
