/*
 * Runs the dialog window: its avatars, the typing of its lines and its way in and out. Init builds
 * hidden avatars from the dialog's side lists; then Say() plays the lines in order, the first one
 * bringing in the bars, portraits and table, and a change of speaker dimming one avatar while it
 * lights the next. Typing and taps meet in a few shared fields: currentSymbol, which a tap can
 * push to the end, and the flag skip, on which the line's routine waits. An avatar loads its
 * pictures asynchronously and cross-fades them through a second image in front, remembering the
 * latest request so that overlapping ones settle on it. Disppear plays the way out and destroys
 * the window at its end.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "characters/base/ScriptsPriority.h"
#include "core/geometry/Functions.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "core/tween/CommonOperations.h"
#include "cutscenes/dialogs/AvatarController.h"
#include "cutscenes/dialogs/CharacterDialog.h"
#include "cutscenes/dialogs/Dialog.h"
#include "cutscenes/frames/BlackLineController.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "locale/LocaleController.h"
#include "locale/TextFunctions.h"
#include "maphud/cards/WindowNewTaskController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game
{
namespace
{

// Places on each side. Init passes over entries beyond the third, and the loops that slide
// portraits in and out run over this count.
constexpr int slots = 3;
// Also the longest that a line waits for its speaker's avatar to be enabled before it goes on.
constexpr float slotStagger = 0.2f;
// With 5 characters a step this makes at most about 71 characters a second.
constexpr float typingStep = 0.07f;
constexpr float speakerChange = 0.3f;
constexpr float afterTyping = 0.1f;
constexpr float markerCycle = 1.0f;
constexpr float markerDrop = 10.0f;
constexpr float splitShift = 150.0f;
/// How far the split screen's picture keeps from the screen's edge, the bar and the table, in canvas units.
constexpr float splitMargin = 24.0f;
/// The largest part of the screen's width that the picture takes.
constexpr float splitWidest = 0.56f;
/// How far in from its edge of the screen a portrait's figure reaches, as a share of the width of its frame, which is
/// wider than the figure drawn in it.
constexpr float portraitReach = 0.7f;
/// How far under the letterbox's top bar a speaker's thought cloud keeps, in canvas units.
constexpr float thoughtClearOfBar = 12.0f;
constexpr int drawnAbove = 3;
/// The speaker's name plate stands on the top edge of the table, clear of the face of the portrait behind it.
constexpr float namePlateAbove = 200.0f;
// The two halves of a cross-fade overlap by half, so a whole change takes about 0.3 seconds.
constexpr float crossFade = 0.2f;
/// Where the name plate's point hangs, for a speaker on the left: over the face of the portrait, which is drawn about the
/// middle of its frame, some 80 in from the plate's left end; and under the plate's drawn body (which ends 38 below the
/// middle of its rectangle), overlapping its rim by the point's own top strip so that no seam shows.
constexpr float pointerFromLeft = 80.0f;
constexpr float pointerBelowMiddle = -49.0f;
constexpr float newTaskStay = 2.0f;
constexpr float cardStagger = 0.2f;

// Strips spaces and tabs from both ends; a text of nothing else gives an empty string.
std::string Trim(std::string text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// There is at least one part, so callers may take the front without a check. "Anna_02" gives
// {"Anna", "02"}, and "Anna__02" has an empty part in the middle.
std::vector<std::string> SplitAtUnderscore(const std::string& entry)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = entry.find('_'); at != std::string::npos; at = entry.find('_', start))
    {
        parts.push_back(Trim(entry.substr(start, at - start)));
        start = at + 1;
    }
    parts.push_back(Trim(entry.substr(start)));
    return parts;
}

// The clamp is relied on: DisappearDialog passes values up to 2 for texts that fade in half its
// time.
Color Lerp(Color from, Color to, float t)
{
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

// The way back from the story's "Hero" to the name that the "EndTalk" event carries, matching the
// "Player" sent with "Talk".
std::string MapName(const std::string& characterName)
{
    return characterName == "Hero" ? "Player" : characterName;
}

// Null past the end of the side, and null too for an entry whose avatar could not be loaded, so
// callers test the result in either case.
Ref<AvatarController> AvatarAt(const std::vector<Ref<AvatarController>>& side, int slot)
{
    return slot < static_cast<int>(side.size()) ? side[static_cast<std::size_t>(slot)] : nullptr;
}

}

// The avatars.

void AvatarController::Describe(Description<AvatarController>& d)
{
    d.Field("body", &AvatarController::body);
    d.Field("bodyFront", &AvatarController::bodyFront);
    d.Field("localName", &AvatarController::localName);
    d.Field("nameTag", &AvatarController::nameTag);
    d.Field("head", &AvatarController::head);
    d.Field("headFront", &AvatarController::headFront);
    d.Field("rect", &AvatarController::rect);
    d.Field("group", &AvatarController::group);
    d.Field("cloudOfThought", &AvatarController::cloudOfThought);
    d.Field("thought", &AvatarController::thought);
    d.Field("translateVector", &AvatarController::translateVector);
}

// Meant to run once for an avatar: localName goes in as a label tag and comes out as text, and the
// offset is read from the template's position, which is overwritten a few lines on.
void AvatarController::Init(bool left, const std::string& name, int slot)
{
    localName = LocaleController::instance().GetLabel(localName);
    if (!rect)
        rect = GetComponent<RectTransform>();
    if (!group)
        group = GetComponent<CanvasGroup>();
    number = slot;
    isLeft = left;
    const float x = rect ? rect->anchoredPosition().x : 0.0f;
    // The template is drawn for the left side, so the offset is mirrored for the right: 20 stays
    // 20 on the left and becomes -20 on the right.
    translateVector = Vec2(left ? x : -x, 0);
    if (rect)
    {
        rect->SetAnchors(left ? Vec2(0, 0) : Vec2(1, 0));
        // Half a turn about the vertical axis makes a portrait on the right face the other way.
        Owner().SetLocalEuler(Vec3(0, left ? 0.0f : 180.0f, 0));
        // One width outside its own edge of the screen: with a width of 400, at -400 on the left
        // and 400 on the right.
        rect->SetAnchoredPosition(Vec2(left ? -GetWidth() : GetWidth(), 250));
    }
    characterName = name;
    for (const auto& front : {bodyFront, headFront})
        if (front)
        {
            front->color = Color::White().WithAlpha(0);
            front->SetEnabled(false);
        }
}

// Recolours without disturbing a pose's cross-fade: the alphas are read from the body and its
// front picture before anything is written, and the head pictures take the same two. Without a
// body picture the given colour's alpha is used.
void AvatarController::SetColor(Color color)
{
    const float backAlpha = body ? body->color.a : color.a;
    const float frontAlpha = bodyFront ? bodyFront->color.a : color.a;
    for (const auto& [image, alpha] : {std::pair{body, backAlpha}, std::pair{head, backAlpha}, std::pair{bodyFront, frontAlpha},
                                       std::pair{headFront, frontAlpha}})
        if (image)
            image->color = color.WithAlpha(alpha);
}

void AvatarController::SetPosition(float x, float y)
{
    // The offset is added on every call, so callers pass the bare place of the slot: 250 with an
    // offset of 20 puts the avatar at 270.
    if (rect)
        rect->SetAnchoredPosition(Vec2(x, y) + translateVector);
}

// KeepThoughtUnder reads the scale back from the same object, so the choice between group and
// owner must stay the same in both.
void AvatarController::SetSize(Vec3 size)
{
    if (group)
        group->Owner().SetLocalScale(size);
    else
        Owner().SetLocalScale(size);
}

float AvatarController::GetWidth() const
{
    return rect ? rect->size().x : 0.0f;
}

// A tag that expands to itself held no macro that was replaced, and is taken as no name.
std::string AvatarController::GetName() const
{
    const std::string expanded = Functions::Replace(nameTag);
    return !nameTag.empty() && expanded != nameTag ? expanded : localName;
}

// The name is stored before SetEmoji runs, as a request for "00" is swapped for it. After a start
// of "02", a line without an emotion asks for "00" and so brings back face "02".
void AvatarController::SetStartEmoji(const std::string& name)
{
    startEmoji = name;
    StartCoroutine(SetEmoji(name, true));
}

// Changes at once, without a cross-fade, also when a line with no pose of its own returns the
// avatar to its first one.
void AvatarController::SetInitialBody()
{
    StartCoroutine(SetBody(characterName + "Pose00", true));
}

void AvatarController::SetStartBody(const std::string& name)
{
    StartCoroutine(SetBody(name, true));
}

bool AvatarController::IsStartEmotion(const std::string& emotion)
{
    std::string lower = emotion;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == startEmotion;
}

// Shows a face in three steps: notes the request, fetches the picture, then swaps it in or
// cross-fades. State is checked again after the fetch, since other requests can come in while it
// waits. Without a head picture it does nothing.
Routine AvatarController::SetEmoji(std::string emotion, bool withoutAnimation)
{
    if (!head)
        co_return;
    std::string lower = emotion;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == startEmotion)
        emotion = startEmoji;
    // The latest request is the one shown: a running fade takes it up as it ends, and an older request still fetching its
    // picture gives way to it.
    requestedEmoji = emotion;
    // The request is noted before this return, and that matters during a fade. While "01" fades
    // into "02", asking for "01" again returns here, yet ChangeEmoji finds it as it ends and fades
    // back.
    if (changingFace || currentEmoji == emotion)
        co_return;
    // The starting face is mostly the body's own, with no picture of its own: looking for one is no fault.
    co_await FindSpriteInDirectoryAsync(characterName + "Emotion" + emotion, false, IsStartEmotion(emotion));
    // A newer request may have arrived during the fetch, or a fade begun; in both cases
    // requestedEmoji holds what is to be shown, and this call has nothing left to do.
    if (requestedEmoji != emotion || changingFace)
        co_return;
    // No picture was found. For the starting emotion the head is hidden and the body's own face
    // shows; for another the error is logged and the face shown before stays.
    if (!headSprite)
    {
        std::string shown = emotion;
        std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) { return std::tolower(c); });
        if (shown != startEmotion)
            Logger::LogError("Can't find face image " + emotion);
        else
        {
            head->SetEnabled(false);
            head->sprite = nullptr;
            currentEmoji = startEmotion;
        }
        co_return;
    }
    if (!headFront || withoutAnimation)
    {
        head->sprite = headSprite;
        head->SetEnabled(true);
        currentEmoji = emotion;
    }
    else
        co_await ChangeEmoji(headSprite, emotion, crossFade);
}

// The same steps as SetEmoji, with the pose's full sprite name as the request. A pose whose
// picture isn't found leaves the former one standing and currentBody unchanged, so a later request
// for it searches again.
Routine AvatarController::SetBody(std::string pose, bool withoutAnimation)
{
    requestedBody = pose;
    if (changingBody || currentBody == pose)
        co_return;
    co_await FindSpriteInDirectoryAsync(pose, true);
    if (requestedBody != pose || changingBody || !bodySprite)
        co_return;
    if (!bodyFront || withoutAnimation)
    {
        if (body)
            body->sprite = bodySprite;
        currentBody = pose;
    }
    else
        co_await ChangeBody(bodySprite, pose, crossFade);
}

// Leaves its result in bodySprite or headSprite rather than returning it, so the caller must read
// the field straight after the wait. Null there means that nothing was found or that there is no
// bundle manager.
Routine AvatarController::FindSpriteInDirectoryAsync(std::string name, bool isBody, bool quiet)
{
    AssetRef<Sprite>& held = isBody ? bodySprite : headSprite;
    // Cleared before the search, so that an early return can't leave the former picture to be
    // taken for the new one.
    held = nullptr;
    const auto bundles = AssetBundlesManager::instance();
    if (!bundles)
        co_return;
    AssetRef<Sprite> found;
    if (quiet)
    {
        // The quiet search takes the asset from the load's handle once it has ended, where the
        // other receives it through a callback.
        const auto load = bundles->LoadResourceAsync<Sprite>(Bundles::character(characterName), name);
        co_await load.coroutine();
        found = load.asset();
    }
    else
        co_await bundles->LoadResourceAsync<Sprite>(Bundles::character(characterName), name,
                                                    [&found](const AssetRef<Sprite>& sprite) { found = sprite; });
    (isBody ? bodySprite : headSprite) = found;
}

// Fades the new pose in on the front picture, lets the old one go behind it, then hands the new
// sprite to the back picture. With a time of 0.2 the front runs from 0 to 0.2 and the back from
// 0.1 to 0.3.
Routine AvatarController::ChangeBody(AssetRef<Sprite> sprite, std::string pose, float time)
{
    if (changingBody || !body || !bodyFront)
        co_return;
    // While set, SetBody only notes its request, so two fades never work on the same pair of
    // pictures.
    changingBody = true;
    bodyFront->SetEnabled(true);
    bodyFront->sprite = sprite;
    bodyFront->color = avatarColor.WithAlpha(0);
    const auto front = StartCoroutine(CommonOperations::ChangeAlpha(bodyFront, 0, 1, time));
    // The old pose starts to go only when the new one is halfway through its time; fading both
    // together would let the background show through the figure.
    co_await Seconds(time * 0.5f);
    const auto back = StartCoroutine(CommonOperations::ChangeAlpha(body, 1, 0, time));
    co_await front;
    co_await back;
    co_await NextFrame();
    // The back picture takes the new sprite and its full colour before the front one is hidden, so
    // that there is no moment without a figure.
    body->sprite = sprite;
    // Read at the end of the fade, not at its start: the avatar may have become the speaker, or
    // stopped being it, in the meantime.
    body->color = avatarColor;
    bodyFront->color = Color::White().WithAlpha(0);
    bodyFront->SetEnabled(false);
    // The flag and currentBody must be settled before the follow-up below, as SetBody returns at
    // once while a change is marked as running.
    changingBody = false;
    currentBody = pose;
    // Takes up a pose asked for during the fade. With several requests only the last is left here,
    // and those between are never shown.
    if (!requestedBody.empty() && requestedBody != currentBody)
        co_await SetBody(requestedBody, false);
}

// The face's cross-fade runs the other way round from the pose's: the old face begins to go first,
// and the new one starts half the time later. With 0.2 the old runs from 0 to 0.2 and the new from
// 0.1 to 0.3.
Routine AvatarController::ChangeEmoji(AssetRef<Sprite> sprite, std::string emotion, float time)
{
    if (changingFace || !head || !headFront)
        co_return;
    // Under the starting emotion the head can be hidden with no sprite, and then there is no old
    // face to fade out and no handle to wait for.
    const bool hadFace = static_cast<bool>(head->sprite) && head->Enabled();
    changingFace = true;
    headFront->SetEnabled(true);
    headFront->sprite = sprite;
    headFront->color = Color::White().WithAlpha(0);
    RoutineHandle back;
    if (hadFace)
        back = StartCoroutine(CommonOperations::ChangeAlpha(head, 1, 0, time));
    co_await Seconds(time * 0.5f);
    co_await CommonOperations::ChangeAlpha(headFront, 0, 1, time);
    if (hadFace)
        co_await back;
    co_await NextFrame();
    head->sprite = sprite;
    head->color = Color::White();
    // The head may have been hidden by the starting emotion, so it has to be enabled again and not
    // just given the sprite.
    head->SetEnabled(true);
    headFront->color = Color::White().WithAlpha(0);
    headFront->SetEnabled(false);
    // Cleared before the follow-up request, which SetEmoji would otherwise only note and drop.
    changingFace = false;
    currentEmoji = emotion;
    if (!requestedEmoji.empty() && requestedEmoji != currentEmoji)
        co_await SetEmoji(requestedEmoji, false);
}

Routine AvatarController::SetThought(std::string spriteName)
{
    // Without an animator of its own, the cloud is shown and hidden as it stands.
    const auto cloud = thought ? thought->Owner().Parent() : nullptr;
    if (spriteName.empty())
    {
        if (cloudOfThought)
            cloudOfThought->SetBool("isEnabled", false);
        else if (cloud)
            cloud->SetActive(false);
        co_return;
    }
    // The picture is fetched and set before the cloud is shown, so the cloud doesn't open on the
    // picture of an earlier line. It comes from the common location, not from the character's own
    // bundle.
    AssetRef<Sprite> found;
    if (const auto bundles = AssetBundlesManager::instance())
        co_await bundles->LoadResourceAsync<Sprite>(Bundles::Location::all(), spriteName,
                                                    [&found](const AssetRef<Sprite>& sprite) { found = sprite; });
    if (thought)
        thought->sprite = found;
    if (cloudOfThought)
        cloudOfThought->SetBool("isEnabled", true);
    else if (cloud)
        cloud->SetActive(true);
}

// Works in the avatar's own units: finds the height that the cloud's top may reach and lowers the
// cloud by the excess. A cloud already low enough stays where it is drawn.
void AvatarController::KeepThoughtUnder(Vec3 ceiling, float size, float margin)
{
    const auto cloud = thought && thought->Owner().Parent() ? thought->Owner().Parent()->GetComponent<RectTransform>() : nullptr;
    if (!cloud)
        return;
    // Remembered on the first call only. Later calls start from this place again, so that shifts
    // for different lines don't add up.
    if (!thoughtPlace)
        thoughtPlace = cloud->anchoredPosition();
    cloud->SetAnchoredPosition(*thoughtPlace);
    // The avatar grows about its foot: the height in its own units at the size it is growing to.
    const SceneObject& sized = group ? group->Owner() : Owner();
    const float now = std::abs(sized.LocalScale().y);
    // A scale of zero gives no usable height and would divide by zero; the cloud then stays at its
    // drawn place.
    if (now <= 0.0f || size <= 0.0f)
        return;
    // The avatar may still be growing, so the height is converted from its present scale to the
    // final one. A ceiling read as 950 at scale 0.85 lies at 850 at scale 0.95, and a margin of 12
    // leaves 838.
    const float under = Owner().InverseTransformPoint(ceiling).y * now / size - margin;
    // The top edge follows from the pivot: at 800, with a height of 200 and a pivot of 0.5, it is
    // 900. Under a limit of 838 the cloud moves down by 62.
    const float top = cloud->Owner().LocalPosition().y + cloud->size().y * (1.0f - cloud->pivot().y);
    if (top > under)
        cloud->SetAnchoredPosition(*thoughtPlace - Vec2(0.0f, top - under));
}

// The window.

void CharacterDialog::Describe(Description<CharacterDialog>& d)
{
    d.Field("symbolPerIteration", &CharacterDialog::symbolPerIteration);
    d.Field("text", &CharacterDialog::text);
    d.Field("buttonText", &CharacterDialog::buttonText);
    d.Field("nickName", &CharacterDialog::nickName);
    d.Field("leftAvatars", &CharacterDialog::leftAvatars);
    d.Field("rightAvatars", &CharacterDialog::rightAvatars);
    d.Field("triangle", &CharacterDialog::triangle);
    d.Field("background", &CharacterDialog::background);
    d.Field("skipButton", &CharacterDialog::skipButton);
    d.Field("dialogBackground", &CharacterDialog::dialogBackground);
    d.Field("nameGroup", &CharacterDialog::nameGroup);
    d.Field("splitScreenGroup", &CharacterDialog::splitScreenGroup);
    d.Field("rectDialog", &CharacterDialog::rectDialog);
    d.Field("rectNickName", &CharacterDialog::rectNickName);
    d.Field("rectTarget", &CharacterDialog::rectTarget);
    d.Field("rectSplitScreen", &CharacterDialog::rectSplitScreen);
    d.Field("artParent", &CharacterDialog::artParent);
    d.Field("parent", &CharacterDialog::parent);
    d.Field("blackLines", &CharacterDialog::blackLines);
    d.Field("shade", &CharacterDialog::shade);
    d.Field("shadeColor", &CharacterDialog::shadeColor);
    d.Field("windowNewTaskPref", &CharacterDialog::windowNewTaskPref);
    d.Field("widthRadius", &CharacterDialog::widthRadius);
    d.Field("heightAvatar", &CharacterDialog::heightAvatar);
    d.Field("useSplitScreen", &CharacterDialog::useSplitScreen);
    d.Field("activeColor", &CharacterDialog::activeColor);
    d.Field("hideColor", &CharacterDialog::hideColor);
    d.Field("hideSize", &CharacterDialog::hideSize);
    d.Field("activeSize", &CharacterDialog::activeSize);
    d.Operation("Skip", &CharacterDialog::Skip);
    d.Operation("Close", &CharacterDialog::Close);
    d.Operation("Disppear", &CharacterDialog::Disppear);
}

std::string CharacterDialog::MarkText(const std::string& line)
{
    return Functions::Replace(line);
}

// Builds everything the lines will need, hidden or off screen: art pictures first, then the
// avatars of both sides, and last the split screen, which needs the portraits' widths. Without a
// dialog it stops after the button's caption.
void CharacterDialog::Init(AssetRef<Dialog> shown)
{
    dialog = std::move(shown);
    characters.clear();
    arts.clear();
    leftCharacters.clear();
    rightCharacters.clear();
    leftCount = rightCount = 0;
    if (buttonText)
        buttonText->text = LocaleController::instance().GetLabel("dialogSkip");
    if (!dialog)
        return;
    for (const auto& art : dialog->arts)
    {
        if (!art || !art->root)
            continue;
        const auto copy = Instantiate(art->root, artParent ? artParent->OwnerRef() : OwnerRef());
        // Stays inactive until a line names a state for this picture.
        copy->SetActive(false);
        if (const auto picture = copy->GetComponent<DialogArt>())
            arts.push_back(picture);
    }
    const auto bodies = dialog->GetInitialDialogCharacterBodies();
    const auto bundles = AssetBundlesManager::instance();
    for (const bool left : {true, false})
    {
        const auto entries = left ? dialog->GetLeftCharacters() : dialog->GetRightCharacters();
        auto& side = left ? leftCharacters : rightCharacters;
        const auto container = left ? leftAvatars : rightAvatars;
        for (std::size_t number = 0; number < entries.size(); ++number)
        {
            // Empty entries and those past the last slot make no avatar and aren't counted in
            // leftCount or rightCount.
            if (number >= slots || entries[number].empty())
                continue;
            ++(left ? leftCount : rightCount);
            const auto parts = SplitAtUnderscore(entries[number]);
            // The name alone picks the bundle and the template: "Anna_02" loads "AnnaAvatar" from
            // the bundle of "Anna".
            const std::string name = parts.front();
            Ref<AvatarController> avatar;
            if (const auto source =
                    bundles ? bundles->LoadResource<Template>(Bundles::character(name), name + "Avatar", false) : nullptr;
                source && source->root)
                avatar = Instantiate(source->root, container ? container : OwnerRef())->GetComponent<AvatarController>();
            // Stored even when null. The name then still counts as a known character, so its lines
            // are played, only without a portrait.
            side.push_back(avatar);
            characters[name] = avatar;
            if (!avatar)
                continue;
            avatar->Init(left, name, static_cast<int>(number));
            avatar->SetPosition(left ? -avatar->GetWidth() : avatar->GetWidth(), heightAvatar);
            // Hidden until its slot appears.
            avatar->SetEnabled(false);
            // A first face in any case; an emotion in the entry replaces it below, as the latest
            // request is the one that stays.
            avatar->SetStartEmoji(AvatarController::startEmotion);
            if (const auto body = bodies.find(name); body != bodies.end())
                avatar->SetStartBody(body->second);
            else
                avatar->SetInitialBody();
            // Two parts are a name and an emotion, three are a name, a pose and an emotion. In
            // "Anna_AnnaPose01_02" the pose is already the sprite's full name and is passed on as
            // it is.
            if (parts.size() == 2)
                avatar->SetStartEmoji(parts[1]);
            else if (parts.size() >= 3)
            {
                avatar->SetStartBody(parts[1]);
                avatar->SetStartEmoji(parts[2]);
            }
            avatar->SetColor(hideColor);
            avatar->SetSize(hideSize);
            // Has to follow the tint given by SetColor, because a pose's cross-fade ends by
            // painting the body in this colour.
            avatar->avatarColor = hideColor;
        }
    }
    // The picture is laid out about the portraits, so once they are there.
    if (!dialog->backgroundName.empty())
    {
        useSplitScreen = true;
        InitSplitScreen(dialog->backgroundName);
    }
    else if (useSplitScreen)
        InitSplitScreen("");
}

// Plays the lines one after another, each awaited to its end. The close flag is looked at between
// lines, so a line already showing is finished first.
Routine CharacterDialog::Say()
{
    if (!dialog)
        co_return;
    for (const game::Say& line : dialog->says)
    {
        if (breakSay)
            break;
        // The cards of the line before leave by themselves.
        windowNewTasks.clear();
        for (const int id : line.idTasks)
            if (id > 0)
                LaunchNewTask(id, newTaskStay, Ref<CharacterDialog>(this));
        if (line.parametr.empty() || GameState::GetGlobalVariable(line.parametr))
            co_await Say(line);
    }
    // Pictures that were never sent "Show" are left alone; for the others "Hide" is started and
    // not waited for.
    for (const auto& art : arts)
        if (art && art->isShow)
            art->StartAnimation("Hide");
}

// Speaks to currentAvatar, so Say must have set it to the line's speaker before calling.
void CharacterDialog::AnnounceLine(const game::Say& line)
{
    const std::string emotion = line.emoji.empty() ? AvatarController::startEmotion : line.emoji;
    std::string animation = line.anim;
    std::transform(animation.begin(), animation.end(), animation.begin(), [](unsigned char c) { return std::tolower(c); });
    // A line without an animation names one by pose and emotion: "AnnaPose02" with no emotion
    // gives "AnnaPose02_00". A name given in the line is lower-cased, while this one keeps its
    // case.
    if (animation.empty())
        animation = line.body + "_" + emotion;
    // GetCharacter may correct the index in its object, hence the copy of a line that is const
    // here.
    const std::string speaker = game::Say(line).GetCharacter();
    // The player is announced under the map's name and without need of an avatar. The extra last
    // value tells whether the dialog has a single character.
    if (speaker == "Hero")
        EventManager::Invoke("Talk", std::vector<std::any>{ScriptsPriority::Main, std::string("Player"), std::string("..."),
                                                           animation, characters.size() == 1});
    else if (currentAvatar)
        EventManager::Invoke(
            "Talk", std::vector<std::any>{ScriptsPriority::Main, currentAvatar->characterName, std::string("..."), animation});
    if (!currentAvatar)
        return;
    currentAvatar->StartCoroutine(currentAvatar->SetEmoji(emotion, false));
    if (line.body.empty())
        currentAvatar->SetInitialBody();
    else
        currentAvatar->StartCoroutine(currentAvatar->SetBody(line.body, false));
}

// Plays one line: clears what the last one left, brings in the window if it isn't up, switches
// speakers if needed, starts the typing and waits for the tap that ends it. Effects run as
// routines of their own, so the line goes on while they play.
Routine CharacterDialog::Say(game::Say line)
{
    const std::string speaker = line.GetCharacter();
    // From here until the typing starts again taps are ignored, so an eager tap on the last line
    // can't complete or end this one.
    isTyping = false;
    typing.Stop();
    if (triangle)
        triangle->SetEnabled(false);
    // Stops at the shorter of the two lists, so a line may name states for just the first few
    // pictures.
    for (std::size_t k = 0; k < line.artsAnimNames.size() && k < arts.size(); ++k)
        if (line.artsAnimNames[k] != "None" && arts[k])
        {
            arts[k]->Owner().SetActive(true);
            arts[k]->StartAnimation(line.artsAnimNames[k]);
        }
    const auto found = characters.find(speaker);
    const Ref<AvatarController> avatar = found == characters.end() ? nullptr : found->second;
    const std::string emotion = line.emoji.empty() ? AvatarController::startEmotion : line.emoji;
    RoutineHandle windowIn;
    // The first line to get this far opens the window; later ones find isAppear set and skip this
    // part.
    if (!isAppear)
    {
        // Ends the line without opening the window, so the next line tries to open it in its turn.
        if (found == characters.end())
        {
            Logger::LogError("Не найден персонаж!!!");
            co_return;
        }
        // Set already here, so that the comparison further down sees no change of speaker and
        // doesn't play one on top of the opening.
        currentAvatar = avatar;
        if (avatar)
        {
            avatar->SetColor(activeColor);
            avatar->SetSize(activeSize);
            avatar->avatarColor = activeColor;
            if (nickName)
                nickName->text = line.hideName ? "..." : avatar->GetName();
            // Without a cross-fade, as the avatar is still outside the screen. The same face asked
            // for again in AnnounceLine then changes nothing once it is in place.
            avatar->StartCoroutine(avatar->SetEmoji(emotion, true));
            if (line.body.empty())
                avatar->SetInitialBody();
            else
                avatar->StartCoroutine(avatar->SetBody(line.body, true));
            avatar->Owner().SetSiblingIndex(drawnAbove);
        }
        if (SoundManager::instantiated())
            SoundManager::instance()->PlayDialogCharacterChange();
        StartCoroutine(AppearCoroutine(0.6f));
        SetNamePosition(speaker);
        // The table is told not to start the typing itself: that is done below, after this handle
        // has finished.
        windowIn = StartCoroutine(AppearDialog(speakerChange, false));
    }
    if (avatar && currentAvatar == avatar)
    {
        KeepThoughtUnderTheBar(*avatar);
        avatar->StartCoroutine(avatar->SetThought(line.thought));
    }
    // Cleared before the waits, or the tap that ended the line before would end this one as well.
    skip = false;
    co_await Until([this] { return isAppear; });
    // The first line types once its table is in, not while it still fades and grows.
    co_await Until([windowIn] { return !windowIn.IsRunning(); });
    // Macros are expanded before the length is taken, since a player's name can be longer or
    // shorter than its macro and the typing counts the characters shown.
    dialogText = MarkText(line.GetLocalizedText());
    dialogLength = static_cast<int>(RichText::Length(dialogText));

    if (avatar && currentAvatar != avatar)
    {
        // A new speaker: its slot may still be sliding in, for at most the stagger of the slots.
        if (!avatar->Enabled())
        {
            // AppearCharacter enables the avatar when its slot starts to slide. The time limit
            // keeps the dialog going should that not happen, and the test for null ends the wait
            // if the avatar is gone.
            const float asked = Time::Now();
            co_await Until([avatar, asked] { return !avatar || avatar->Enabled() || Time::Now() - asked >= slotStagger; });
        }
        const auto old = currentAvatar;
        if (old)
        {
            // Started before the new speaker's AppearAvatar: both put their avatar at the same
            // sibling index, and the later one is to end up in front.
            StartCoroutine(DisappearAvatar(speakerChange, old));
            old->StartCoroutine(old->SetThought(""));
        }
        StartCoroutine(AppearAvatar(speakerChange, avatar));
        // Must come before AnnounceLine, which sends the face and pose to currentAvatar.
        currentAvatar = avatar;
        if (nickName)
            nickName->text = line.hideName ? "..." : avatar->GetName();
        AnnounceLine(line);
        KeepThoughtUnderTheBar(*avatar);
        avatar->StartCoroutine(avatar->SetThought(line.thought));
        SetNamePosition(speaker);
        if (SoundManager::instantiated())
            SoundManager::instance()->PlayDialogCharacterChange();
        // The table grows in anew and then starts the typing by itself; until then taps don't
        // count.
        co_await AppearDialog(speakerChange, true);
    }
    else
    {
        // The same speaker, or one without an avatar: the line types at once.
        AnnounceLine(line);
        // The handle is kept so that the next line can stop this one's last step.
        typing = StartCoroutine(ShowTextInDialogTableAndNewTasks());
    }
    co_await Until([this] { return skip; });
}

void CharacterDialog::OnUpdate()
{
    bool tapped = false;
    // While there are touches the mouse isn't asked, so a platform that reports a touch as a click
    // too doesn't give two taps. Of several fingers only the first counts.
    if (Input::touchCount() > 0)
        tapped = Input::GetTouch(0).phase == TouchPhase::Ended;
    else
        tapped = Input::GetMouseButtonUp();
    if (tapped)
        Tap();
}

// Serves two purposes by the state of the typing. With 40 characters and 15 shown, the first tap
// sets currentSymbol to 40, which AppearText picks up at its next step; a second tap then ends the
// line. An empty line ends at the first.
void CharacterDialog::Tap()
{
    if (!isAppear || !isTyping)
        return;
    if (!dialogText.empty() && currentSymbol < dialogLength)
        currentSymbol = dialogLength;
    else
        skip = true;
}

void CharacterDialog::Skip()
{
    Tap();
}

// The flag is read by Say() before its next line. The tap may merely complete the typing, and the
// line then waits for another tap to end.
void CharacterDialog::Close()
{
    breakSay = true;
    Tap();
}

void CharacterDialog::Disppear()
{
    // Cleared at once, so taps during the way out have no effect.
    isAppear = false;
    StartCoroutine(DisppearCoroutine(0.5f));
}

void CharacterDialog::LaunchNewTask(int missionId, float seconds, const Ref<CharacterDialog>& owner)
{
    if (!windowNewTaskPref || !windowNewTaskPref->root || !owner)
        return;
    // The card hangs under this window, while the owner's list decides when it is shown and timed.
    const auto card = Instantiate(windowNewTaskPref->root, OwnerRef())->GetComponent<WindowNewTaskController>();
    if (!card)
        return;
    owner->windowNewTasks.push_back(card);
    card->Launch(missionId, seconds);
}

Routine CharacterDialog::ShowTasks()
{
    // Goes by index and reads the size anew each round, because the next line can clear the list
    // during the wait below; an iterator would then be invalid.
    for (std::size_t i = 0; i < windowNewTasks.size(); ++i)
    {
        const auto card = windowNewTasks[i];
        // Cards already up are passed over, but they still count towards the place and the total
        // given to the others.
        if (!card || card->isAppear)
            continue;
        card->Show(static_cast<int>(i), static_cast<int>(windowNewTasks.size()));
        co_await Seconds(cardStagger);
    }
}

void CharacterDialog::StartTimer()
{
    for (const auto& card : windowNewTasks)
        if (card)
            card->StartTimer();
}

void CharacterDialog::NewTaskCheckAndDestroy()
{
    for (const auto& card : windowNewTasks)
        if (card)
            engine::Destroy(card->OwnerRef());
}

std::optional<int> CharacterDialog::MarkStart() const
{
    // Counts shown characters, not bytes of the string: with "Go to " ahead of the mark the result
    // is 6, whatever tags stand before it.
    const auto at = dialogText.find(Functions::markColor);
    if (at == std::string::npos)
        return std::nullopt;
    return static_cast<int>(RichText::Length(std::string_view(dialogText).substr(0, at)));
}

// Steps of 5 through a text of 12 give 5, 10 and 12. The count is also what Tap compares with the
// full length.
int CharacterDialog::GetNextTextPart(int textLength)
{
    currentSymbol = std::min(textLength, currentSymbol + symbolPerIteration);
    return currentSymbol;
}

// Types the line and times the new-task cards by it: without a marked word they come at once,
// otherwise when the typing reaches the mark, and at the latest when the text is whole.
Routine CharacterDialog::ShowTextInDialogTableAndNewTasks()
{
    currentSymbol = 0;
    // Opens the line to taps, after currentSymbol has been reset, so that a tap is measured
    // against this line and not the last.
    isTyping = true;
    if (text)
    {
        text->text = dialogText;
        text->visibleCharacters = 0;
    }
    tasksShown = !MarkStart();
    if (tasksShown)
        StartCoroutine(ShowTasks());
    co_await AppearText();
    // Reached with the cards still held back when a tap completed the text before the mark was
    // typed.
    if (!tasksShown)
    {
        tasksShown = true;
        StartCoroutine(ShowTasks());
    }
    // The cards' time starts once the text is whole, so a long line doesn't use it up while it
    // types.
    StartTimer();
    ShowTriangleInDialogTable();
    co_await Seconds(afterTyping);
}

Routine CharacterDialog::AppearText()
{
    const auto mark = MarkStart();
    for (currentSymbol = 0;;)
    {
        // True after the last step, after a tap that moved the count to the end, and at once for
        // an empty text. Dropping the limit shows the whole text.
        if (currentSymbol >= dialogLength)
        {
            if (text)
                text->visibleCharacters.reset();
            co_return;
        }
        const int shown = GetNextTextPart(dialogLength);
        if (text)
            text->visibleCharacters = static_cast<std::size_t>(shown);
        // With the mark at 6 and steps of 5, the cards wait at 5 and come at 10, when the first
        // marked characters show.
        if (mark && shown > *mark && !tasksShown)
        {
            tasksShown = true;
            StartCoroutine(ShowTasks());
        }
        if (SoundManager::instantiated())
            SoundManager::instance()->PlayDialogLetterType();
        // A tap during this wait changes currentSymbol, and the check at the top of the loop then
        // finishes the text, so completion comes within one step.
        co_await Seconds(typingStep);
    }
}

void CharacterDialog::ShowTriangleInDialogTable()
{
    if (!triangle)
        return;
    triangle->SetEnabled(true);
    StartCoroutine(TriangleAnimation());
}

// Bobs the marker for as long as it is enabled. Half a sine wave takes it 10 units down and back
// each second: a quarter of a second in, it stands about 7 lower.
Routine CharacterDialog::TriangleAnimation()
{
    if (!triangle)
        co_return;
    const auto marker = triangle->GetComponent<RectTransform>();
    const Vec2 start = marker->anchoredPosition();
    const Vec2 target = start + Vec2(0, -markerDrop);
    while (true)
    {
        for (float t = 0; t < markerCycle; t += Time::Delta())
        {
            marker->SetAnchoredPosition(start + (target - start) * std::clamp(std::sin(pi * t / markerCycle), 0.0f, 1.0f));
            co_await NextFrame();
        }
        // Looked at between cycles only. Putting the marker back at its start keeps the next
        // animation, which reads its start from there, from drifting.
        if (!triangle || !triangle->Enabled())
        {
            marker->SetAnchoredPosition(start);
            co_return;
        }
    }
}

// Layout and transitions.

void CharacterDialog::InitSplitScreen(const std::string& pictureName)
{
    // An empty name takes the picture away, and the layout below is worked out all the same.
    if (background)
    {
        const auto bundles = AssetBundlesManager::instance();
        background->sprite = bundles && !pictureName.empty()
                                 ? bundles->LoadResource<Sprite>(Bundles::Location::all(), pictureName, false)
                                 : nullptr;
    }
    if (!rectSplitScreen)
        return;
    // The picture shows whole on every screen: under the letterbox's top bar, over the dialog's table, inside the
    // screen's edges, and no wider than a little over half the screen, the rest being the talk's. Nor does any
    // portrait stand over it: it keeps to the room between the figures of the speakers on the left and those on the
    // right, in its middle when there are both, else against the side with nobody. It is drawn at its largest; on a
    // screen without room for that it is set smaller, keeping its proportions.
    if (!splitScreenDrawn)
        splitScreenDrawn = rectSplitScreen->size();
    // Without a canvas to measure, the layout assumes 1920 by 1080.
    const auto canvasRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const Vec2 canvas = canvasRect ? canvasRect->size() : Vec2(1920.0f, 1080.0f);
    // Heights are counted from the canvas's middle, upwards: on a canvas 1080 high with a bar of
    // 100, the picture may reach up to 540 - 100 - 24 = 416.
    const float top = canvas.y / 2 - (blackLines ? blackLines->targetBlackTopLineVector.y : 0.0f) - splitMargin;
    const float tableTop =
        rectDialog ? rectDialog->anchoredPosition().y + rectDialog->size().y * (1.0f - rectDialog->pivot().y) : 0.0f;
    // The table is measured from the canvas's foot, hence the shift by half its height. A table
    // top at 300 gives -540 + 300 + 24 = -216, leaving 632 up to a top of 416.
    const float bottom = -canvas.y / 2 + tableTop + splitMargin;
    const float fromLeft = PortraitsReach(leftCharacters, leftCount) + splitMargin;
    const float fromRight = PortraitsReach(rightCharacters, rightCount) + splitMargin;
    // On a width of 1920 with 24 kept on the left and 304 on the right, 1592 are free, but the
    // share of 0.56 allows 1075.2. Never negative, however crowded the sides are.
    const float room = std::max(0.0f, std::min(canvas.x - fromLeft - fromRight, canvas.x * splitWidest));
    const Vec2 drawn = *splitScreenDrawn;
    float fit = 1.0f;
    // The tightest of the limits wins: a picture drawn 1200 by 800 in a room of 1075.2 by 632 has
    // 0.896 by width and 0.79 by height, and is set to 948 by 632. The 1 keeps a small picture
    // from being enlarged.
    if (drawn.x > 0 && drawn.y > 0)
        fit = std::max(0.0f, std::min({1.0f, (top - bottom) / drawn.y, room / drawn.x}));
    rectSplitScreen->SetSize(drawn * fit);
    const float width = rectSplitScreen->size().x;
    // What the free room has left beside the picture; half of it goes to the right when speakers
    // stand on both sides.
    const float slack = std::max(0.0f, canvas.x - fromLeft - fromRight - width);
    const float middle = (top + bottom) / 2;
    // Anchored at the right edge by its own: how far in from it the picture's right edge stands.
    const float inside = fromRight + (rightCount > 0 && leftCount > 0 ? slack / 2 : 0.0f);
    // Wholly off the right edge: a picture 948 wide waits 1098 out, its own width and the shift.
    startBackgroundPosition = Vec2(width + splitShift, middle);
    targetBackgroundPosition = Vec2(-inside, middle);
    // Clear of the speakers on the right already, it stays where it is while they talk.
    appearBackgroundPosition = rightCount > 0 ? targetBackgroundPosition : Vec2(-inside - splitShift, middle);
    rectSplitScreen->SetAnchoredPosition(startBackgroundPosition);
}

// Slots are widthRadius apart and the farthest figure decides: two portraits 400 wide reach
// max(280, 250 + 280) = 530. A side with nobody gives 0.
float CharacterDialog::PortraitsReach(const std::vector<Ref<AvatarController>>& side, int count) const
{
    float farthest = 0.0f;
    for (int slot = 0; slot < count; ++slot)
        if (const auto avatar = AvatarAt(side, slot))
            farthest = std::max(farthest, widthRadius * static_cast<float>(slot) + avatar->GetWidth() * portraitReach);
    return farthest;
}

void CharacterDialog::KeepThoughtUnderTheBar(AvatarController& avatar) const
{
    const auto bar = blackLines && blackLines->blackTop ? blackLines->blackTop->GetComponent<RectTransform>() : nullptr;
    const auto canvas = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!bar || !canvas)
        return;
    // The bar's foot once it has slid in, wherever its slide is now: its top edge, less its height then.
    float top = std::numeric_limits<float>::lowest();
    // The highest of the corners in the canvas's units is the bar's top edge, without relying on
    // the order in which they come.
    for (const Vec3& corner : bar->GetWorldCorners())
        top = std::max(top, canvas->Owner().InverseTransformPoint(corner).y);
    // Turned back into a point of the world, because the avatar measures it in units of its own.
    const Vec3 foot = canvas->Owner().TransformPoint(Vec3(0.0f, top - blackLines->targetBlackTopLineVector.y, 0.0f));
    avatar.KeepThoughtUnder(foot, activeSize.y, thoughtClearOfBar);
}

// Puts the plate beside the speaker's slot and turns its pointer to the speaker. A speaker without
// an avatar leaves the plate where it was, but it turns transparent all the same.
void CharacterDialog::SetNamePosition(const std::string& speaker)
{
    const auto found = characters.find(speaker);
    const auto avatar = found == characters.end() ? nullptr : found->second;
    if (rectNickName && avatar)
    {
        // In slot 1, with slots 250 apart, the plate stands 400 in from its edge: at 400 on the
        // left and -400 on the right.
        const float slot = widthRadius * static_cast<float>(avatar->number);
        if (avatar->isLeft)
        {
            rectNickName->SetAnchors(Vec2(0, 0.5f));
            rectNickName->SetPivot(Vec2(0, 0.5f));
            rectNickName->SetAnchoredPosition(Vec2(150 + slot, namePlateAbove));
        }
        else
        {
            rectNickName->SetAnchors(Vec2(1, 0.5f));
            rectNickName->SetPivot(Vec2(1, 0.5f));
            rectNickName->SetAnchoredPosition(Vec2(-slot - 150, namePlateAbove));
        }
        if (rectTarget)
        {
            // Over the speaker: near the plate's left end for one on the left, mirrored for one on the right.
            const float fromLeft = avatar->isLeft ? pointerFromLeft : rectNickName->size().x - pointerFromLeft;
            rectTarget->SetAnchoredPosition(Vec2(fromLeft, pointerBelowMiddle));
            rectTarget->Owner().SetLocalEuler(Vec3(0, avatar->isLeft ? 0.0f : 180.0f, 0));
        }
    }
    // AppearDialog brings it back to 1 in its second part, so a call to this has to be followed by
    // that one.
    if (nameGroup)
        nameGroup->alpha = 0;
}

Routine CharacterDialog::AppearCoroutine(float time)
{
    // Say waits for this flag, and Tap goes by it, so it is set before the slides and not after
    // them.
    isAppear = true;
    if (blackLines)
        blackLines->BlackLinesAppear();
    // Lasts until the last portrait is in: with 0.6 a slide, the third slot starts at 0.4 and ends
    // at 1.0, as the shade does.
    StartCoroutine(FadeShade(0.0f, 1.0f, time + slotStagger * static_cast<float>(slots - 1)));
    for (int i = 0; i < slots; ++i)
    {
        const auto left = AvatarAt(leftCharacters, i);
        const auto right = AvatarAt(rightCharacters, i);
        const Vec2 leftStart = i < leftCount && left ? Vec2(-left->GetWidth(), heightAvatar) : Vec2(0.0f);
        const Vec2 rightStart = i < rightCount && right ? Vec2(right->GetWidth(), heightAvatar) : Vec2(0.0f);
        // The split screen comes in with the last slot, whether or not anybody stands there.
        if (useSplitScreen && i == 2)
            StartCoroutine(AppearSplitScreen(time));
        StartCoroutine(AppearCharacter(i, time, leftStart, rightStart, Vec2(widthRadius * static_cast<float>(i), heightAvatar),
                                       Vec2(-widthRadius * static_cast<float>(i), heightAvatar)));
        co_await Seconds(slotStagger);
    }
    co_await Seconds(time);
}

Routine CharacterDialog::FadeShade(float from, float to, float time)
{
    if (!shade)
        co_return;
    // Scales the colour's own alpha: a shade set to 0.5 has 0.25 at half strength, so the
    // template's value is the most it reaches.
    const auto strength = [this](float part) { return shadeColor.WithAlpha(shadeColor.a * part); };
    for (float t = 0; t < time && shade; t += Time::Delta())
    {
        shade->color = strength(std::lerp(from, to, Functions::SmoothLerp(t / time)));
        co_await NextFrame();
    }
    // The loop ends a little short of the full time, so the final strength is set outright.
    if (shade)
        shade->color = strength(to);
}

Routine CharacterDialog::AppearCharacter(int slot, float time, Vec2 leftStart, Vec2 rightStart, Vec2 leftTarget, Vec2 rightTarget)
{
    const auto left = AvatarAt(leftCharacters, slot);
    const auto right = AvatarAt(rightCharacters, slot);
    // This is what a line waiting for its speaker looks for: the avatar counts as present from the
    // start of its slide, not its end.
    for (const auto& avatar : {left, right})
        if (avatar)
            avatar->SetEnabled(true);
    const auto place = [&](float a) {
        if (left)
            left->SetPosition(leftStart.x + (leftTarget.x - leftStart.x) * a, leftStart.y + (leftTarget.y - leftStart.y) * a);
        if (right)
            right->SetPosition(rightStart.x + (rightTarget.x - rightStart.x) * a,
                               rightStart.y + (rightTarget.y - rightStart.y) * a);
    };
    for (float t = 0; t < time; t += Time::Delta())
    {
        place(std::clamp(Functions::SmoothLerp2(t / time), 0.0f, 1.0f));
        co_await NextFrame();
    }
    // Puts both exactly in their slots, as the last step of the loop falls short of the target.
    place(1);
}

Routine CharacterDialog::AppearDialog(float time, bool showText)
{
    // The old line must not show on the table while it grows in for the next.
    if (text)
        text->text.clear();
    // For a time of 0.3 the table fades in and grows from 0.6 to full size during 0.18 seconds,
    // then the name plate fades in during 0.12.
    for (const auto [phase, length, from, to] : {std::tuple{0, 0.6f * time, 0.6f, 1.0f}, std::tuple{1, 0.4f * time, 1.0f, 1.0f}})
    {
        for (float t = 0; t < length; t += Time::Delta())
        {
            if (phase == 0 && dialogBackground)
                dialogBackground->alpha = t / length;
            if (phase == 1 && nameGroup)
                nameGroup->alpha = t / length;
            if (rectDialog)
                rectDialog->Owner().SetLocalScale(Vec3(from + (to - from) * (t / length)));
            co_await NextFrame();
        }
        if (rectDialog)
            rectDialog->Owner().SetLocalScale(Vec3(to));
        // Sets both groups after either part. The name plate's 1 after the first doesn't show, as
        // the second part starts it from 0 before the next frame.
        for (const auto& group : {dialogBackground, nameGroup})
            if (group)
                group->alpha = 1;
    }
    // Started after the table has settled; the line's routine keeps the handle in typing to stop
    // it later.
    if (showText)
        typing = StartCoroutine(ShowTextInDialogTableAndNewTasks());
}

Routine CharacterDialog::AppearAvatar(float time, Ref<AvatarController> avatar)
{
    if (!avatar)
        co_return;
    // Only speakers on the right move the split screen, since it stands towards their side.
    if (useSplitScreen && !avatar->isLeft)
        StartCoroutine(OnSayStartSplitScreen(time));
    avatar->SetSize(hideSize);
    avatar->Owner().SetSiblingIndex(drawnAbove);
    // Set before the tint starts to change, so that a pose's cross-fade ending on the way gives
    // the body the colour it is heading for.
    avatar->avatarColor = activeColor;
    for (float t = 0; t < time && avatar; t += Time::Delta())
    {
        avatar->SetColor(Lerp(hideColor, activeColor, t / time));
        avatar->SetSize(hideSize + (activeSize - hideSize) * std::clamp(t / time, 0.0f, 1.0f));
        co_await NextFrame();
    }
    // The avatar can be destroyed while the loop waits, so it is tested again before the last
    // step.
    if (!avatar)
        co_return;
    avatar->SetSize(activeSize);
    avatar->SetColor(activeColor);
}

Routine CharacterDialog::DisappearAvatar(float time, Ref<AvatarController> avatar)
{
    if (!avatar)
        co_return;
    if (useSplitScreen && !avatar->isLeft)
        StartCoroutine(OnSayEndSplitScreen(time));
    avatar->SetSize(activeSize);
    avatar->Owner().SetSiblingIndex(drawnAbove);
    // The map's character stops talking as the portrait starts to dim, not when it is done.
    EventManager::Invoke("EndTalk", MapName(avatar->characterName));
    avatar->avatarColor = hideColor;
    for (float t = 0; t < time && avatar; t += Time::Delta())
    {
        avatar->SetColor(Lerp(activeColor, hideColor, t / time));
        avatar->SetSize(activeSize + (hideSize - activeSize) * std::clamp(t / time, 0.0f, 1.0f));
        co_await NextFrame();
    }
    if (!avatar)
        co_return;
    avatar->SetSize(hideSize);
    avatar->SetColor(hideColor);
}

// Slides between two places at an even pace and ends exactly on the second. With setAlpha the
// picture is at full strength throughout; it arrives and leaves by moving, not by fading.
Routine CharacterDialog::MoveSplitScreen(float time, Vec2 from, Vec2 to, bool setAlpha)
{
    if (!rectSplitScreen)
        co_return;
    if (setAlpha && splitScreenGroup)
        splitScreenGroup->alpha = 1;
    for (float t = 0; t < time; t += Time::Delta())
    {
        rectSplitScreen->SetAnchoredPosition(from + (to - from) * std::clamp(t / time, 0.0f, 1.0f));
        co_await NextFrame();
    }
    rectSplitScreen->SetAnchoredPosition(to);
    if (setAlpha && splitScreenGroup)
        splitScreenGroup->alpha = 1;
}

Routine CharacterDialog::AppearSplitScreen(float time)
{
    co_await MoveSplitScreen(time, startBackgroundPosition, targetBackgroundPosition, true);
}

Routine CharacterDialog::OnSayStartSplitScreen(float time)
{
    co_await MoveSplitScreen(time, targetBackgroundPosition, appearBackgroundPosition, false);
}

Routine CharacterDialog::OnSayEndSplitScreen(float time)
{
    co_await MoveSplitScreen(time, appearBackgroundPosition, targetBackgroundPosition, false);
}

Routine CharacterDialog::DisappearSplitScreen(float time)
{
    // A shift for a speaker may have left it elsewhere, so the way out starts from where it really
    // is. The resting place is overwritten here, so this suits only the closing of the window.
    if (rectSplitScreen)
        targetBackgroundPosition = rectSplitScreen->anchoredPosition();
    co_await MoveSplitScreen(time, targetBackgroundPosition, startBackgroundPosition, true);
}

// Sends out the portraits, table, split screen and shade together, then the bars, and destroys the
// window when they have gone. If no speaker was ever set, the portraits and the table are left
// out.
Routine CharacterDialog::DisppearCoroutine(float time)
{
    if (currentAvatar)
    {
        EventManager::Invoke("EndTalk", MapName(currentAvatar->characterName));
        for (int a = slots - 1; a >= 0; --a)
        {
            const auto left = AvatarAt(leftCharacters, a);
            const auto right = AvatarAt(rightCharacters, a);
            // "Start" is, as on the way in, the place outside the screen; DisappearCharacter goes
            // from target to start.
            const Vec2 leftStart = a < leftCount && left ? Vec2(-left->GetWidth(), heightAvatar) : Vec2(0.0f);
            const Vec2 rightStart = a < rightCount && right ? Vec2(right->GetWidth(), heightAvatar) : Vec2(0.0f);
            StartCoroutine(DisappearCharacter(a, time, leftStart, rightStart,
                                              Vec2(widthRadius * static_cast<float>(a), heightAvatar),
                                              Vec2(-widthRadius * static_cast<float>(a), heightAvatar)));
            if (a == 0 && useSplitScreen)
                StartCoroutine(DisappearSplitScreen(time));
        }
    }
    // The slides' time and one stagger, 0.7 seconds for a time of 0.5: just as long as the two
    // waits that follow.
    StartCoroutine(FadeShade(1.0f, 0.0f, time + slotStagger));
    co_await Seconds(slotStagger);
    co_await Seconds(time);
    if (blackLines)
        co_await blackLines->BlackLinesDisappearCorotine(BlackLineController::slideTime, windowNewTasks);
    NewTaskCheckAndDestroy();
    // Comes last, as it takes away the objects that the steps above still work on.
    engine::Destroy(parent ? parent->OwnerRef() : OwnerRef());
}

Routine CharacterDialog::DisappearCharacter(int slot, float time, Vec2 leftStart, Vec2 rightStart, Vec2 leftTarget,
                                            Vec2 rightTarget)
{
    // Comes before the check of the counts, so the table fades even when neither side has a
    // portrait.
    if (slot == 0)
        StartCoroutine(DisappearDialog(time));
    if (slot >= std::max(leftCount, rightCount))
        co_return;
    const auto left = AvatarAt(leftCharacters, slot);
    const auto right = AvatarAt(rightCharacters, slot);
    for (float t = 0; t < time; t += Time::Delta())
    {
        const float a = std::clamp(Functions::SmoothLerp(t / time), 0.0f, 1.0f);
        if (left)
            left->SetPosition(leftTarget.x + (leftStart.x - leftTarget.x) * a, leftTarget.y + (leftStart.y - leftTarget.y) * a);
        if (right)
            right->SetPosition(rightTarget.x + (rightStart.x - rightTarget.x) * a,
                               rightTarget.y + (rightStart.y - rightTarget.y) * a);
        co_await NextFrame();
    }
}

Routine CharacterDialog::DisappearDialog(float time)
{
    // The colours are read once before the loop, so each step fades from the full colour and not
    // from one already faded.
    const Color textColor = text ? text->color : Color::White();
    const Color captionColor = buttonText ? buttonText->color : Color::White();
    co_await Seconds(0.1f);
    if (dialogBackground)
        dialogBackground->alpha = 1;
    if (triangle)
        triangle->SetEnabled(false);
    const auto buttonImage = skipButton ? skipButton->GetComponent<Image>() : nullptr;
    for (float t = 0; t < time; t += Time::Delta())
    {
        const float u = std::clamp(t / time, 0.0f, 1.0f);
        // A smooth curve from 1 to 0, slow at both ends: about 0.84 after a quarter of the time
        // and 0.5 at the half.
        const float alpha = 1 - (3 * u * u - 2 * u * u * u);
        for (const auto& group : {dialogBackground, nameGroup})
            if (group)
                group->alpha = alpha;
        // Twice as fast as the table: the words are gone at half the time, after which the clamp
        // in Lerp holds them at 0.
        if (text)
            text->color = Lerp(textColor, textColor.WithAlpha(0), t / (0.5f * time));
        if (buttonText)
            buttonText->color = Lerp(captionColor, captionColor.WithAlpha(0), t / (0.5f * time));
        if (buttonImage)
            buttonImage->color = Lerp(captionColor, captionColor.WithAlpha(0), t / (0.5f * time));
        co_await NextFrame();
    }
    if (dialogBackground)
        dialogBackground->alpha = 0;
}

}

template class engine::Registered<game::AvatarController>;
template class engine::Registered<game::CharacterDialog>;
