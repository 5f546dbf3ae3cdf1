#pragma once

#include "boot/loading/Controllers.h"
#include "characters/base/ScriptsPriority.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{
class BackgroundBehaviour;
class BaseBehaviour;
class BehavioursContainer;
class CharacterBaseScriptController;
class PartMapController;
class PlayerController;
struct CharacterParameter;

/// Knows every figure of the map, hands out the areas' ambient scenes to free ones, and picks figures for the story.
class StageDirector final : public Component, public IBufferedMapPart
{
public:
    using CharacterList = std::vector<Ref<CharacterBaseScriptController>>;
    using CountByName = std::map<std::string, int>;

    static void Describe(Description<StageDirector>& d);
    void OnEnable() override;
    void OnStart() override;

    void Enable() override;
    void Disable() override;
    void AddCharacter(const Ref<CharacterBaseScriptController>& character);
    void AddCharacter(const Ref<PlayerController>& player);
    void DelCharacter(const Ref<CharacterBaseScriptController>& character);
    /// From the last to the first.
    void DelAllCharacters(bool exceptPlayer);
    /// Frees every figure that the main script does not hold.
    void Refresh(bool unused);
    void Refresh(const Ref<CharacterBaseScriptController>& character);
    void Refresh(const CharacterList& characters);

    void EnqueueBehavioursForFreeCharacters();
    static std::shared_ptr<BaseBehaviour> GetRandomBehaviour(const std::vector<std::shared_ptr<BaseBehaviour>>& behaviours);
    /// Plays a cutscene's template as an ambient scene over the whole map, ahead of the others.
    void EnqueueBehaviourForCharacters(const AssetRef<Template>& timelineTemplate);
    bool EnqueueBehaviourForCharacters(const std::shared_ptr<BackgroundBehaviour>& behaviour, bool onlyForFree, bool ignoreMap);
    bool EnqueueBehaviourForCharacters(const std::shared_ptr<BackgroundBehaviour>& behaviour, bool onlyForFree,
                                       const std::string& mapName);

    void PauseOnMap(const std::string& mapName);
    void UnpauseOnMap(const std::string& mapName);

    Ref<CharacterBaseScriptController> GetCharacter(const std::string& idname);
    /// Marks the figure Selected.
    Ref<CharacterBaseScriptController> GetCharacter(const std::string& bufferName, ScriptsPriority scriptsPriority);
    Ref<CharacterBaseScriptController> PopFreeCharacter(const std::string& bufferName);
    CharacterList PopFreeCharacters(const std::string& name);
    CharacterList GetCharactersForAllOrBreak(const std::vector<CharacterParameter>& parameters);
    Ref<CharacterBaseScriptController> GetFreeCharacter(bool includePlayer);
    Ref<CharacterBaseScriptController> GetFreeCharacter(int number);
    bool isAllAvailable() const;
    /// A figure held by a script stands near the point.
    bool IsPositionPointCloseToFreeCharacter(Vec3 point) const;
    void SetAvailable(const CharacterList& characters);
    void SetAvailable(const Ref<CharacterBaseScriptController>& character);
    static CountByName GetParametredCharactersCount(const std::vector<CharacterParameter>& parameters);
    static CountByName GetCurrentCharactersCount(const CharacterList& characters);
    static bool IsThereCurrentCountMoreThanCheck(const CountByName& check, const CountByName& current);
    static bool IsThereCurrentCountLessThanCheck(const CountByName& check, const CountByName& current);

    static constexpr float closeDistance = 2.5f;
    /// No ambient scene is handed out, queued or launched anywhere.
    static inline bool forceDisableBehaviours = false;

    CharacterList characterList;
    std::map<std::string, AssetRef<BehavioursContainer>> BehavioursContainers;
    CharacterList blockedCharacters;
    bool isActive = false;

    /// An area's scenes: its own, or else those the figures' bundle keeps under the area's name.
    static AssetRef<BehavioursContainer> AmbientOf(const std::string& mapName, const Ref<PartMapController>& area);
    static constexpr const char* ambientBundle = "figures";
    static constexpr const char* ambientPrefix = "Ambient_";
};

}
