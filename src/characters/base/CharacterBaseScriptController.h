#pragma once

#include "characters/base/CoroutineManagerForCharacter.h"
#include "characters/base/ScriptsPriority.h"
#include "core/geometry/PointInArray.h"
#include "engine/base/PriorityQueue.h"
#include "engine/base/Signal.h"

#include <any>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

namespace engine
{
class BoxCollider2D;
class Collider2D;
class NameHash;
}

namespace game
{
class BaseAppearancesController;
class BaseBehaviour;
class PathNode;
class PathNodePart;
class SoundManager;
class TalkWindowController;
struct ActionScript;
struct CharacterOrObject;

/// The base of every figure on the map: who it is, where it stands and walks, what it says, who holds it, and its
/// ambient scenes. How it is drawn and animated is left to the kinds.
class CharacterBaseScriptController : public Component
{
public:
    using EventArguments = std::vector<std::any>;

    static void Describe(Description<CharacterBaseScriptController>& d);
    CharacterBaseScriptController();

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Empty once the object is destroyed; renaming a destroyed figure does nothing.
    std::string name() const;
    void SetName(const std::string& newName);
    std::string nameId() const { return name() + "_" + std::to_string(id); }
    /// The form in which cutscene tracks name the figure.
    std::string nameIdInCutscene() const { return name() + "#" + std::to_string(id); }
    /// The plain name, the name with its id after "_" or "#", or the id alone.
    bool CompareName(const std::string& valueToCompare) const;
    CoroutineManagerForCharacter& coroutines();

    virtual void Init(const CharacterOrObject& charterOrObject, float engineTileWidth, float engineTileHeight, bool isHideMap);
    virtual void ClearActions() {}
    virtual void Init(int id, const std::string& name, PointInArray tileCoordinates, float appearDuration, int rotation,
                      const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight);
    virtual void Init(const ActionScript& action, const std::string& sortingLayerName, float engineTileWidth,
                      float engineTileHeight);
    /// The tail of the other three.
    virtual void Init(const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight, float rotation);

