#pragma once

#include "objects/scene/SceneObjectScriptController.h"

#include <algorithm>
#include <map>

namespace game
{

/// A map object built from a template whose several renderers each show a sprite of an atlas.
class PrefabObjectController final : public SceneObjectScriptController
{
public:
    static void Describe(Description<PrefabObjectController>& d);

    void Init(const CharacterOrObject& record, float engineTileWidth, float engineTileHeight, bool isHideMap,
              bool refreshMap) override;
    void Init(const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight, bool isHideMap) override;
    void Fill(const FillObject& fillObject) override;
    void RefreshInEditor(const std::vector<AssetRef<SpriteAtlas>>& atlasses) override;
    void Load() override;
    void LoadForce() override;
    void Unload() override;
    void OnWake() override;
    void InitEventsSystem() override;
    void OnDestroy() override;
    void OnClick() override;
    void PlayAnimation(const std::string& _name, bool loop, float delay) override;
    using SceneObjectScriptController::PlayAnimation;
    void RewindAnimation(const std::string& _name, bool loop, float delay) override;
    using SceneObjectScriptController::RewindAnimation;
    Routine LoadSprite() override;
    void FindSpriteInEditor(const std::string& path, const std::string& _name) override;

    /// The renderers described by all three lists.
    int countElements() const { return static_cast<int>(std::min({sprites.size(), paths.size(), spritePaths.size()})); }
    template <class T>
    static std::vector<T>& CheckList(std::vector<T>& list)
    {
        return list;
    }
    template <class T>
    static void ClearList(std::vector<T>& list)
    {
        list.clear();
    }
    /// Every sprite renderer below the transform, inactive ones too, after those already listed.
    static std::vector<Ref<SpriteRenderer>> FindSprites(const Ref<SceneObject>& parentTransform,
                                                        std::vector<Ref<SpriteRenderer>> sprites = {});
    void FillSpriteArray(const std::vector<AssetRef<SpriteAtlas>>& spriteAtlases);
    Routine LoadSpritesFromDirectoryAsync();
    Routine PlayAnimationCorutine(std::string _name, bool loop, float delay);

    std::vector<Ref<SpriteRenderer>> sprites;
    /// The atlas or bundle of each renderer's sprite.
    std::vector<std::string> paths;
    std::vector<std::string> spritePaths;

private:
    /// The atlas uses that the loads took, for Unload to give back.
    std::map<std::string, int> entryUses;
};

}
