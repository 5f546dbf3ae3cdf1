#pragma once

#include "core/Game.h"
#include "core/frame/IObserverModified.h"
#include "engine/ui/PointerEvents.h"

#include <cstdint>
#include <string>

namespace game
{
class CharacterBaseScriptController;
class MouseCameraController;
enum class ScriptsPriority;

/// A talk bubble over a character on the map. It follows its speaker, keeps clear of the screen's edges and of the panels,
/// turns its tail towards the speaker, scales with the zoom, and goes after its reading time if asked.
class TalkWindowController : public Component, public IObserverModified<int>, public PressHandler
{
public:
    static void Describe(Description<TalkWindowController>& d);
    void OnEnable() override;
    void OnDisable() override;

    /// Where the tail sits.
    enum class PointerPosition
    {
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
        BottomEdge,
        TopEdge,
        LeftEdge,
        RightEdge
    };

    /// Which border of the screen pushed the bubble.
    enum class WindowPosition
    {
        Top,
        Left,
        Right,
        Bottom,
        None
    };

    /// Characters read a second.
    static constexpr float symbolPerSecond = 7.0f;
    static constexpr float minTimeTalk = 2.5f;
    static constexpr int framesToMoveBeforeUpdate = 0;
    static constexpr int framesToResizeBeforeUpdate = 5;
    static constexpr float fadeTime = 0.15f;

    /// Shows the text over its speaker. A paused speaker hides the bubble and stops its clock when checkForPaused is set.
    /// Follows the speaker every frame, and resizes for the zoom every sixth.
    void UpdateByObservable(int key, float deltaTime) override;
    /// A tap on the bubble passes to the map.
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

    virtual void Init(const std::string& text, const Ref<CharacterBaseScriptController>& master, bool isDisappearForEndTime,
                      bool checkForPaused);
    /// Vanishes and goes; a speaker held by its tap is freed.
    void Destroy();
    Routine AppearTalkWindow();
    Routine DisappearTalkWindow();
    virtual void ChangeText(const std::string& text);
    virtual void Resize(const std::string& text);
    /// At the camera's zoom: the box, its margins and its words alike.
    void SetScale();
    /// The bubble, its words and its margins grow alike, so that the words break into the lines that they were measured in.
    void SetScale(float scale);
    void ChangeScale();
    void SetZeroPadding();
    static float GetTimeTalk(const std::string& text);
    /// Whom the bubble hangs over; empty before Init.
    const Ref<CharacterBaseScriptController>& speaker() const { return masterCharacter; }
    /// The words as shown, or nothing for a picture.
    const std::string& line() const;
    static bool CheckInQuad(Vec2 objectPosition, Vec2 quadPosition, Vec2 quadSize);
    PointerPosition GetPositionPointer(Vec2 masterScreenPosition, Vec2 windowScreenPosition) const;
    /// Where its tail sits now.
    PointerPosition tail() const { return pointerPosition; }
    /// Under its speaker's head rather than over it: the speaker stands too near the top of the screen.
    bool underHead() const { return standsUnderHead; }

    virtual Routine Appear();
    virtual Routine Disappear(bool isDestroy);
    virtual Routine WaitWhileTalk();
    Routine ChangeScale(float startScale, float targetScale, float time);

protected:
    virtual void InitOther();
    virtual void SetPosition();
    virtual void SetPointerPosition();
    /// A tap on the player's bubble pushed to a border glides the camera to her.
    void MoveToMaster();
    /// Over the speaker's head, with no borders: thoughts and students' bubbles. The head stands so high above the feet, in
    /// world units; none takes the height of a grown-up's.
    void PlacePicture(std::optional<Vec3> head = std::nullopt);
    Routine CommonFade(Ref<CanvasGroup> fading, float from, float to);
    static AssetRef<Sprite> LoadBubblePicture(const std::string& name);

