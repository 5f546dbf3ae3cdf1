#pragma once

#include "core/Game.h"

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine
{
class AnimatorController;
class PlayableDirector;
}

namespace game
{
class CharacterBaseScriptController;
struct UPoint;

/// Binds a cutscene's tracks to the map's characters, objects and effects by their names. A track's name reads
/// root[#id][.child...]: the object of that name (and id, -1 without one), then its children by name, so "Bench#2.Lamp"
/// is the Lamp under the bench of id 2.
///
class TimelineControllerBase : public Component
{
public:
    static void Describe(Description<TimelineControllerBase>& d);
    /// Every reference that a clip names is in the director's table.
    void CheckContent() const override;
    void OnDestroy() override;

    /// Never bound.
    static constexpr const char* MarkersStreamName = "Markers";
    /// Bound to the source of the map's music, so that the cutscene's piece plays in its place and hands it back.
    static constexpr const char* MusicStreamName = "Music";

    /// For an ambient behaviour's fresh copy: binds with these characters searched first.
    void Init(const std::vector<Ref<CharacterBaseScriptController>>& characters);
    /// Binds every track that has no live target.
    void RebindOutputs();
    /// Binds the track of the cutscene's music to the source of the map's music, whatever else is bound already.
    void BindMusic();
    bool AreAllOutputsBinded() const;
    /// The target of that track name, as the track's kind of target; none when the name finds nothing.
    Ref<Object> FindObjectOnScene(const std::string& trackName, const std::type_info* objectType);
    Ref<SceneObject> FindSceneObjectWithNameAndId(const std::string& name, int id);
    /// Fills the cache: the objects of map objects, then of characters, then of effects.
    const std::vector<Ref<SceneObject>>& findAllSceneObjects();
    /// A freshly bound character is held by the main story for the cutscene.
    void BlockIfCharacter(const Ref<Object>& obj);
    /// The characters that the tracks bind, gathered once.
    const std::vector<Ref<CharacterBaseScriptController>>& Characters();
    /// A story's cutscene, rather than a figure's ambient scene.
    virtual bool isMissionCutscene() const { return false; }
    /// The content's list when it gives one, else the characters that the tracks name.
    virtual std::vector<std::string> GetUsedCharacterNames() const;
    /// Empty without a controller on the object.
    static std::vector<std::string> GetUsedCharacterNames(const Ref<SceneObject>& controllerSceneObject);
    void SetCurrentPointsInCharacters();
    /// Only those of its characters that the filter lets through.
    void SetCurrentPointsInCharacters(const std::function<bool(const Ref<CharacterBaseScriptController>&)>& settles);
    static void SetCurrentPointsInCharacter(const Ref<CharacterBaseScriptController>& characterController, bool externalSettings);
    /// For content that binds it to the end of a cutscene.
    void OnCutsceneStop();
    void DisableAnimators();
    void UnsetExternalAnimatorControllers();
    /// For the sound tester's builds: the cutscene's sounds from local files.
    Routine ReplaceAudioClipsToLocalFiles();

    /// Its own object's when none is set.
    Ref<PlayableDirector> director;

protected:
    /// The characters of the table that the tracks' names begin with, each once.
    std::vector<std::string> UsedCharacterNamesOfTimeline() const;

    std::vector<Ref<SceneObject>> sceneObjects;
    std::vector<Ref<CharacterBaseScriptController>> targetCharacters;
    std::vector<Ref<CharacterBaseScriptController>> characters;
    bool charactersGathered = false;
    std::map<std::string, AssetRef<AnimatorController>> externalAnimatorControllers;
    /// Shown in the sound tester's list while the scene lives.
    std::vector<std::string> debugFoundSoundClips;
    std::vector<std::string> usedCharactersNames;
};

}
