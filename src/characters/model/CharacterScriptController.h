#pragma once

#include "characters/base/CharacterBaseScriptController.h"
#include "characters/model/Actions.h"
#include "characters/seats/Benches.h"

#include <map>
#include <optional>
#include <queue>
#include <utility>

namespace engine
{
class Figure;
}

namespace game
{
class CharacterSubParticleSystemHelper;
class ModelEventController;
class TimelineBehaviourList;

/// A figure drawn as an animated model: it turns as it walks, sidesteps others, fades its materials, and carries props.
class CharacterScriptController : public CharacterBaseScriptController
{
public:
    static void Describe(Description<CharacterScriptController>& d);
    CharacterScriptController();

    void OnWake() override;
    void OnDestroy() override;
    /// After the frame's walking and before it is drawn: the depth that the figure sorts by follows its feet.
    void OnLateUpdate() override;
    void ClearActions() override;
    void Init(const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight, float rotation) override;
    using CharacterBaseScriptController::Init;
    void SetAnimatorParametr(const std::string& name, bool value) override;
    void StopAllAction(bool isClick, bool setIdle, const std::string& animationName) override;
    void SetPositionAndRotation(float x, float y, float rotation, int xInt, int yInt) override;
    void SetPositionAndRotation(int x, int y, float rotation) override;
    void OnClick() override;
    /// One command of the animation table.
    void PlayAnimation(const std::string& name, bool external, float seconds, float floatValue) override;
    void Talk(const std::string& text, const std::string& emoji, bool isDisappear, bool checkForPaused) override;
    using CharacterBaseScriptController::Talk;
    void EnableModel() override;
    void DisableModel() override;
    void Pause() override;
    void unPause() override;
    Routine StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint, PointInArray finishPoint,
                      bool runMoveCoroutine, bool isChangeMap, bool isClickMove) override;
    Routine StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint, PointInArray finishPoint,
                      Vec2 targetPosition) override;
    Routine LifeTimeCoroutine(bool objectMove) override;
    bool CheckCharacterIfObjectBuzy() override;
    Routine StopCharacterIfObjectBuzy() override;
    Routine Move(bool objectMove) override;
    Routine CheckFinishMove(float time) override;
    Routine RotateCoroutine(int angle, float time) override;
    /// Turns on the spot to a yaw in degrees over so many seconds, in the turn's own slot.
    void TurnTo(int angle, float time);
    Routine WaitIdle(float time) override;
    Routine Appear(float time) override;
    /// The current state of the first layer has that short name or tag.
    bool CompareAnimationName(const std::string& animationName) override;
    bool CompareAnimationName(NameHash animationHash) override;
    /// The transition running on the first layer has that name.
    bool CompareTransactionName(const std::string& transitionName) override;
    bool CompareTransactionName(NameHash transitionHash) override;
    /// Fires the animator's trigger for the animation, unless it already plays and forced is off.
    void SetAnimation(const std::string& name, int emojiId, bool forced) override;
    Routine Disappear(float time) override;
    void SetColor() override;
    Routine SetDark(float time, float darkValue) override;
    void SetDark(float darkValue) override;
    /// Its model's steps, which a flier's or a child's model makes in its own way.
    void PlayWalk() override;
    /// In its model's voice, unless it has one of its own.
    void PlayVoice() override;

    virtual void Rotate(const EventArguments& objects);
    virtual void PlayAnimation(const EventArguments& objects);
    virtual void AttachToObject(const EventArguments& objects);
    /// Takes the model's facing as the turning routines' start.
    virtual void SetAnimationRotation(bool useCurrentRotation, int angle);
    virtual void LoadTalkAnimationTable(const std::string& characterFileName);
    virtual int GetEmojiId(const std::string& emoji);

    void SetDefaultMoveValues();
    /// Fills the corner points of the step.
    void CalcVectors(Vec3 startPosition, Vec3 targetPosition);
    using CharacterBaseScriptController::CalcVectors;
    /// Another figure stands in the way.
    bool CheckRay(Vec3 direction);
    Vec3 CalcTranslateVector(Vec3 direction, float angle);
    Routine CheckRayCoroutine(Vec3 direction, bool objectMove);
    Routine MoveCoroutine(Vec3 startPosition, Vec3 targetPosition, float time);
    Quat GetRotationWhileMoving(Vec3 startPosition, Vec3 targetPosition);
    Vec3 GetLookVector(Vec3 startPosition, Vec3 targetPosition);

    // Refused while a cutscene keeps the figure hidden, unless forced.
    RoutineHandle StartAppear(float time) { return StartAppear(time, false); }
    RoutineHandle StartAppear(float time, bool force);
    RoutineHandle StartDisappear(float time) { return StartDisappear(time, false); }
    RoutineHandle StartDisappear(float time, bool force);
    RoutineHandle StartWaitAndDisappear(float timeWait, float time);
    void SetRenderersEnabled(bool isEnabled);
    Routine AttachToObjectCoroutine(Ref<SceneObject> target, float xU, float yU);
    /// Shows and hides the props that a cutscene leaves behind.
    void AppearAndDisappearNeededMeshes();

    /// A figure that can sit sits down where it stands, and stands up again: the markers of an ambient scene.
    void SitDown();
    void StandUp();
    bool IsSeated() const;
    /// A command of the story's animation table, from a scene's marker: its name, and after a space the seconds that
    /// the command takes where it takes any ("setDown 0.4"; the story's default else).
    void PlayCommand(const std::string& command);
    /// A scene's marker turns the figure on the spot to a facing, "90": in degrees of yaw, 0 looking down the screen at
    /// the one who plays and 90 to the left; a sitting figure stays as it sits.
    void Turn(const std::string& yaw);
    /// The figure walks to the nearest free place of its area's benches and sits down on it, facing away from the back;
    /// it stands and steps off again as it stands up or walks. LeaveBench also walks it back to where it came from.
    void SitOnBench();
    void LeaveBench();
    bool IsOnBench() const;
    /// The bench's place that the figure sits on, once it has settled there.
    std::optional<BenchPlace> bench;

    bool isForceHidden() const { return _isForceHidden; }
    void SetIsForceHidden(bool hidden) { _isForceHidden = hidden; }

    /// The model's facing: the drawn figure's yaw, 0 towards the one who plays and 90 to the left.
    float ModelYaw() const;
    void SetModelYaw(float degrees);
    Quat ModelRotation() const;
    void SetModelRotation(const Quat& rotation);
    static Quat YawRotation(float degrees);
    /// In [0, 360).
    static float YawOf(const Quat& rotation);
    /// The animator is in, or fading into, its walk.
    bool IsWalkingAnimation() const;
    /// Emotion numbers by lower-case name, from entries such as "1,joy;"; what follows the last ";" is no entry.
    static std::map<std::string, int> ParseTalkAnimationTable(std::string_view text, std::string_view file = {});

    static constexpr float defaultRotateTime = 0.2f;
    static constexpr float visibleStencil = 2.0f;
    static constexpr float vanishedStencil = 1.44f;
    static constexpr float shadowAlpha = 0.55f;
    static constexpr const char* stencilProperty = "_Stencil";
    /// A material's place in the drawing order, "_RenderQueue": from the transparent queue on it is drawn see-through and
    /// fades; below it, it is opaque, shows whole whatever its colour's alpha, and comes and goes with its renderer. A
    /// figure's material that names no queue is a cut-out drawn see-through.
    static constexpr const char* renderQueueProperty = "_RenderQueue";
    static constexpr float opaqueQueue = 2000.0f;
    static constexpr float transparentQueue = 3000.0f;
    static bool IsTransparent(const Ref<Figure>& figure);

    /// The drawn figures below the figure's object, whose colour the fades drive.
    std::vector<Ref<Figure>> materialList;
    std::vector<Ref<Renderer>> objectMeshRendererList;
    std::vector<Ref<Renderer>> activeMeshRenderersAtDisappear;
    std::vector<std::pair<Actions, std::string>> actionListOnClick;
    /// Emotion number by lower-case emotion name.
    std::map<std::string, int> TalkAnimation;
    std::vector<std::pair<Actions, std::string>> actionList;
    bool checkAnimation = false;
    /// The corner points of the step being walked.
    std::queue<Vec3> targetPositionsQueue;
    Ref<ModelEventController> modelEventController;
    bool enableMask = false;
    bool isSit = false;
    bool isLie = false;
    bool isStaff = false;
    Ref<Animator> animator;
    Ref<Animator> externalAnimator;
    bool hasRotationParameter = false;
    /// Its local rotation is the figure's facing; the figure's own object carries the position.
    Ref<SceneObject> modelTransform;
    Ref<CharacterSubParticleSystemHelper> characterSubParticleSystemHelper;
    /// The longest a turn may take while walking.
    float rotateTime = defaultRotateTime;
    std::shared_ptr<TimelineBehaviourList> onClickBehaviours;
    /// The sideways correction of the step, round another figure.
    Vec3 translateVector{0.0f};
    RoutineHandle waitAndDisappearCoroutineInstance;
    std::vector<Ref<Renderer>> meshesToAppearAfterCutscene;
    std::vector<Ref<Renderer>> meshesToDisappearAfterCutscene;