    Ref<Text> text;
    Ref<RectTransform> rectPointer;
    int topPaddng = 180;
    int bottomPadding = 350;
    /// Set anew by each Init.
    int leftPadding = 270;
    int rightPadding = 270;
    int leftBottomPadding = 350;
    int rightBottomPadding = 275;
    int leftTopPadding = 850;
    int rightTopPadding = 500;
    /// How far the bubble may pass a screen edge.
    int framePadding = 5;
    /// Shows only "...".
    bool isSmall = false;
    Ref<SceneObject> master;
    Ref<CharacterBaseScriptController> masterCharacter;
    Ref<MouseCameraController> cameraController;
    Ref<RectTransform> rect;
    Ref<RectTransform> canvasRect;
    Ref<CanvasGroup> group;
    /// Hides the bubble, whatever its fade, while a window, a view or a sheet lies over the map.
    Ref<CanvasGroup> windowCover;
    void HideUnderWindows();
    /// The speaker stands so far beyond the screen's edge that a bubble pinned to the edge would point at nobody in
    /// sight: the bubble keeps its place but shows nothing until the speaker comes near again.
    bool speakerFarOut = false;
    bool underWindow = false;
    /// An edge of the screen or a panel holds the bubble away from where its speaker would have it.
    bool heldAtEdge = false;
    /// Moves a bubble held at an edge along it, clear of those held there before it, which keep their places.
    Vec2 ClearOfBubblesHeldBefore(Vec2 speakerAt, Vec2 at, Vec2 size) const;
    /// The gap between two bubbles held at one edge.
    static constexpr float bubblesApart = 8.0f;
    /// A bubble that no edge holds grows up and to the right of its speaker's head; when that would cover the face of
    /// another figure standing there, and the other side is clear and on the screen, it grows up and to the left.
    bool growsLeft = false;
    /// The box at that place would lie over the upper part, head and face, of another figure shown on the map.
    bool CoversAFace(Vec2 at, Vec2 size) const;
    /// Out in the manor, while no story script runs, a bubble keeps clear of those said before it: a speech bubble turns
    /// to the other side of its speaker's head, and one that finds no room there, or a picture, waits unseen, its reading
    /// time held, until the way is clear.
    static bool KeepsClearOfOthers();
    bool InTheWayOfEarlierBubble(Vec2 lowerLeft, Vec2 size) const;
    /// Its lower left corner on the canvas.
    Vec2 LowerLeft() const;
    /// The highest line on the canvas that a bubble may reach: the screen's top edge, or the foot of the counters across
    /// it while they show.
    float VisibleTop() const;
    /// Stands under its speaker's head, which is too near the top of the screen for it to stand over it.
    bool standsUnderHead = false;
    /// How much further the room above the head must fall short before a bubble over it goes under, on the canvas: the
    /// way back takes the same line, so a speaker moving by less than this about it does not turn the bubble over.
    static constexpr float underHeadMargin = 24.0f;
    /// Puts its lower left corner there, its pivot on the point of its box nearest the speaker's head, where its tail
    /// hangs: it grows out of its tail and shrinks back into it, to whichever side of the head it stands.
    void PlaceLowerLeftAt(Vec2 lowerLeft);
    /// How far the bubble has to move for all that it draws (its box, its tail, its puffs) to lie on the screen, to within
    /// framePadding of each edge, below the map's counters across the top and above its buttons at the foot while they
    /// show; measured at its full size while it grows, so that it does not creep as it appears.
    Vec2 ShiftOntoScreen() const;
    /// Said before the other, who keeps its place.
    bool SaidBefore(const TalkWindowController& other) const;
    /// Turned to the left of its speaker's head, its tail at its bottom right, clear of a bubble said before it.
    bool turnedAside = false;
    /// Waits unseen for a bubble said before it to go.
    bool heldBack = false;
    /// The step of the clock at which its line was said.
    std::uint64_t saidAt = 0;
    void ApplyCover();
    float smallEdgePadding = 1.4f;
    float edgePadding = 31.3f;
    /// The head above the speaker's position.
    Vec3 offsetVector{0.0f};
    Vec2 screenBotomLeftPosition{0.0f};
    Vec2 screenTopRightPosition{0.0f};
    Vec2 translateVector{0.0f};
    bool isInit = false;
    PointerPosition pointerPosition = PointerPosition::BottomEdge;
    WindowPosition windowPosition = WindowPosition::None;
    bool isDisappearForEndTime = false;
    bool isDisappearCoroutine = false;
    float xRotate = 0.0f;
    float yRotate = 0.0f;
    float zRotate = 0.0f;
    /// Seconds left.
    float timeTalk = 4.5f;
    float ofsetValue = 20.0f;
    /// At the scale of 1, before the zoom.
    Vec2 currentSize{0.0f};
    /// The words' size and margins at a zoom of 1, as the line was measured; no size for a bubble that shows no words.
    float measuredFont = 0.0f;
    float measuredMargin = 0.0f;
    float zoom = 1.0f;
    float cameraZoomModifier = 1.0f;
    Vec3 masterViewportPosition{0.0f};
    Vec2 worldObjectScreenPosition{0.0f};
    Vec2 windowScreenPosition{0.0f};
    ScriptsPriority scriptPriorityMaster{};
    RoutineHandle waitCoroutine;
    RoutineHandle changeSizeCoroutine;
    bool _checkForPaused = false;
};

/// A thought: a picture in a cloud with two small puffs.
class TalkCloudWindowController final : public TalkWindowController
{
public:
    static void Describe(Description<TalkCloudWindowController>& d);
    /// The text names the picture, "bubble_" and it; an empty one draws a picture at random.
    void Init(const std::string& text, const Ref<CharacterBaseScriptController>& master, bool isDisappearForEndTime,
              bool checkForPaused) override;
    /// Goes when its speaker does or is taken by another script; does not follow the zoom.
    void UpdateByObservable(int key, float deltaTime) override;

    /// Chooses the picture.
    void ChangeText(const std::string& text) override;
    void Resize(const std::string& text) override;
    Routine Appear() override;
    Routine Disappear(bool isDestroy) override;

protected:
    void InitOther() override;
    void SetPosition() override;
    void SetPointerPosition() override;
    /// A student is a child: its bubble sits over its own head, as high as its speech bubble would.
    Vec3 StudentHead() const;

    Ref<Image> emojiImage;
    std::string pictureName;
    Ref<RectTransform> cloudOne;
    Ref<RectTransform> cloudTwo;
    Ref<RectTransform> cloudMain;
};

/// A student's bubble: a picture in place of words.
class TalkStudentWindowController final : public TalkWindowController
{
public:
    static void Describe(Description<TalkStudentWindowController>& d);
    /// Goes when its speaker does or is taken by another script; does not follow the zoom.
    void UpdateByObservable(int key, float deltaTime) override;

    void ChangeText(const std::string& text) override;
    void Resize(const std::string& text) override;

protected:
    void InitOther() override;
    void SetPosition() override;
    void SetPointerPosition() override;
    /// A student is a child: its bubble sits over its own head, as high as its speech bubble would.
    Vec3 StudentHead() const;

    Ref<Image> emojiImage;
};

}
