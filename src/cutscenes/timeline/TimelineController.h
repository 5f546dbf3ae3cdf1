#pragma once

#include "cutscenes/timeline/ContentLists.h"
#include "cutscenes/timeline/TimelineControllerBase.h"

namespace game
{
class CharacterScriptController;
class SceneObjectScriptController;

/// The controller of a story cutscene. Before the copy is made it opens areas and adds the characters, objects and effects
/// that the cutscene lists; its start routine binds the tracks; when the copy goes, the finaliser leaves the map as the
/// end of the cutscene would, the characters come back and what was added for it goes.
class TimelineController final : public TimelineControllerBase
{
public:
    static void Describe(Description<TimelineController>& d);
    void OnStart() override;
    void OnDestroy() override;

    /// Called on the template, before the copy is made.
    void PreInit();
    /// The start routine has bound the tracks; the story runner waits for it.
    bool initialized() const { return isInitialized; }
    void SetInitialized(bool value) { isInitialized = value; }
    /// Hands the behaviours that follow the cutscene to the stage director.
    bool TryRunBackgroundBehavioursIfNeed();
    bool isMissionCutscene() const override { return true; }
    /// The characters that its tracks name.
    std::vector<std::string> GetUsedCharacterNames() const override;

    void ActivateMaps();
    void AddCharacters();
    /// For a map without a stage director.
    void LegacyAddCharacters();
    /// False only for a unique entry whose name a character bears already.
    bool NeedToAddCharacter(const CharacterAddRemoveSettings& characterSettings) const;
    void AddObjects();
    void AddEffects();
    void RemoveCharacters();
    void RemoveObjects();
    void RemoveEffects();
    std::vector<Ref<SceneObject>> FindSceneObjectsWithName(const std::string& name);
    void ResetCameraRotation();

    // The characters that the cutscene does not use.
    void BlockAllOtherCharacters();
    /// Fades the other model characters out at once, and remembers them.
    void DisappearAllOtherCharacters();
    /// Sends the other free characters of the cutscene's area to other areas.
    void OutAllOtherCharacter(bool useCurrentCameraPosition);
    void AppearAllOtherCharactersBack();
    Vec2 GetCameraTrackFirstPosition() const;

    /// Timeline templates of ambient scenes, handed to the stage director after the cutscene.
    std::vector<AssetRef<Template>> behavioursToRunAfterMission;
    std::vector<CharacterAddRemoveSettings> characterAddRemoveSettings;
    std::vector<ObjectAddRemoveSetting> objectAddRemoveSettings;
    std::vector<MapActivateSettings> mapActivateSettings;
    std::vector<EffectAddRemoveSetting> effectAddRemoveSettings;

private:
    Routine StartRoutine();
    /// Loads or unloads the sprites of the objects that the list marks for it.
    void ChangeListedSprites(bool load);
    static void SetSpriteLoaded(const Ref<SceneObjectScriptController>& object, bool load);

    bool isInitialized = false;
    /// In the order they were faded.
    std::vector<Ref<CharacterScriptController>> disappearedCharacters;
};

}