protected:
    /// Remembers who sat the figure down: the scene at the head of its queue then, or none.
    void NoteSit(bool seated);
    /// A stop leaves a sit alone that a scene other than the one at the head of the queue now began.
    bool KeepsSitThroughStop() const;
    /// The animator, the model that it poses and its event receiver, unless the content names them.
    void FindAnimator();
    /// The figures whose colour the fades drive, and the renderers that vanish with the figure.
    void CollectModel();

private:
    void FindModel();
    /// A figure on the floor is drawn over all that stands behind its feet and under all before them, on every frame of a
    /// walk: its depth is its cell's, moved by how far its feet stand before or behind the cell's middle. One on a bench,
    /// held on an object, in the air or at a depth of its own keeps the depth it was given.
    void KeepDepthAtFeet();
    /// Only the see-through materials take the colour when `onlyTransparent` is set; the others keep theirs.
    void SetModelColor(Color color, bool onlyTransparent = false);
    void SetStencil(float value);
    /// A segment's share of the step time: its length in cells.
    float SegmentTime(float time, Vec3 segment) const;
    /// Walks one segment of a step, stepping aside for whoever stands in the way.
    Routine WalkSegment(Vec3 target, bool objectMove, float time);
    Routine TurnModel(Quat from, Quat to, float time);
    Routine WaitAndDisappear(float timeWait, float time);
    Routine SitOnBenchCoroutine();
    /// How high the figure's hips are above its feet, as it is posed now; 0 when it is not drawn on bones.
    float SeatedHipsHeight() const;
    Routine StepOffBench();
    Routine LeaveBenchCoroutine();
    /// Stopped where it sits: back on the cell before the bench, and the place free.
    void LeaveBenchAtOnce();

    Ref<Figure> model;
    bool _isForceHidden = false;
    std::weak_ptr<BaseBehaviour> seatedBy;
    bool seatedByScene = false;
    RoutineHandle benchRoutine;
    /// Held on an object, which gives it its depth.
    bool followsObject = false;
    /// The hold on the object it follows; a new hold takes the place of the last.
    RoutineHandle attachment;
    /// Where the figure walked to its bench from.
    PointInArray benchFrom;
};

/// The particles and trails of a model that fade with it.
class CharacterSubParticleSystemHelper final : public Component
{
public:
    static void Describe(Description<CharacterSubParticleSystemHelper>& d);

    void onAppear(float time);
    void OnHide(float time);
    void SetEmission(bool active, float time);
    Routine DisappearForEachParticle(Ref<ParticleSystem> particleSystem, float time);

    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Ref<TrailRenderer>> trails;
};

}
