#pragma once

#include "core/Game.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game
{
class AvatarController;
class BlackLineController;
class Dialog;
class DialogArt;
class MissionNode;
class WindowNewTaskController;
struct Say;

/// The dialog window: the speakers slide in slot by slot on their sides, the speaker lights up and the others dim, the
/// text types in a few characters a step, and a tap completes the line or goes on to the next.
class CharacterDialog final : public Component
{
public:
    static void Describe(Description<CharacterDialog>& d);
    void OnUpdate() override;
    /// A tap: completes the typing, or ends a complete line. Ignored until the line's typing has begun.
    void Tap();

    static constexpr const char* clearColorTag = "<color=#00000000>";
    static constexpr const char* markColorTag = "<color=#2A88D0FF>";
    static constexpr const char* endColorTag = "</color>";

    /// Once, before Say.
    void Init(AssetRef<Dialog> dialog);
    /// Plays every line; ends after the last.
    Routine Say();
    /// Ends when the player asks for the next line. Taps count only once typing has begun; a line waits for its speaker's
    /// slot, at most the stagger, and one with no avatar types at once.
    Routine Say(game::Say line);
    /// Acts as a tap.
    void Skip();
    /// The dialog ends after this line.
    void Close();
    void Disppear();
    /// A new-task card for the mission of that id, in the owner's cards of the line.
    void LaunchNewTask(int missionId, float seconds, const Ref<CharacterDialog>& owner);
    Routine ShowTasks();
    void StartTimer();
    void NewTaskCheckAndDestroy();
    /// Expands the story's macros: the player's name, as typed, and the marks, italics and line breaks.
    static std::string MarkText(const std::string& text);

    Routine ShowTextInDialogTableAndNewTasks();
    Routine AppearText();
    /// How many characters the next typing step shows: symbolPerIteration more, or all of them at the end. The text keeps
    /// its layout and only the count of drawn characters grows, so no word moves and no character is cut in two.
    int GetNextTextPart(int textLength);
    /// Where the first marked word begins, in characters; none without a mark.
    std::optional<int> MarkStart() const;
    void ShowTriangleInDialogTable();
    Routine TriangleAnimation();

    // Layout and transitions.
    void InitSplitScreen(const std::string& pictureName);
    /// Places the name plate by the speaker, transparent until the text table fades it in.
    void SetNamePosition(const std::string& speaker);
    /// The speaker's thought cloud keeps under the letterbox's top bar, as it stands once shown, at the speaker's size.
    void KeepThoughtUnderTheBar(AvatarController& avatar) const;
    Routine AppearCoroutine(float time);
    Routine AppearCharacter(int slot, float time, Vec2 leftStart, Vec2 rightStart, Vec2 leftTarget, Vec2 rightTarget);
    Routine AppearDialog(float time, bool showText);
    Routine AppearAvatar(float time, Ref<AvatarController> avatar);
    Routine DisappearAvatar(float time, Ref<AvatarController> avatar);
    Routine AppearSplitScreen(float time);
    Routine OnSayStartSplitScreen(float time);
    Routine OnSayEndSplitScreen(float time);
    Routine DisappearSplitScreen(float time);
    Routine DisppearCoroutine(float time);
    Routine DisappearCharacter(int slot, float time, Vec2 leftStart, Vec2 rightStart, Vec2 leftTarget, Vec2 rightTarget);
    Routine DisappearDialog(float time);

    // Set in the template.
    int symbolPerIteration = 5;
    Ref<Text> text;
    Ref<Text> buttonText;
    Ref<Text> nickName;
    Ref<SceneObject> leftAvatars;
    Ref<SceneObject> rightAvatars;
    Ref<Image> triangle;
    Ref<Image> background;
    Ref<Button> skipButton;
    Ref<CanvasGroup> dialogBackground;
    Ref<CanvasGroup> nameGroup;
    Ref<CanvasGroup> splitScreenGroup;
    Ref<RectTransform> rectDialog;
    Ref<RectTransform> rectNickName;
    /// The name plate's pointer towards the speaker.
    Ref<RectTransform> rectTarget;
    Ref<RectTransform> rectSplitScreen;
    Ref<RectTransform> artParent;
    /// The window's root; destroying it removes the window.
    Ref<Canvas> parent;
    Ref<BlackLineController> blackLines;
    /// Dims the map behind the portraits while the window stands open, so that the small figures of the speakers on it
    /// keep back behind their portraits; it fades in and out with the portraits.
    Ref<Image> shade;
    /// The shade's colour when the window stands open.
    Color shadeColor{0.08f, 0.04f, 0.19f, 0.0f};
    AssetRef<Template> windowNewTaskPref;
    /// Between the avatars' slots.
    float widthRadius = 250.0f;
    /// The avatars' feet line.
    float heightAvatar = 250.0f;
    bool useSplitScreen = false;
    Color activeColor;
    Color hideColor{0.65f, 0.65f, 0.65f, 1.0f};
    Vec3 hideSize{0.85f};
    Vec3 activeSize{0.95f};

private:
    /// Tells the map's character and the avatar about the line: its talk animation, its emotion and its pose.
    void AnnounceLine(const game::Say& line);
    Routine MoveSplitScreen(float time, Vec2 from, Vec2 to, bool setAlpha);
    /// From the shade's colour at `from` of its strength to `to`.
    Routine FadeShade(float from, float to, float time);
    /// How far in from the screen's edge the figures of one side's portraits reach, at rest in their slots.
    float PortraitsReach(const std::vector<Ref<AvatarController>>& side, int count) const;

    std::vector<Ref<AvatarController>> leftCharacters;
    std::vector<Ref<AvatarController>> rightCharacters;
    std::map<std::string, Ref<AvatarController>> characters;
    std::vector<Ref<DialogArt>> arts;
    AssetRef<Dialog> dialog;
    std::vector<Ref<WindowNewTaskController>> windowNewTasks;
    bool breakSay = false;
    /// The line after its macros.
    std::string dialogText;
    /// The characters that dialogText shows, marks left out.
    int dialogLength = 0;
    Ref<AvatarController> currentAvatar;
    int currentSymbol = 0;
    int leftCount = 0;
    int rightCount = 0;
    /// The split screen's size as drawn, the largest it shows at.
    std::optional<Vec2> splitScreenDrawn;
    Vec2 startBackgroundPosition{0.0f};
    Vec2 appearBackgroundPosition{0.0f};
    Vec2 targetBackgroundPosition{0.0f};
    bool skip = false;
    /// Shown, and taking taps.
    bool isAppear = false;
    /// Typing of the current line has begun.
    bool isTyping = false;
    /// The typing of the current line, which ends with its line: a line left in its last step would otherwise show its
    /// marker over the next one.
    RoutineHandle typing;
    bool tasksShown = false;
};

}
