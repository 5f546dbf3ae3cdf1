#pragma once

#include "core/geometry/UPoint.h"
#include "objects/CharacterOrObject.h"
#include "objects/base/ObjectBaseScriptController.h"

#include <functional>
#include <map>
#include <optional>

namespace engine
{
class Animation;
class AnimationClip;
class BoxCollider2D;
}

namespace game
{
class EffectController;
class TimelineBehaviourList;
class TransformCurvesContainer;

/// A sprite of the map that the story can show, hide, tint, animate and swap, that bounces when tapped, and whose state
/// the save keeps.
class SceneObjectScriptController : public ObjectBaseScriptController
{
public:
    using EventArguments = std::vector<std::any>;
    /// A lookup of a sprite by atlas or bundle name and sprite name, answered later.
    using LoadingFunction =
        std::function<Routine(std::string spriteAtlasName, std::string name, std::function<void(AssetRef<Sprite>)> action)>;

    /// Where folderName is looked for.
    enum class FolderType
    {
        Atlas,
        Bundle
    };

    enum class OnClickAnimationType
    {
        NONE,
        ANIM,
        CURVES
    };

    static constexpr const char* IdleFieldName = "idle";

    static void Describe(Description<SceneObjectScriptController>& d);

    void Init(const CharacterOrObject& record, float engineTileWidth, float engineTileHeight, bool isHideMap,
              bool refreshMap) override;
    void Init(const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight, bool isHideMap) override;
    void Fill(const FillObject& fillObject) override;
    void RefreshInEditor(const std::vector<AssetRef<SpriteAtlas>>& atlasses) override;
    void Load() override;
    void LoadForce() override;
    void Unload() override;

    void OnWake() override;
    virtual void OnEditorReset() {}
    void OnEnable() override;
    virtual void PlayAnimationInternal(const std::string& animationName);
    virtual void PlayAnimationComponent(const std::string& animationName);
    virtual void PlayAnimatorComponent(const std::string& animationName);
    /// Starts hearing the area's events, under the area's name as it is now.
    virtual void InitEventsSystem();
    void OnDestroy() override;
    virtual void ChangeSprite(const EventArguments& objects);
    virtual void PlayAnimation(const EventArguments& objects);
    virtual void RewindAnimation(const EventArguments& objects);
    virtual void SetIdleAnimation(const EventArguments& objects);
    virtual void OnClick();
    virtual void OnLongClick() {}
    virtual std::string GetIdle() { return idle; }
    virtual void SetIdle(const std::string& idleName);
    /// False when there is nothing that could play a clip.
    virtual bool TryCompareCurrentClipName(const std::string& clipName, bool& result);
    virtual bool TryCompareCurrentStateName(const std::string& stateName, bool& result);
    virtual void PlayAnimation(const std::string& _name, bool loop, float delay);
    /// Jumps to the animation's end.
    virtual void RewindAnimation(const std::string& _name, bool loop, float delay);
    virtual Routine ChangeAlpha(float time, float targetAlpha);
    virtual Routine Appear(float time);
    virtual Routine Hide();
    virtual Routine Disappear(float time, bool isDestroy);
    virtual Routine ChangeSpriteCoroutine(AssetRef<Sprite> tempSprite);
    virtual Routine UpAppear(float time);
    virtual Routine LoadSprite();
    /// One lookup at a time: a second one ends at once.
    Routine FindSpriteInDirectoryAsync(std::string path, std::string _name);
    /// The tap's bounce.
    virtual Routine OnClickAnimation();
    virtual void FindSpriteInEditor(const std::string& path, const std::string& _name);
    virtual void PlaySound(const std::string& path);
    virtual void PlayLoopSound(const std::string& path);
    virtual void StopLoopSound(const std::string& path);
    /// "track loop", as an animation event gives it.
    virtual void PlaySoundByOwnSource(const std::string& num_loop);
    virtual void StopSoundByOwnSource();

    void SetTarget(const EventArguments& objects);
    void AddEffect(const EventArguments& objects);
    void DeleteEffect(const EventArguments& objects);
    void DestoyObject(const EventArguments& objects);

    Routine HalfDisappear(float time, bool isDestroy);
    Routine ToBlueColor(float time, bool isDestroy);
    Routine FromBlueColor(float time, bool isDestroy);

    void ChangeFolderToNew();
    void ChangeFolderToOld();
    /// Waits a frame, then plays the idle once.
    Routine PlayAnimationCoroutine(std::string idleName);
    void ClearSprite();
    void CreateCollider();
    void DestroyCollider();
    void DisableCollider();
    void SetColor(Color color);
    /// Writes the object's record into its area's saved location.
    void TrySaveSceneObjectLocation();

    Routine RunOnClickAnimation();
    void RunOnClickBehaviour();
    /// The part of the object under the tap.
    Ref<SceneObject> FindClickedTransform(const std::vector<Ref<SceneObject>>& transforms);
    Routine PlayAnimationClip(AssetRef<AnimationClip> clip, Ref<Animator> targetAnimator);
    Routine PlayAnimationCurves(AssetRef<TransformCurvesContainer> curves, Ref<SceneObject> transform);
    /// Builds the lookup of click points from the content's list.
    void InitClickPoints();
    void AddUPoint(const UPoint& uPoint, const std::string& field);
    std::optional<UPoint> GetUPoint(const std::string& field);

    static constexpr float clickSeconds = 0.75f;
    static constexpr float namedAnimationSeconds = 0.5f;
    static constexpr Color blueGrey{60.0f / 255.0f, 60.0f / 255.0f, 60.0f / 255.0f, 1.0f};

    Ref<Animation> animation;
    Ref<Animator> animator;
    std::string idle;
    std::optional<std::string> textureName;
    std::optional<std::string> folderName;
    bool loadSprite = false;
    FolderType loadFrom = FolderType::Atlas;
    bool createColider = false;
    Ref<SpriteRenderer> sprite;
    /// Of a destroy event that gives no usable time.
    float disappearTime = 0.3f;
    /// By lower-cased name.
    std::optional<std::map<std::string, UPoint>> onClickPoint;
    std::vector<CharacterPoint> onClickPointsInEditor;
    std::shared_ptr<TimelineBehaviourList> onClickBehaviours;
    OnClickAnimationType onClickAnimationType = OnClickAnimationType::NONE;
    AssetRef<AnimationClip> onClickAnimation;
    AssetRef<TransformCurvesContainer> onClickCurvesAnimation;
    bool flipX = false;
    /// Only kept and saved.
    bool flipY = false;
    bool loading = false;
    Color currentColor = Color::White();
    Ref<EffectController> clickEffectController;
    Ref<SceneObject> myTransform;
    Ref<SceneObject> mySceneObject;
    /// Empty means the whole object.
    std::vector<Ref<SceneObject>> onClickAnimationTargets;

protected:
    /// An object saved without a picture takes its own at once, so that a fade or a drop-in shows it.
    void ShowSavedSpriteIfEmpty();
    /// The greying and its undoing: the own picture at once, the parts below it over the time.
    Routine FadeToward(float time, Color grey, bool back);
    /// Plays the clip once on the player and waits its length.
    Routine PlayClip(AssetRef<AnimationClip> clip, Ref<Animation> player);
    static std::string ToLowerText(const std::string& text);
    /// Counts a use of the atlas that a lookup has taken, for Unload to give back.
    void TakeAtlasUse(const std::string& atlasName);

    std::string atlasUsed;
    int atlasUses = 0;
};

}
