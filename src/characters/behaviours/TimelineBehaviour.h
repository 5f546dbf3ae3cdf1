#pragma once

#include "characters/base/ScriptsPriority.h"
#include "characters/behaviours/BaseBehaviour.h"

#include <optional>

namespace game
{
class PointToMove;

/// An ambient scene played as a cutscene timeline by the figures it binds.
class TimelineBehaviour final : public CharacterBehaviour
{
public:
    static void Describe(Description<TimelineBehaviour>& d);

    void EnqueueForCharacter(const Ref<CharacterBaseScriptController>& character) override;
    void Launch() override;
    void Stop() override;
    void Pause() override;
    void Unpause() override;
    bool IsEnded() override;
    bool IsEnqueued() override;
    bool IsPlaying() override;
    bool IsPlayable() override;
    std::vector<std::string> GetUsedCharacterNames() override;
    bool IsCharacterUsed(const std::string& characterName) override;

    /// None without a template.
    std::optional<std::string> GetTimelinePrefabName() const;
    /// The template's name, then the cast, for the content's editor.
    std::optional<std::string> GetTimelineNameWithUsedCharacters() const;

    AssetRef<Template> timelinePrefab;
    std::vector<Ref<CharacterBaseScriptController>> currentCharacters;
    Ref<SceneObject> timelineSceneObject;

private:
    /// Some member of the cast still has the scene in its queue: it is not to be given to another cast meanwhile.
    bool HeldByItsCast();
};

/// An ambient walk of one figure to a cell of an area.
class MoveToBehaviour final : public CharacterBehaviour
{
public:
    static void Describe(Description<MoveToBehaviour>& d);

    void EnqueueForCharacter(const Ref<CharacterBaseScriptController>& character) override;
    void Launch() override;
    void Stop() override;
    void Pause() override;
    void Unpause() override;
    bool IsEnded() override { return true; }
    bool IsEnqueued() override;
    bool IsPlaying() override;
    bool IsPlayable() override { return static_cast<bool>(Point); }
    std::vector<std::string> GetUsedCharacterNames() override;
    bool IsCharacterUsed(const std::string& characterName) override;

    /// The point's name, or "".
    std::string GetName() const;
    std::string GetCurrentCharacterName() const;
    /// The label and the names of the mask's figures.
    static std::string GetNameWithUsedCharacters(const std::string& label, int mask);

    /// The area it leads to: the one named here, or else the point's.
    std::string TargetArea() const;
    /// Leads to another cell; a walk under way turns there from its next step, without finishing the way it was on.
    void Retarget(AssetRef<PointToMove> point, std::string area);

    AssetRef<PointToMove> Point;
    /// Bit i stands for the i-th name of the configured figures.
    int Characters = 0;
    /// A walk made for a tap knows its area by name, since the table of areas that points count in lacks some of them.
    std::string targetMapName;
    Ref<CharacterBaseScriptController> enqueuedCharacter;
    bool isMoving = false;
    RoutineHandle moveCoroutine;

private:
    /// heldAtStart: the figure's priority before the walk, kept over a retarget.
    Routine MoveCoroutine(ScriptsPriority heldAtStart);
    ScriptsPriority priorityAtStart = ScriptsPriority::Free;
    /// Ends the walk and frees the figure; with haltWalk the figure stops where it is.
    void Release(bool haltWalk);
};

/// The scenes that a tap on a figure or an object may start.
class TimelineBehaviourList
{
public:
    static void Describe(Description<TimelineBehaviourList>& d);

    std::vector<std::shared_ptr<TimelineBehaviour>> behaviours;
};

/// An area's ambient scenes.
class BehavioursContainer final : public SettingsAsset
{
public:
    static void Describe(Description<BehavioursContainer>& d);

    /// The scenes of this area that the figure may play now.
    std::vector<std::shared_ptr<BackgroundBehaviour>> GetBehavioursForCharacter(
        const Ref<CharacterBaseScriptController>& character);
    /// Its span of missions is open now.
    bool IsBehaviourRelevant(const BackgroundBehaviour& behaviour) const;
    bool ContainsBehaviour(const BaseBehaviour* behaviour) const;

    std::vector<std::shared_ptr<TimelineBehaviour>> timelineBehaviours;
    std::vector<std::shared_ptr<MoveToBehaviour>> moveToBehaviours;
};

}