    // Walking along paths and between areas.
    virtual void ChangeMapAndMoveToPoint(const EventArguments& objects);
    virtual void ChangeMapAndMoveToPoint(PointInArray targetPoint, const std::string& targetMapName, int targetRotation,
                                         std::optional<Vec2> targetVec, ScriptsPriority currentScriptsPriority);
    virtual void MoveToPoint(const EventArguments& point);
    virtual void SetAnimatorParametr(const std::string& /*name*/, bool /*value*/) {}
    /// Stops walking and the figure's routines; the kinds go back to an idle animation.
    virtual void StopAllAction(bool isClick, bool setIdle, const std::string& animationName);
    virtual void SetPositionAndRotation(float x, float y, float rotation, int xInt, int yInt);
    virtual void SetPositionAndRotation(int x, int y, float rotation);
    virtual void SetPosition(int x, int y);
    virtual void SetPosition(float x, float y);
    virtual void OnClick() {}
    virtual void PlayAnimation(const std::string& /*name*/, bool /*external*/, float /*seconds*/, float /*floatValue*/) {}
    virtual void Talk(const std::string& text, const std::string& emoji, bool isDisappear, bool checkForPaused);
    virtual void Thought(const std::string& text);
    virtual int GetPathCount() const { return static_cast<int>(path.size()); }
    virtual Vec2 GetNextPoint() const { return {pointXY.x, pointXY.y}; }
    virtual void EnableModel() {}
    virtual void DisableModel() {}
    virtual void Enable();
    virtual void Disable();
    virtual void Pause();
    virtual void unPause();
    virtual Routine StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint,
                              PointInArray finishPoint, bool runMoveCoroutine, bool _isChangeMap, bool isClickMove);
    /// Plans, asks the priority again, and starts the step loop.
    virtual Routine StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint,
                              PointInArray finishPoint, Vec2 targetPosition);
    virtual Routine LifeTimeCoroutine(bool objectMove);
    virtual bool CheckCharacterIfObjectBuzy() { return false; }
    virtual Routine StopCharacterIfObjectBuzy();
    virtual Routine ChangeMapCoroutine(ScriptsPriority currentScriptsPriority, std::string objectName, std::string targetMapName);
    virtual Routine ChangeMapCoroutineLong(ScriptsPriority currentScriptsPriority, PointInArray targetPoint,
                                           std::string targetMapName, bool isClickMove);
    virtual Routine ChangeMapCoroutineLong(ScriptsPriority currentScriptsPriority, PointInArray targetPoint,
                                           std::string targetMapName, Vec2 targetVec);
    virtual Routine ChangeMapCoroutine(ScriptsPriority currentScriptsPriority, PointInArray targetPoint,
                                       std::string targetMapName, bool isClickMove);
    virtual Routine ChangeMapCoroutine(ScriptsPriority currentScriptsPriority, PointInArray targetPoint,
                                       std::string targetMapName, Vec2 targetVec);
    /// Walks to the exit towards the target area and steps over.
    virtual Routine ChangeMapCoroutineStart(ScriptsPriority currentScriptsPriority, std::string targetMapName,
                                            std::string startMapName);
    /// One step.
    virtual Routine Move(bool objectMove);
    virtual Routine CheckFinishMove(float time);
    virtual Routine RotateCoroutine(int angle, float time);
    virtual Routine WaitIdle(float time);
    virtual void CalcVectors(bool next);
    virtual Routine Appear(float time);
    /// The kind's fade in, kept as `appearingCoroutineInstance` until it is over: no handle outlives its fade.
    void StartTrackedAppear(float time);
    Routine AppearThenLetGo(float time);
    virtual bool CompareAnimationName(const std::string& /*animationName*/) { return true; }
    virtual bool CompareAnimationName(NameHash animationHash);
    virtual bool CompareTransactionName(const std::string& /*transitionName*/) { return true; }
    virtual bool CompareTransactionName(NameHash transitionHash);
    virtual void SetAnimation(const std::string& /*_name*/, int /*emojiId*/, bool /*forced*/) {}
    virtual Routine Disappear(float time);
    /// Applies the tint while the figure is hidden.
    virtual void SetColor() {}
    virtual Routine DestroyCoroutine(float time);
    virtual Routine SetDark(float time, float darkValue);
    virtual void SetDark(float /*darkValue*/) {}
    /// A step of its walk, one of the footsteps at random.
    virtual void PlayWalk();

    // The figure's sounds, on its own source, as its animation events ask: a clip of the general sound bundle named by
    // what follows the path's last slash.
    void PlaySound(const std::string& path);
    void PlayLoopSound(const std::string& path);
    /// Lets a looping clip of that name play to the end of its present pass.
    void StopLoopSound(const std::string& path);
    /// One syllable of the figure's voice, drawn at random, as its mouth opens in a talk.
    virtual void PlayVoice();
    /// The figure's voice, "bundle/name": its syllables are the clips name_1 to name_N of that bundle.
    std::string voice;
    int voiceSyllables = 0;

    /// The saved depth is kept only where keepSavedZ is set.
    void SetPosition(float xEngine, float yEngine, int xTile, int yTile, std::optional<float> savedZ = std::nullopt);
    void SetPosition(Vec2 enginePosition, PointInArray tileCoordinates);
    /// A figure set down on a cell holds the sub-cell nearest to it, as a walker holds its step: others go round or wait.
    void HoldStandingPart();
    void ClearVectors();
    bool IsPathNotEmpty() const { return !path.empty(); }
    bool IsMoving() const;
    bool CheckLongWay(const std::string& startMap, const std::string& targetMap);
    /// The areas between, nearest on top; none when no route joins them.
    std::optional<std::stack<std::string>> FindLongWay(const std::string& startMap, const std::string& targetMap, int count,
                                                       const std::string& prevMap);
    void SetCurrentMapNameMousePosition(Vec3 mouseXYZ);

    void Talk(const EventArguments& objects);
    void Talk(const std::string& text, bool isDisappear, bool checkForPaused) { Talk(text, "", isDisappear, checkForPaused); }
    /// Says a line of the bubble texts, given by its tag and its text; the bubble says it again in a language chosen while
    /// it is shown.
    void SayLine(const std::string& textTag, const std::string& text, const std::string& emoji, bool isDisappear,
                 bool checkForPaused);
    /// The text last put into the figure's bubble.
    std::string shownText;
    void Thought(const EventArguments& objects);
    void EndTalk(const std::any& nameObject);
    /// Speaks the lines one after the other.
    Routine ManyTalk(std::string text);
    /// ManyTalk for a scene's marker: the lines are bubble text tags joined by '|', each said in the present language
    /// (a tag without a text is passed over), once the scene that holds the figure is over.
    Routine SayLines(std::string tags);
    /// While ManyTalk says its lines: the figure is not free for an ambient scene, which would cut them short.
    bool tellingLines = false;

    ScriptsPriority scriptPriority() const { return _scriptPriority; }
    void SetScriptPriority(ScriptsPriority priority) { _scriptPriority = priority; }
    bool ComparePriority(ScriptsPriority priority) const { return _scriptPriority == priority; }
    /// Takes no ambient scenes, is not paused, has none queued, and is not on its way into another area.
    bool IsFree() const;
    /// A walk into another area is under way, until the figure rests at its target there.
    bool IsCrossingAreas() const { return areaChangeRoutine.IsRunning(); }
    /// The story has the figure: while a script of the story runs (a stage, a scene, the day's end, a cutscene) the map's
    /// people are its own, and a background script holds those it has taken. No ambient scene starts on it meanwhile; what
    /// it was given waits, and what plays stops.
    bool HeldByStory() const;
    /// Fades the figure in once no window covers the map.
    Routine AppearOnceUncovered(float appearDuration);
    bool IsBehaviourInQueue(const std::shared_ptr<BaseBehaviour>& behaviour) const;
    std::shared_ptr<BaseBehaviour> currentBehaviour() const;
    void EnqueueBehaviour(const std::shared_ptr<BaseBehaviour>& behaviour);
    void OnBehaviourStop(const std::shared_ptr<BaseBehaviour>& behaviour);
    void LaunchNextBehaviour();
    Routine WaitForDisappearAndPauseBehaviours();
    void PauseAllBehaviours();
    void UnpauseAllBehaviours();
    void StopAllBehaviours();
    /// Paused while no story script runs.
    bool MovePauseCondition() const;

    void UpdateDarkness();
    void ChangeCurrentMapName(const std::string& mapName);
    /// A figure paused out of sight that has come into an area in sight goes on as the figures there do.
    void WakeInSight();
    void AddEffect(const EventArguments& objects);
    void DeleteEffect(const EventArguments& objects);
    void DestoyObject(const EventArguments& nameObject);
    void DestroyObject(float disappearDuration);

    bool isHidden() const { return _isHidden; }
    void SetIsHidden(bool hidden) { _isHidden = hidden; }
    bool disableBehaviours() const { return _disableBehaviours; }
    void SetDisableBehaviours(bool disable) { _disableBehaviours = disable; }
    bool disableOutFromCurrentMap() const { return _disableOutFromCurrentMap; }
    void SetDisableOutFromCurrentMap(bool disable) { _disableOutFromCurrentMap = disable; }

    /// A red below this marks a darkened figure.
    static constexpr float darkenedRed = 0.95f;
    /// An area's darkness is the global float named as the area followed by this.
    static constexpr const char* darknessSuffix = "_color";
    /// The layer on which figures look for each other in their way.
    static constexpr const char* charactersLayer = "Characters";

    int id = 0;
    Ref<TalkWindowController> sayDialog;
    PathNodePart* currentPart = nullptr;
    /// In sub-cells.
    PointInArray targetPoint;
    std::string textureOrAnimationName;
    /// Areas, by their bits in the map's table of names, to which a cutscene that clears an area never sends the figure.
    int ignoreMaps = 0;
    bool unique = false;
    Ref<SpriteRenderer> shadow;
    Ref<Collider2D> collider;
    /// Where the bubble sits above the figure.
    Vec3 offsetVector{0.0f};
    PointInArray currentPoint;
    std::string currentMapName;
    Ref<SceneObject> myTransform;
    Ref<SceneObject> mySceneObject;
    float translateZ = 0.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color targetColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool isPaused = false;
    /// Paused because its area went out of the camera's sight: stepping into an area in sight wakes it again.
    bool pausedOutOfSight = false;
    /// Its scenes are being stopped all at once: none of them, nor the clean-up of one, launches or asks for another.
    bool stoppingBehaviours = false;
    bool isAction = false;
    bool isActive = true;
    bool isFlying = false;
    bool isSpeaking = false;
    Ref<AudioSource> audioSource;
    float stepTime = 1.1f;
    float flyTime = 0.3f;
    float appearTime = 0.2f;
    /// Given as the time of every walk request.
    float disappearTime = 0.3f;
    bool keepSavedZ = false;
    float timeTalk = 4.5f;
    bool isChangeMapMove = false;
    /// The sub-cells still to walk, the next first.
    std::vector<PathNodePart*> path;
    int targetRotationAngle = 0;
    Quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 moveVector{0.0f};
    float oneMoveVectorLength = 0.0f;
    /// Scales a world displacement into cells.
    Vec3 oneMoveVector{0.0f};
    Vec3 moveVectorSecond{0.0f};
    Vec3 moveVectorThird{0.0f};
    RoutineHandle moveCoroutinePref;
    RoutineHandle lifeTimeCoroutinePref;
    /// Steps the step loop has ended. One who waits for the step under way to end watches it: the next step may begin
    /// on the very frame the last one ends, and `isAction` is then never seen false.
    int stepsEnded = 0;
    RoutineHandle movingCoroutine;
    RoutineHandle waitTalkCoroutinePref;
    RoutineHandle checkPositionCoroutinePref;
    Vec3 pointXY{0.0f};
    Vec3 pointXYSecond{0.0f};
    Vec3 pointXYThird{0.0f};
    std::stack<std::string> longWay;
    float defaultShadowAlpha = 0.0f;
    /// Lowest number first.
    PriorityQueue<std::shared_ptr<BaseBehaviour>> behavioursQueue;
    std::shared_ptr<BaseBehaviour> lastBehaviour;
    RoutineHandle appearingCoroutineInstance;
    RoutineHandle disappearingCoroutineInstance;
    RoutineHandle waitForDisappearAndPauseBehavioursCoroutineInstance;
    Ref<BaseAppearancesController> appearancesController;

