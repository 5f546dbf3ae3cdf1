#pragma once

#include "objects/base/FillObject.h"
#include "objects/scene/SceneObjectScriptController.h"

namespace game
{
class ChangingGroupController;
class ChangingVariant;
class ChangingVariants;

/// A spot of the map that the player renovates: ruined until a variant is chosen, then shown in that variant, with a
/// change animation the first time and its linked spots following.
class ChangingObjectScriptController : public SceneObjectScriptController
{
public:
    static void Describe(Description<ChangingObjectScriptController>& d);

    void Init(const CharacterOrObject& record, float engineTileWidth, float engineTileHeight, bool isHideMap,
              bool refreshMap) override;
    void Init(const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight, bool isHideMap) override;
    void Fill(const FillObject& fillObject) override;
    void OnWake() override;
    void OnStart() override;
    void InitEventsSystem() override;
    void OnDestroy() override;
    /// The commands of the change animations.
    void PlayAnimation(const EventArguments& objects) override;
    using SceneObjectScriptController::PlayAnimation;
    void OnClick() override;
    /// Opens the variant menu for a renovated spot.
    void OnLongClick() override;
    Routine LoadSprite() override;
    Routine OnClickAnimation() override;

    /// A scripted variant; force plays the first change even inside a rewind.
    virtual void Set(const EventArguments& objects);
    /// The player's choice.
    virtual void Select(const std::string& spriteName, bool firstRun);
    virtual void Select(const EventArguments& objects);
    virtual void Preview(const ChangingVariant& variant, bool firstRun, std::optional<bool> onlyPreview);
    virtual void Preview(const std::string& spriteName, bool firstRun, std::optional<bool> onlyPreview);
    virtual void Preview(const EventArguments& objects);
    virtual void Lighting(const EventArguments& objects);
    /// Back to the look from before the previews.
    virtual void Cancel(bool showAnimation, bool deactivate);
    virtual void Cancel(const EventArguments& objectName);
    virtual Routine LoadSpriteAndCreateCollider(std::string path, std::string _name, bool createCollider);

    /// texturesFolder, "_", the variant, and "_" texturesType when there is one.
    std::string GetSpriteName(const std::string& spriteName) const;
    /// Opens the variant menu for this spot.
    void SelectSprite();
    /// Answers a tap with the label that the spot cannot change yet.
    void DontChange();
    void LoadStartEffect();
    /// A layer shows only while its parent's name is the chosen variant's sprite.
    bool LayerTest(const std::string& variantName) const;
    /// Clears the area's own drawing of the spot from its layer, where the spot stands in the area's content.
    void TakeOverAreaDrawing();
    /// The names of `links`, trimmed.
    std::vector<std::string> LinkNames() const;

    Routine Lighting();
    Routine Show(float time);
    Routine Hide(float time);
    using SceneObjectScriptController::Hide;
    Routine LightOff(float time);
    Routine Appear(float time) override;
    Routine Disappear(float time, bool isDestroy) override;
    Routine Floor(float time);
    /// The hop: a short jump with squash and stretch.
    Routine ChangeSprite();
    using SceneObjectScriptController::ChangeSprite;
    Routine StartAnimation(bool isWaitSpriteCoroutine);
    Routine LoadAnimation(bool isWaitSpriteCoroutine);
    /// A later look is the spot's own to show: the template that a Load change left goes, and the renderer shows again.
    void RetireLoadChangeTemplate();
    Routine ChangeSpriteByMask();
    Routine OnlyPreviewCoroutine();
    void Clone();
    void Empty();
    void SetLight(float value);
    static float PingPong(float t, float min, float max);

    static constexpr const char* changingObjectTag = "ChangingObject";
    static constexpr const char* fallbackAnimationName = "Standart";
    static constexpr float commandSeconds = 0.5f;
    static constexpr const char* objectClickSound = "map_click_object";
    /// How far from its cell's middle a spot's drawing may stand, in units along x and y together.
    static constexpr float maxDrawingDistance = 3.0f;
    /// How much nearer than the flat layer that holds its drawing a spot lying flat sorts: over the layer, under what
    /// stands on the area.
    static constexpr float flatSpotAboveItsLayer = 0.5f;

    std::optional<std::string> texturesFolder;
    /// "" means none.
    std::optional<std::string> texturesType;
    /// Linked spots of the same area, separated by commas.
    std::string links;
    bool isActivated = false;
    bool isDisactivated = false;
    /// A change, hop or tap animation runs.
    bool isRun = false;
    ChangeAnimationType changeAnimationType = ChangeAnimationType::Play;
    std::optional<std::string> animationName;
    /// The old look, for the change animations.
    AssetRef<Sprite> tempSprite;
    bool isLighting = false;
    float lightValue = 1.0f;
    float lightValueModifer = 0.15f;
    float speed = 2.5f;
    float timeBetweenAnimations = 0.0f;
    float rate = 0.0f;
    Ref<EffectController> effectLink;
    /// The template that a Load change leaves below the spot, showing the first look in place of the spot's own renderer.
    Ref<SceneObject> loadChangeTemplate;
    Ref<ChangingGroupController> changingGroup;
    RoutineHandle loadSpriteCoroutine;
    /// The sprite asked for while a lookup ran: the last request wins, and loads when that lookup ends.
    std::optional<std::string> pendingSpriteName;
    bool pendingCollider = false;
    /// The drawing that the content gave the spot, which the area's map also draws.
    std::optional<std::string> ruinedDrawing;
    /// Only one only-preview routine runs at a time.
    RoutineHandle onlyPreviewCoroutine;
    bool onlyPreview = false;
    bool setTempSprite = true;
    /// First-change routines under way (the masks below wait for them).
    int changesRunning = 0;
    /// Where menus centre the camera; the object itself when not set.
    Ref<SceneObject> cameraTarget;
    AssetRef<game::ChangingVariants> ChangingVariants;

protected:
    /// Loads the look from the object's folder; a request made while a lookup runs loads once that one ends.
    void LoadVariantSprite(const std::string& spriteName, bool createCollider);
    void FinishStartEffect();
    /// Neither a menu nor the "cannot change" label is up.
    static bool MenuMayOpen();

    /// One stage of a move: world positions and local scales, eased over its time.
    struct MoveStage
    {
        Vec3 fromPosition, toPosition, fromScale, toScale;
        float time;
    };
    /// The colour goes from alpha 0.75 to white during the first stage when asked.
    Routine RunStages(std::vector<MoveStage> stages, bool fadeIn);
    /// To 1.25 from the present scale at the first rate, a pause, then to the end at the second.
    Routine SwellAndSettle(Vec3 end, float swellRate, float settleRate);

    /// Counts a first-change routine for as long as its frame lives.
    struct ChangeRunning
    {
        explicit ChangeRunning(ChangingObjectScriptController& spot) : spot(&spot) { ++spot.changesRunning; }
        ChangeRunning(const ChangeRunning&) = delete;
        ChangeRunning& operator=(const ChangeRunning&) = delete;
        ~ChangeRunning() { --spot->changesRunning; }
        ChangingObjectScriptController* spot;
    };

private:
    Routine LoadPending();
};

}