protected:
    ScriptsPriority _scriptPriority = ScriptsPriority::Free;

    /// The talk events name a figure also by its second name.
    bool IsAddressedToMe(const std::string& who) const;
    /// Lets go of the story's streams that hold the figure, and of its bubble.
    void BreakStreamsHoldingMe();
    /// Plans the way to a cell of the area into `plannedWay`; where others shut it, waits a while for them to go on.
    /// Where another figure stands on the target and `besideWillDo`, the way leads to the nearest cell beside it.
    Routine PlanPastOthers(PointInArray finishPoint, bool besideWillDo);
    std::vector<PathNodePart*> plannedWay;
    /// The way being walked ends short of its target, where one who was passing through held the target's cell.
    bool wayCutShort = false;
    /// Whether another figure stands on a sub-cell of this figure's area, and so may be what shuts its way.
    bool OthersStandInMyArea() const;
    /// Another figure stands on the target's cell, and this one stands on it or next to it.
    bool BesideTakenTarget() const;
    /// The way to the nearest cell beside a target that another figure stands on, which becomes the target; none when
    /// nobody else stands there.
    std::vector<PathNodePart*> PlanBesideTakenTarget(PointInArray finishPoint);
    bool TakenByAnother(const PathNode& cell) const;
    /// How long a walker whose way others shut waits for it to open before it gives up: a while on its own, and as long
    /// as a scene waits while the story has it.
    float LongestWaitForTheWay() const;

public:
    /// Whether another figure of the area stands on the cell, or is on its way to it.
    bool ClaimedByAnother(const std::string& area, PointInArray cell) const;
    /// The cell itself when nobody else stands on it or walks to it, else the first floor cell beside it that is free so;
    /// none when all of them are taken.
    std::optional<PointInArray> UnclaimedCellAt(const std::string& area, PointInArray cell) const;

protected:
    /// The way through the figure's area. A figure is never in its own way: where none is found, it is planned again as if
    /// the sub-cell it stands on were free, for that may be the only one through which its cell joins the next (a corner
    /// cell that meets the rest of the floor only across a diagonal).
    std::vector<PathNodePart*> WayOf(PointInArray from, PointInArray to, bool scale) const;
    /// The cells where others of the area stand still, with those straight behind and before them, but for the cells that a
    /// way begins and ends on.
    std::vector<PathNode*> CellsOfThoseStanding(PointInArray fromCell, PointInArray toCell) const;
    /// The way that keeps off the cells of those who stand still (cells, or sub-cells unless `scale`); empty when
    /// nobody stands or no way goes round them.
    std::vector<PathNodePart*> WayRoundThoseStanding(PointInArray from, PointInArray to, bool scale) const;

private:
    /// The areas of the long way, then the last leg; the long forms differ only in how each area is entered.
    Routine CrossAreas(ScriptsPriority startPriority, PointInArray targetPoint, std::string targetMapName, bool isClickMove,
                       std::optional<Vec2> targetVec);
    /// The way on from a sub-cell to the target, without that sub-cell; empty when there is none.
    std::vector<PathNodePart*> Replan(PointInArray from) const;
    /// Takes the figure out of sight and brings it into sight in another area, at its door towards an area.
    Routine CrossOutOfSight(std::string area, std::string towards);
    /// Puts the figure at the door it has come in by, when that door lies elsewhere on the map than the one it left by.
    Routine StepThroughDoor();
    void SubscribeToEvents(bool subscribe);
    /// Whether the main camera shows the figure: one out of sight makes no sound.
    bool InSight() const;
    /// The sound service, with the figure's source registered to follow its switch.
    Ref<SoundManager> Heard();

    /// The last footstep and syllable drawn, never drawn twice in a row: the sound service would drop the second.
    int lastStep = 0;
    int lastSyllable = 0;
    /// Its source is registered to follow the sound switch.
    bool isHeard = false;

    /// The line of the bubble texts in the bubble, while it shows the text it was said with.
    std::string spokenLineTag;
    std::string spokenLineText;
    bool spokenLineDisappears = false;
    bool spokenLineChecksPause = false;
    Subscription languageChange;
    void SayLineAgain();

    /// The walk into another area that the last request began.
    RoutineHandle areaChangeRoutine;
    /// The fade into the light of the area the figure has come into, and the darkness it fades to.
    RoutineHandle areaDarkening;
    float areaDarkeningTo = 1.0f;
    /// Darkened, or on its way to being so: a fade under way tells it, since the tint follows only once it ends.
    bool DarkenedOrDarkening() const;
    /// Fades into an area's light, in place of any such fade still under way.
    void FadeToAreaDarkness(float darkValue);
    /// The door towards another area lies further than a scene waits for a walk to it.
    bool FarFromDoor(PointInArray door);
    std::unique_ptr<CoroutineManagerForCharacter> _coroutinesManager;
    bool _isHidden = false;
    bool _disableBehaviours = false;
    bool _disableOutFromCurrentMap = false;
};

}
