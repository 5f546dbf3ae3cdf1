#include "cutscenes/bubbles/TalkWindowController.h"

#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/ResourceFolders.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/ScriptsPriority.h"
#include "characters/director/StageDirector.h"
#include "core/frame/UpdateManager.h"
#include "core/geometry/Functions.h"
#include "core/util/StringFunctions.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/MessageQuereController.h"
#include "locale/TextFunctions.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "sound/SoundManager.h"
#include "story/LuaController.h"
#include "ui/system/ViewController.h"
#include "ui/system/WindowManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace game
{
namespace
{

/// How far in from the screen's left and right edges the drawn box keeps at the least, on the canvas.
constexpr float sideRoom = 16.0f;
constexpr float growTime = 0.15f;
constexpr float settleTime = 0.1f;
constexpr float overshoot = 1.05f;
constexpr float swellTime = 0.05f;
constexpr float swell = 1.1f;
constexpr float shrinkTime = 0.15f;
constexpr float lingerAfterReading = 0.3f;
constexpr float zoomChangeTime = 0.1f;
constexpr float zoomStep = 0.1f;
constexpr float cameraGlide = 0.85f;
constexpr int lineFont = 38;
constexpr int smallFont = 45;
constexpr float cloudReadingTime = 3.5f;
/// Where a thought or a student's bubble sits above the figure's feet, in world units.
const Vec3 pictureHead(0.35f, 2.2f, 0.0f);

Ref<Camera> MainCamera()
{
    return Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
}

float Eased(float from, float to, float t, float duration)
{
    const float f = 0.5f + 0.5f * std::sin(pi * t / duration - pi / 2);
    return from + (to - from) * f;
}

void SetUniformScale(SceneObject& object, float scale)
{
    object.SetLocalScale(Vec3(scale));
}

/// A side panel of the map's event icons, as the panel tells it: its position and size in the canvas.
std::pair<Vec2, Vec2> Panel(EventIconPosition side)
{
    const auto& map = Controllers::locationMap();
    const auto queue = !map ? nullptr : side == EventIconPosition::Left ? map->messageQuereLeft : map->messageQuere;
    if (!queue)
        return {Vec2(0.0f), Vec2(0.0f)};
    return {queue->getPosition(), queue->getSize()};
}

/// How far from the map's counters and buttons a bubble keeps, in canvas units.
constexpr float clearOfInterface = 6.0f;

/// The lowest edge of the map's counters and buttons across the top that show, on the canvas of `canvas`; nothing while
/// none shows (a scene or a window has them away).
std::optional<float> TopBarFoot(const SceneObject& canvas)
{
    const auto& bar = Controllers::topUiButtonsController;
    if (!bar || !bar->Owner().ActiveInHierarchy())
        return std::nullopt;
    std::optional<float> foot;
    for (const auto& element : {bar->heartTable, bar->coinTable, bar->crystalTable, bar->eventCurrencyTable, bar->settingsButton})
    {
        if (!element || !element->visible || !element->Owner().ActiveInHierarchy())
            continue;
        const auto rect = element->rect ? element->rect : element->GetComponent<RectTransform>();
        if (!rect)
            continue;
        for (const Vec3& corner : rect->GetWorldCorners())
        {
            const float y = canvas.InverseTransformPoint(corner).y;
            foot = foot ? std::min(*foot, y) : y;
        }
    }
    return foot;
}

/// What the map's buttons at its foot (the play button, the task book's) draw, each as its lower left and upper right
/// corners on the canvas of `canvas`; none while they are away.
std::vector<std::pair<Vec2, Vec2>> FootButtons(const SceneObject& canvas)
{
    std::vector<std::pair<Vec2, Vec2>> boxes;
    const auto& map = Controllers::locationMap();
    if (!map)
        return boxes;
    for (const auto& button : {map->playButton, map->taskButton})
    {
        if (!button || !button->visible || !button->Owner().ActiveInHierarchy())
            continue;
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (const auto& part : button->Owner().GetComponentsInChildren<RectTransform>())
        {
            const auto image = part->GetComponent<Image>();
            if (!image || !image->Enabled() || part->size().x <= 0.0f || part->size().y <= 0.0f)
                continue;
            for (const Vec3& corner : part->GetWorldCorners())
            {
                low = glm::min(low, Vec2(canvas.InverseTransformPoint(corner)));
                high = glm::max(high, Vec2(canvas.InverseTransformPoint(corner)));
            }
        }
        if (low.x <= high.x)
            boxes.emplace_back(low, high);
    }
    return boxes;
}

Vec2 ViewportOf(Vec3 world)
{
    const auto camera = MainCamera();
    return camera ? Vec2(camera->WorldToViewportPoint(world)) : Vec2(0.0f);
}

}

void TalkWindowController::Describe(Description<TalkWindowController>& d)
{
    d.Field("text", &TalkWindowController::text);
    d.Field("rectPointer", &TalkWindowController::rectPointer);
    d.Field("topPaddng", &TalkWindowController::topPaddng);
    d.Field("bottomPadding", &TalkWindowController::bottomPadding);
    d.Field("leftBottomPadding", &TalkWindowController::leftBottomPadding);
    d.Field("rightBottomPadding", &TalkWindowController::rightBottomPadding);
    d.Field("leftTopPadding", &TalkWindowController::leftTopPadding);
    d.Field("rightTopPadding", &TalkWindowController::rightTopPadding);
    d.Field("framePadding", &TalkWindowController::framePadding);
    d.Field("smallEdgePadding", &TalkWindowController::smallEdgePadding);
    d.Field("edgePadding", &TalkWindowController::edgePadding);
    d.Field("ofsetValue", &TalkWindowController::ofsetValue);
    d.Field("timeTalk", &TalkWindowController::timeTalk);
}

void TalkWindowController::OnEnable()
{
    if (const auto updates = UpdateManager::instance())
    {
        updates->AddObserver(this, framesToMoveBeforeUpdate);
        updates->AddObserver(this, framesToResizeBeforeUpdate);
    }
}

void TalkWindowController::OnDisable()
{
    if (const auto updates = UpdateManager::instance())
    {
        updates->RemoveObserver(this, framesToMoveBeforeUpdate);
        updates->RemoveObserver(this, framesToResizeBeforeUpdate);
    }
}

const std::string& TalkWindowController::line() const
{
    static const std::string none;
    return text ? text->text : none;
}

float TalkWindowController::GetTimeTalk(const std::string& text)
{
    return std::max(static_cast<float>(text.size()) / symbolPerSecond, minTimeTalk);
}

bool TalkWindowController::CheckInQuad(Vec2 objectPosition, Vec2 quadPosition, Vec2 quadSize)
{
    return quadSize.x > 50 && quadPosition.x - objectPosition.x <= quadSize.x && quadPosition.y - objectPosition.y <= quadSize.y;
}

void TalkWindowController::Init(const std::string& line, const Ref<CharacterBaseScriptController>& speaker,
                                bool disappearForEndTime, bool checkForPaused)
{
    waitCoroutine.Stop();
    saidAt = Time::Step();
    // A bubble hangs over its speaker in the manor: it lies under whatever else the map's canvas shows, the counters
    // and a view such as the day's end, never over them.
    Owner().SetAsFirstSibling();
    _checkForPaused = checkForPaused;
    isDisappearForEndTime = disappearForEndTime;
    cameraController = Controllers::cameraController;
    leftPadding = static_cast<int>(Panel(EventIconPosition::Left).second.x);
    rightPadding = static_cast<int>(Panel(EventIconPosition::Right).second.x);
    if (!line.empty() && text)
    {
        text->text = Functions::Replace(line);
        if (isDisappearForEndTime)
            timeTalk = GetTimeTalk(text->text);
    }
    masterCharacter = speaker;
    master = speaker ? speaker->OwnerRef() : nullptr;
    if (speaker)
        offsetVector = speaker->offsetVector;
    if (!rect)
        rect = GetComponent<RectTransform>();
    if (!group)
        group = GetComponent<CanvasGroup>();
    if (!canvasRect && Owner().Parent())
        canvasRect = Owner().Parent()->GetComponent<RectTransform>();
    const Vec2 canvas = canvasRect ? canvasRect->size() : Vec2(1920, 1080);
    screenBotomLeftPosition = -canvas / 2.0f;
    screenTopRightPosition = canvas / 2.0f;
    translateVector = Vec2(canvas.x / 2, -canvas.y / 2);
    if (text && !isInit)
        Resize(text->text);
    // While a story script runs the bubble may come close to the interface's corners.
    if (!Controllers::lua || !Controllers::lua->isEnded())
        SetZeroPadding();
    SetPosition();
    if (const auto parent = Owner().Parent())
        Owner().SetSiblingIndex(std::max(0, parent->ChildCount() - 5));
    scriptPriorityMaster = speaker ? speaker->scriptPriority() : ScriptsPriority::Free;
    if (!isDisappearCoroutine)
        StartCoroutine(Appear());
    else if (speaker && speaker->scriptPriority() == ScriptsPriority::CharacterClick)
        speaker->SetScriptPriority(ScriptsPriority::Free);
    InitOther();
}

void TalkWindowController::InitOther() {}

void TalkWindowController::SetZeroPadding()
{
    framePadding = 5;
    topPaddng = bottomPadding = leftPadding = rightPadding = 10;
    leftBottomPadding = rightBottomPadding = leftTopPadding = rightTopPadding = 10;
}

void TalkWindowController::Destroy()
{
    if (!isDisappearCoroutine)
        StartCoroutine(Disappear(true));
    if (masterCharacter && masterCharacter->scriptPriority() == ScriptsPriority::CharacterClick)
        masterCharacter->SetScriptPriority(ScriptsPriority::Free);
}

Routine TalkWindowController::AppearTalkWindow()
{
    if (group)
        co_await CommonFade(group, group->alpha, 1);
}

Routine TalkWindowController::DisappearTalkWindow()
{
    if (group)
        co_await CommonFade(group, group->alpha, 0);
}

Routine TalkWindowController::CommonFade(Ref<CanvasGroup> fading, float from, float to)
{
    for (float t = 0; t < fadeTime && fading; t += Time::Delta())
    {
        fading->alpha = std::lerp(from, to, t / fadeTime);
        co_await NextFrame();
    }
    if (fading)
        fading->alpha = to;
}

void TalkWindowController::ChangeText(const std::string& line)
{
    if (!text)
        return;
    text->text = Functions::Replace(line);
    Resize(text->text);
}

void TalkWindowController::Resize(const std::string& line)
{
    if (!rect)
        rect = GetComponent<RectTransform>();
    if (!text || !rect)
        return;
    const auto textRect = text->GetComponent<RectTransform>();
    Vec2 size(0.0f);
    if (line == "...")
    {
        isSmall = true;
        text->fontSize = smallFont;
        measuredMargin = 0.0f;
        size = Vec2(63, 45);
    }
    else
    {
        isSmall = false;
        text->fontSize = lineFont;
        const float m = ofsetValue;
        measuredMargin = m;
        const TextStyle& style = *text;
        const Vec2 unwrapped = TextLayout::PreferredSize(line, style);
        const float p = std::ceil(unwrapped.x);
        // The words sit inside the margins, and no line is narrower than the widest word: a word is never broken.
        float word = 0;
        for (const std::string& piece : StringFunctions::Split(line, ' '))
            word = std::max(word, std::ceil(TextLayout::PreferredSize(piece, style).x));
        const std::size_t n = RichText::Length(line);
        if (n <= 3)
            size = Vec2(std::max(150.0f, 2 * m + p), std::max(75.0f, 2 * m + std::ceil(unwrapped.y)));
        else
        {
            // A short line takes one line, a longer one two, and the longest three. Their measure is only a guide: the
            // narrowest width at which the text, as laid out, takes no more lines than that is the bubble's, and its
            // height is that of the lines laid out, in whatever language and with whatever words.
            const int lines = n <= 25 ? 1 : n <= 50 ? 2 : 3;
            const auto linesAt = [&](float width) { return TextLayout(line, style, {0, 0, width, 0}).lineCount(); };
            float narrow = std::max(std::ceil(p / static_cast<float>(lines)), word);
            float wide = std::max(narrow, p);
            if (linesAt(narrow) > lines)
            {
                while (wide - narrow > 1)
                {
                    const float mid = std::floor((narrow + wide) / 2);
                    (linesAt(mid) > lines ? narrow : wide) = mid;
                }
                narrow = wide;
            }
            // A line may reach a little past the width that it was broken at, by the strokes' thickening.
            const Vec2 laidOut = TextLayout::PreferredSize(line, style, narrow);
            size = Vec2(2 * m + std::max(narrow, std::ceil(laidOut.x)), 2 * m + std::ceil(laidOut.y));
        }
    }
    currentSize = size;
    measuredFont = text->fontSize;
    SetScale(zoom);
}

void TalkWindowController::SetScale()
{
    SetScale(cameraController ? cameraController->zoomModifier() : 1.0f);
}

// The words, their margins and the box grow together, so that the lines break where they did at the size they were
// measured at: a wider box round words of the same size would run them into longer lines, the last one left short.
void TalkWindowController::SetScale(float scale)
{
    zoom = scale;
    if (rect)
        rect->SetSize(currentSize * scale);
    if (!text || measuredFont <= 0)
        return;
    text->fontSize = measuredFont * scale;
    if (const auto textRect = text->GetComponent<RectTransform>())
    {
        const float m = measuredMargin * scale;
        textRect->SetOffsets(Vec2(m, m), Vec2(-m, -m));
    }
}

void TalkWindowController::ChangeScale()
{
    if (!cameraController)
        return;
    const float now = cameraController->zoomModifier();
    changeSizeCoroutine.Stop();
    changeSizeCoroutine = StartCoroutine(ChangeScale(cameraZoomModifier, now, zoomChangeTime));
    cameraZoomModifier = now;
}

Routine TalkWindowController::ChangeScale(float startScale, float targetScale, float time)
{
    // Each size placed again, so that a box growing by an edge of the screen stays inside it.
    for (float t = 0; t < time; t += Time::Delta())
    {
        SetScale(std::lerp(startScale, targetScale, t / time));
        if (master)
            SetPosition();
        co_await NextFrame();
    }
    SetScale(targetScale);
    if (master)
        SetPosition();
}

void TalkWindowController::HideUnderWindows()
{
    // The bubbles share the map's canvas, which draws above the windows' own: a window over the map would show them on top.
    const auto windows = WindowManager::instance();
    bool covered = windows && windows->IsOpened(false);
    // A view shown on the map's own canvas, as the day's end, covers them too.
    if (!covered && Owner().Parent())
        for (const auto& view : Owner().Parent()->GetComponentsInChildren<ViewController>(false))
            covered = covered || (view && view->Owner().Parent() == Owner().Parent());
    underWindow = covered;
    ApplyCover();
}

void TalkWindowController::ApplyCover()
{
    const bool covered = underWindow || speakerFarOut || heldBack;
    if (!windowCover && covered)
    {
        windowCover = Owner().AddComponent<CanvasGroup>();
        if (windowCover)
        {
            windowCover->alpha = 0;
            windowCover->blocksRaycasts = false;
        }
    }
    if (windowCover && windowCover->Enabled() != covered)
        windowCover->SetEnabled(covered);
}

void TalkWindowController::UpdateByObservable(int key, float /*deltaTime*/)
{
    if (key == framesToMoveBeforeUpdate)
    {
        HideUnderWindows();
        // One held at an edge keeps clear of the others held there, and a free one of the faces of those who walk up to
        // its speaker: both may move although its speaker stands still.
        if (master && MainCamera())
            SetPosition();
    }
    else if (key == framesToResizeBeforeUpdate && cameraController &&
             std::abs(cameraZoomModifier - cameraController->zoomModifier()) >= zoomStep)
        ChangeScale();
}

void TalkWindowController::SetPosition()
{
    if (!rect)
        return;
    const Vec2 w = rect->size();
    const Vec2 B = screenBotomLeftPosition;
    const Vec2 T = screenTopRightPosition;
    const Vec2 canvas = T - B;
    windowPosition = WindowPosition::None;
    const Vec2 v = master ? ViewportOf(master->Position() + offsetVector) : Vec2(0.0f);
    masterViewportPosition = Vec3(v, 0);
    const Vec2 P(v.x * canvas.x - T.x, v.y * canvas.y - T.y);
    worldObjectScreenPosition = P;
    Vec2 Q = P;
    const auto frame = static_cast<float>(framePadding);

    if (P.x < B.x + static_cast<float>(leftPadding))
    {
        if (P.x < B.x - frame)
        {
            Q = Vec2(B.x - frame, P.y);
            windowPosition = WindowPosition::Left;
        }
        const auto [panelAt, panelSize] = Panel(EventIconPosition::Left);
        if (CheckInQuad(Vec2(Q.x, Q.y + w.y), panelAt - translateVector, panelSize))
        {
            Q = Vec2(B.x + static_cast<float>(leftPadding), P.y);
            windowPosition = WindowPosition::Left;
        }
    }
    if (P.x > T.x - w.x - static_cast<float>(rightPadding))
    {
        if (Q.x > T.x - w.x + frame)
        {
            Q = Vec2(T.x - w.x + frame, P.y);
            windowPosition = WindowPosition::Right;
        }
        const auto [panelAt, panelSize] = Panel(EventIconPosition::Right);
        if (CheckInQuad(Vec2(Q.x + w.x, Q.y + w.y), panelAt - translateVector, panelSize))
        {
            Q = Vec2(T.x - w.x - static_cast<float>(rightPadding), P.y);
            windowPosition = WindowPosition::Right;
        }
    }
    if (P.y < B.y + static_cast<float>(bottomPadding))
    {
        if (P.y < B.y - frame)
            Q.y = B.y - frame;
        if (P.x < B.x + static_cast<float>(leftBottomPadding) || P.x > T.x - w.x - static_cast<float>(rightBottomPadding))
            Q.y = B.y + static_cast<float>(bottomPadding);
        windowPosition = WindowPosition::Bottom;
    }
    if (P.y > T.y - w.y - static_cast<float>(topPaddng))
    {
        if (P.y > T.y - w.y + frame)
            Q.y = T.y - w.y + frame;
        if (P.x < B.x + static_cast<float>(leftTopPadding) || P.x > T.x - w.x - static_cast<float>(rightTopPadding))
            Q.y = T.y - w.y - static_cast<float>(topPaddng);
        windowPosition = WindowPosition::Top;
    }
    // A speaker beyond the screen's edge (one walking in, say): the bubble stays inside by its tail's length, so that the
    // tail shows on that side and points from the edge towards the speaker instead of off the screen.
    if (const float tail = rectPointer ? rectPointer->size().y : 0.0f; tail > 0)
    {
        if (P.y > T.y)
            Q.y = std::min(Q.y, T.y - w.y - tail);
        if (P.y < B.y)
            Q.y = std::max(Q.y, B.y + tail);
        if (P.x < B.x)
            Q.x = std::max(Q.x, B.x + tail);
        if (P.x > T.x)
            Q.x = std::min(Q.x, T.x - w.x - tail);
    }
    heldAtEdge = Q != P;
    if (heldAtEdge)
        Q = ClearOfBubblesHeldBefore(P, Q, w);
    if (heldAtEdge || !master)
        growsLeft = false;
    else
    {
        // Once on the left it stays there while the left is clear, so that it does not flicker from side to side.
        const Vec2 left(P.x - w.x, P.y);
        const bool leftFits = left.x >= B.x - frame && !CoversAFace(left, w);
        growsLeft = leftFits && (growsLeft || CoversAFace(P, w));
        if (growsLeft)
            Q = left;
    }
    turnedAside = false;
    heldBack = false;
    if (!heldAtEdge && KeepsClearOfOthers() && InTheWayOfEarlierBubble(Q, w))
    {
        // The same bubble mirrored about the speaker's head, as one pushed by the right edge stands: to its left, or back
        // to its right when it grew left to keep clear of a face.
        const Vec2 aside = growsLeft ? P : Vec2(P.x - w.x, P.y);
        turnedAside = (growsLeft || aside.x >= B.x + static_cast<float>(leftPadding)) && !InTheWayOfEarlierBubble(aside, w);
        heldBack = !turnedAside;
        if (turnedAside)
            Q = aside;
    }
    // Over a speaker near the top of the screen the box has no room above the head: pushed down, it would lie over the
    // head with its tail pointing up at the edge. Past a tail's length of that it stands under the head, its tail up at
    // it (held by the top edge while the head is beyond it), and goes back over the head once the speaker is a margin
    // lower than where it came under, so that a speaker at the line does not make it flicker from one side to the other.
    if (const float tail = rectPointer ? rectPointer->size().y : 0.0f; master && !turnedAside)
    {
        const float top = VisibleTop();
        const float room = top - (P.y + w.y);
        standsUnderHead = room < -tail - (standsUnderHead ? 0.0f : underHeadMargin);
        if (standsUnderHead && P.y <= top)
        {
            Q.y = P.y - w.y - tail;
            windowPosition = WindowPosition::Top;
            heldAtEdge = true;
            growsLeft = false;
        }
    }
    else
        standsUnderHead = false;
    windowScreenPosition = Q;
    SetPointerPosition();
    PlaceLowerLeftAt(Q);
    // Whatever rule placed it, nothing of it leaves the screen: a tail that points past an edge, a box that the faces or
    // the other bubbles pushed out. Moved along an axis, it points at its speaker from where it now stands.
    for (int pass = 0; pass < 2; ++pass)
    {
        const Vec2 shift = ShiftOntoScreen();
        if (shift == Vec2(0.0f))
            break;
        if (shift.x != 0.0f && windowPosition == WindowPosition::None && !turnedAside)
        {
            windowPosition = shift.x < 0 ? WindowPosition::Right : WindowPosition::Left;
            growsLeft = false;
        }
        Q += shift;
        heldAtEdge = true;
        windowScreenPosition = Q;
        SetPointerPosition();
        PlaceLowerLeftAt(Q);
    }
    // Wherever the edges, the panels and the faces left it, a line that would still lie over one said before it waits
    // unseen, its reading time held, until the way is clear.
    if (!heldBack && KeepsClearOfOthers() && InTheWayOfEarlierBubble(LowerLeft(), w))
        heldBack = true;
    // Just beyond an edge (walking in, say) the speaker is pointed at from there; further off, every such bubble would
    // come to rest on the same stretch of the edge, one over the other, pointing at nobody in sight.
    const Vec2 reach = w + Vec2(static_cast<float>(framePadding));
    speakerFarOut = master && (P.x < B.x - reach.x || P.x > T.x + reach.x || P.y < B.y - reach.y || P.y > T.y + reach.y);
    ApplyCover();
}

void TalkWindowController::PlaceLowerLeftAt(Vec2 lowerLeft)
{
    const Vec2 size = rect->size();
    Vec2 pivot(0.0f);
    if (size.x > 0.0f && size.y > 0.0f)
        pivot = glm::clamp((worldObjectScreenPosition - lowerLeft) / size, Vec2(0.0f), Vec2(1.0f));
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(lowerLeft + pivot * size);
}

bool TalkWindowController::CoversAFace(Vec2 at, Vec2 size) const
{
    if (!Controllers::stageDirector || !canvasRect)
        return false;
    const Vec2 canvas = screenTopRightPosition - screenBotomLeftPosition;
    const auto onCanvas = [&](Vec3 world) {
        const Vec2 v = ViewportOf(world);
        return Vec2(v.x * canvas.x - screenTopRightPosition.x, v.y * canvas.y - screenTopRightPosition.y);
    };
    for (const auto& figure : Controllers::stageDirector->characterList)
    {
        if (!figure || figure == masterCharacter || !figure->Owner().ActiveInHierarchy())
            continue;
        const Vec2 head = onCanvas(figure->Owner().Position() + figure->offsetVector);
        const Vec2 feet = onCanvas(figure->Owner().Position());
        // The head point tops the hat; the face lies within the upper half of the figure below it.
        for (const float down : {0.0f, 0.15f, 0.3f, 0.45f})
        {
            const Vec2 point = head + (feet - head) * down;
            if (point.x > at.x && point.x < at.x + size.x && point.y > at.y && point.y < at.y + size.y)
                return true;
        }
    }
    return false;
}

Vec2 TalkWindowController::ClearOfBubblesHeldBefore(Vec2 P, Vec2 Q, Vec2 size) const
{
    const auto parent = Owner().Parent();
    if (!parent)
        return Q;
    // The bubbles shown before this one that an edge holds too; those that show nothing are in nobody's way.
    std::vector<std::pair<Vec2, Vec2>> before;
    for (const auto& sibling : parent->ChildList())
    {
        if (sibling.Get() == &Owner())
            break;
        const auto other = sibling && sibling->ActiveInHierarchy() ? sibling->GetComponent<TalkWindowController>() : nullptr;
        if (other && other->rect && other->isInit && other->heldAtEdge && !other->speakerFarOut && !other->underWindow)
            before.emplace_back(other->windowScreenPosition, other->rect->size());
    }
    if (before.empty())
        return Q;
    // Held at the top or the bottom it moves along that edge, held at a side up or down it; to whichever side of the one in
    // its way lies nearer its own place, as long as the screen has room there.
    const bool alongX = Q.y != P.y;
    const int axis = alongX ? 0 : 1;
    const float low = (alongX ? screenBotomLeftPosition.x : screenBotomLeftPosition.y) - static_cast<float>(framePadding);
    const float high =
        (alongX ? screenTopRightPosition.x : screenTopRightPosition.y) - size[axis] + static_cast<float>(framePadding);
    const auto overlaps = [&](Vec2 at, const std::pair<Vec2, Vec2>& other) {
        const auto& [otherAt, otherSize] = other;
        return at.x < otherAt.x + otherSize.x + bubblesApart && otherAt.x < at.x + size.x + bubblesApart &&
               at.y < otherAt.y + otherSize.y + bubblesApart && otherAt.y < at.y + size.y + bubblesApart;
    };
    const float wanted = Q[axis];
    for (std::size_t pass = 0; pass <= before.size(); ++pass)
    {
        const auto inTheWay = std::ranges::find_if(before, [&](const auto& other) { return overlaps(Q, other); });
        if (inTheWay == before.end())
            break;
        const auto& [otherAt, otherSize] = *inTheWay;
        const float under = otherAt[axis] - size[axis] - bubblesApart;
        const float over = otherAt[axis] + otherSize[axis] + bubblesApart;
        const bool underFits = under >= low;
        const bool overFits = over <= high;
        if (!underFits && !overFits)
            break;
        Q[axis] = underFits && (!overFits || std::abs(under - wanted) <= std::abs(over - wanted)) ? under : over;
    }
    return Q;
}

bool TalkWindowController::KeepsClearOfOthers()
{
    return Controllers::lua && Controllers::lua->isEnded();
}

Vec2 TalkWindowController::ShiftOntoScreen() const
{
    if (!rect || !canvasRect)
        return Vec2(0.0f);
    const auto& canvas = canvasRect->Owner();
    const Vec2 at = rect->anchoredPosition();
    const float scale = std::abs(Owner().LocalScale().x);
    if (scale <= 0.0f)
        return Vec2(0.0f);
    const float shown = std::max(scale, 1.0f) / scale;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const auto& part : Owner().GetComponentsInChildren<RectTransform>())
    {
        const auto image = part->GetComponent<Image>();
        if (!image || !image->Enabled() || part->size().x <= 0.0f || part->size().y <= 0.0f)
            continue;
        for (const Vec3& corner : part->GetWorldCorners())
        {
            const Vec2 point = at + (Vec2(canvas.InverseTransformPoint(corner)) - at) * shown;
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    if (low.x > high.x)
        return Vec2(0.0f);
    const Vec2 frame(static_cast<float>(framePadding));
    Vec2 from = screenBotomLeftPosition - frame;
    Vec2 to(screenTopRightPosition.x + frame.x, VisibleTop());
    // Held at a side, it keeps a little room from that edge: a box flush against it reads as cut off there.
    from.x += sideRoom;
    to.x -= sideRoom;
    Vec2 shift(0.0f);
    for (const int axis : {0, 1})
    {
        // One larger than the screen keeps its lower or left side in view, where its words begin.
        if (low[axis] < from[axis] || high[axis] - low[axis] > to[axis] - from[axis])
            shift[axis] = from[axis] - low[axis];
        else if (high[axis] > to[axis])
            shift[axis] = to[axis] - high[axis];
    }
    // The buttons at the map's foot stand over what passes behind them: a bubble that would lie behind one rises above
    // it, where the screen has room for it.
    for (const auto& [buttonLow, buttonHigh] : FootButtons(canvas))
    {
        const Vec2 shownLow = low + shift;
        const Vec2 shownHigh = high + shift;
        if (shownLow.x >= buttonHigh.x || buttonLow.x >= shownHigh.x || shownLow.y >= buttonHigh.y || buttonLow.y >= shownHigh.y)
            continue;
        const float rise = buttonHigh.y + clearOfInterface - shownLow.y;
        if (shownHigh.y + rise <= to.y)
            shift.y += rise;
    }
    return shift;
}

float TalkWindowController::VisibleTop() const
{
    const float edge = screenTopRightPosition.y + static_cast<float>(framePadding);
    // The counters across the top hide what passes under them: the visible part of the screen ends at their foot.
    const auto foot = canvasRect ? TopBarFoot(canvasRect->Owner()) : std::nullopt;
    return foot ? std::min(edge, *foot - clearOfInterface) : edge;
}

Vec2 TalkWindowController::LowerLeft() const
{
    return rect ? rect->anchoredPosition() - rect->pivot() * rect->size() : Vec2(0.0f);
}

bool TalkWindowController::SaidBefore(const TalkWindowController& other) const
{
    return saidAt != other.saidAt ? saidAt < other.saidAt : this < &other;
}

bool TalkWindowController::InTheWayOfEarlierBubble(Vec2 at, Vec2 size) const
{
    const auto parent = Owner().Parent();
    if (!parent)
        return false;
    for (const auto& sibling : parent->ChildList())
    {
        if (!sibling || sibling.Get() == &Owner() || !sibling->ActiveInHierarchy())
            continue;
        const auto other = sibling->GetComponent<TalkWindowController>();
        // Only what shows is in the way: not one that waits itself, is going, or whose speaker is out of sight.
        if (!other || !other->rect || !other->master || !other->SaidBefore(*this) || other->heldBack ||
            other->isDisappearCoroutine || other->underWindow || other->speakerFarOut ||
            (other->_checkForPaused && other->masterCharacter && other->masterCharacter->isPaused))
            continue;
        const Vec2 otherAt = other->LowerLeft();
        const Vec2 otherSize = other->rect->size();
        if (at.x < otherAt.x + otherSize.x + bubblesApart && otherAt.x < at.x + size.x + bubblesApart &&
            at.y < otherAt.y + otherSize.y + bubblesApart && otherAt.y < at.y + size.y + bubblesApart)
            return true;
    }
    return false;
}

TalkWindowController::PointerPosition TalkWindowController::GetPositionPointer(Vec2 P, Vec2 Q) const
{
    const Vec2 size = rect ? rect->size() : currentSize;
    const float w = size.x;
    const float h = size.y;
    const float e = edgePadding;
    if (turnedAside)
        return growsLeft ? PointerPosition::BottomLeft : PointerPosition::BottomRight;
    if (windowPosition == WindowPosition::None)
        return growsLeft ? PointerPosition::BottomRight : PointerPosition::BottomLeft;
    // The tail hangs from the half of the box nearer the head: a box pushed down a little over its speaker's head keeps
    // its tail under it rather than pointing up past the head at nothing.
    const bool above = P.y >= Q.y + h / 2;
    if (!above && P.x <= Q.x - w + e)
        return PointerPosition::BottomLeft;
    if (above && P.x <= Q.x - w + e)
        return PointerPosition::TopLeft;
    if (!above && P.x >= Q.x + w - e)
        return PointerPosition::BottomRight;
    if (above && P.x >= Q.x + w - e)
        return PointerPosition::TopRight;
    const float alongX = P.x - Q.x;
    const float alongY = P.y - Q.y;
    if (e <= alongX && alongX <= w - e && P.y <= Q.y)
        return PointerPosition::BottomEdge;
    if (e <= alongX && alongX <= w - e && P.y >= Q.y + h)
        return PointerPosition::TopEdge;
    if (P.x <= Q.x && e <= alongY && alongY <= h - e)
        return PointerPosition::LeftEdge;
    if (P.x >= Q.x && e <= alongY && alongY <= h - e)
        return PointerPosition::RightEdge;
    return P.y > Q.y + h / 2 ? PointerPosition::TopLeft : PointerPosition::BottomLeft;
}

void TalkWindowController::SetPointerPosition()
{
    const Vec2 P = worldObjectScreenPosition;
    const Vec2 Q = windowScreenPosition;
    pointerPosition = GetPositionPointer(P, Q);
    if (!rectPointer)
        return;
    const float e = edgePadding;
    const float s = smallEdgePadding;
    const Vec2 size = rect ? rect->size() : currentSize;
    const float w = size.x;
    // A tail along an edge points at its speaker from under it, but lies wholly along the box, as far in from its end
    // as a corner's tail: past it, the tail would stick out beyond the box, and beyond the screen at an edge of it.
    const float tail = rectPointer->size().x;
    const float alongX = std::min(P.x - Q.x, w - e - tail);
    const float alongY = std::min(P.y - Q.y, size.y - e - tail);
    Vec2 anchor(0.0f);
    Vec2 at(0.0f);
    Vec3 turn(0.0f);
    switch (pointerPosition)
    {
    case PointerPosition::TopLeft:
        anchor = {0, 1}, at = {e, s}, turn = {180, 0, 0};
        break;
    case PointerPosition::TopRight:
        anchor = {1, 1}, at = {-e, s}, turn = {180, 180, 0};
        break;
    case PointerPosition::BottomLeft:
        anchor = {0, 0}, at = {e, -s}, turn = {0, 0, 0};
        break;
    case PointerPosition::BottomRight:
        anchor = {1, 0}, at = {-e, -s}, turn = {0, 180, 0};
        break;
    case PointerPosition::BottomEdge:
        anchor = {0, 0}, at = {alongX, -s}, turn = {0, 0, 0};
        break;
    case PointerPosition::TopEdge:
        anchor = {1, 1}, at = {alongX - w, s}, turn = {180, 0, 0};
        break;
    case PointerPosition::LeftEdge:
        anchor = {0, 0}, at = {-s, alongY}, turn = {0, 180, 90};
        break;
    case PointerPosition::RightEdge:
        anchor = {1, 0}, at = {s, alongY}, turn = {0, 0, 90};
        break;
    }
    xRotate = turn.x;
    yRotate = turn.y;
    zRotate = turn.z;
    rectPointer->SetAnchors(anchor);
    rectPointer->SetAnchoredPosition(at);
    rectPointer->Owner().SetLocalEuler(turn);
}

Routine TalkWindowController::Appear()
{
    if (isInit)
    {
        co_await Disappear(false);
        if (text)
        {
            text->SetEnabled(true);
            Resize(text->text);
        }
    }
    const bool hidden = [this] { return _checkForPaused && masterCharacter && masterCharacter->isPaused; }();
    if (group)
        group->alpha = 0;
    SetUniformScale(Owner(), 0);
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayDialogPopup();
    for (const auto [from, to, duration, fades] :
         {std::tuple{0.0f, overshoot, growTime, true}, std::tuple{overshoot, 1.0f, settleTime, false}})
    {
        for (float t = 0; t < duration; t += Time::Delta())
        {
            SetUniformScale(Owner(), Eased(from, to, t, duration));
            const bool paused = _checkForPaused && masterCharacter && masterCharacter->isPaused;
            if (fades && group)
                group->alpha = paused ? 0.0f : t / duration;
            SetPosition();
            co_await NextFrame();
        }
        SetUniformScale(Owner(), to);
        if (group)
            group->alpha = (_checkForPaused && masterCharacter && masterCharacter->isPaused) ? 0.0f : 1.0f;
    }
    (void)hidden;
    // Grown to the camera's zoom first, then placed: a box grown after it was placed would reach past the screen's edge
    // that the placing kept it inside.
    SetScale();
    SetPosition();
    if (cameraController)
        cameraZoomModifier = cameraController->zoomModifier();
    if (isDisappearForEndTime)
        waitCoroutine = StartCoroutine(WaitWhileTalk());
    isDisappearCoroutine = false;
    isInit = true;
}

Routine TalkWindowController::Disappear(bool isDestroy)
{
    // Going, its words fade with it. Before a new line shows they go at once, since they are already the new line's.
    if (text && !isDestroy)
        text->SetEnabled(false);
    isDisappearCoroutine = isDestroy;
    const float startAlpha = group ? group->alpha : 1.0f;
    for (float t = 0; t < swellTime; t += Time::Delta())
    {
        SetUniformScale(Owner(), 1 + (swell - 1) * std::clamp(Functions::SmoothLerp(t / swellTime), 0.0f, 1.0f));
        co_await NextFrame();
    }
    SetUniformScale(Owner(), swell);
    for (float t = 0; t < shrinkTime; t += Time::Delta())
    {
        SetUniformScale(Owner(), swell * (1 - std::clamp(Functions::SmoothLerp(t / shrinkTime), 0.0f, 1.0f)));
        if (group)
            group->alpha = startAlpha * (1 - t / shrinkTime);
        co_await NextFrame();
    }
    SetUniformScale(Owner(), 0);
    if (group)
        group->alpha = 0;
    if (isDestroy)
        engine::Destroy(OwnerRef());
}

Routine TalkWindowController::WaitWhileTalk()
{
    while (timeTalk > 0)
    {
        if (!masterCharacter)
            break;
        const auto priority = masterCharacter->scriptPriority();
        if (priority != scriptPriorityMaster && priority != ScriptsPriority::CharacterClick)
        {
            Destroy();
            co_return;
        }
        if (!(_checkForPaused && masterCharacter->isPaused) && !heldBack)
            timeTalk -= Time::Delta();
        co_await NextFrame();
    }
    co_await Seconds(lingerAfterReading);
    Destroy();
}

void TalkWindowController::OnPointerUp(const PointerEventData& /*data*/)
{
    MoveToMaster();
}

void TalkWindowController::OnPointerClick(const PointerEventData& /*data*/)
{
    MoveToMaster();
}

void TalkWindowController::MoveToMaster()
{
    // Only the player's own bubble, pushed to a border, brings the camera to her, and only while no script runs.
    if (!master || master->Tag() != "Player" || windowPosition == WindowPosition::None || !Controllers::lua ||
        !Controllers::lua->isEnded() || !cameraController)
        return;
    cameraController->MoveTo(master->Position(), cameraGlide);
}

// The thought cloud.

void TalkCloudWindowController::Describe(Description<TalkCloudWindowController>& d)
{
    d.Inherit<TalkWindowController>();
    d.Field("emojiImage", &TalkCloudWindowController::emojiImage);
    d.Field("cloudOne", &TalkCloudWindowController::cloudOne);
    d.Field("cloudTwo", &TalkCloudWindowController::cloudTwo);
    d.Field("cloudMain", &TalkCloudWindowController::cloudMain);
}

void TalkCloudWindowController::InitOther()
{
    timeTalk = cloudReadingTime;
    ChangeText(pictureName);
}

void TalkCloudWindowController::Init(const std::string& line, const Ref<CharacterBaseScriptController>& speaker,
                                     bool disappearForEndTime, bool checkForPaused)
{
    pictureName = line;
    TalkWindowController::Init("", speaker, disappearForEndTime, checkForPaused);
}

void TalkCloudWindowController::ChangeText(const std::string& line)
{
    const std::string name = "bubble_" + (line.empty() ? std::to_string(Random::Looks().Range(1, 10)) : line);
    if (emojiImage)
        emojiImage->sprite = LoadBubblePicture(name);
}

void TalkCloudWindowController::Resize(const std::string& /*line*/)
{
    currentSize = Vec2(130, 95);
    if (rect)
        rect->SetSize(currentSize);
    ChangeText("");
}

void TalkCloudWindowController::UpdateByObservable(int key, float /*deltaTime*/)
{
    if (key != framesToMoveBeforeUpdate)
        return;
    HideUnderWindows();
    if (!masterCharacter || masterCharacter->scriptPriority() != scriptPriorityMaster)
    {
        if (!isDisappearCoroutine)
            Destroy();
        if (!masterCharacter)
            return;
    }
    if (master && (KeepsClearOfOthers() || Vec3(ViewportOf(master->Position() + pictureHead), 0) != masterViewportPosition))
        SetPosition();
}

void TalkCloudWindowController::SetPosition()
{
    PlacePicture();
    SetPointerPosition();
}

void TalkWindowController::PlacePicture(std::optional<Vec3> head)
{
    if (!rect)
        return;
    const Vec2 canvas = screenTopRightPosition - screenBotomLeftPosition;
    const Vec2 v = master ? ViewportOf(master->Position() + head.value_or(pictureHead)) : Vec2(0.0f);
    masterViewportPosition = Vec3(v, 0);
    rect->SetAnchoredPosition(Vec2(v.x * canvas.x - canvas.x / 2, v.y * canvas.y - canvas.y / 2));
    rect->SetAnchoredPosition(rect->anchoredPosition() + ShiftOntoScreen());
    heldBack = KeepsClearOfOthers() && InTheWayOfEarlierBubble(LowerLeft(), rect->size());
    ApplyCover();
}

void TalkCloudWindowController::SetPointerPosition()
{
    if (!rectPointer)
        return;
    rectPointer->SetAnchors(Vec2(0.0f));
    rectPointer->SetAnchoredPosition(Vec2(-13.8f, 0));
    rectPointer->Owner().SetLocalEuler(Vec3(0, 180, 0));
}

Routine TalkCloudWindowController::Appear()
{
    if (isInit)
        co_await Disappear(false);
    if (group)
        group->alpha = 0;
    for (const auto& puff : {cloudOne, cloudTwo, cloudMain})
        if (puff)
            SetUniformScale(puff->Owner(), 0);
    if (emojiImage)
        emojiImage->color = Color::White().WithAlpha(0);
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayDialogPopup();
    if (group)
        group->alpha = 1;
    for (const auto& [puff, time] : {std::pair{cloudOne, 0.1f}, std::pair{cloudTwo, 0.1f}, std::pair{cloudMain, 0.15f}})
    {
        if (!puff)
            continue;
        const bool last = puff == cloudMain;
        for (const auto [from, to, duration, tints] :
             {std::tuple{0.0f, overshoot, 0.6f * time, false}, std::tuple{overshoot, 1.0f, 0.4f * time, last}})
        {
            for (float t = 0; t < duration; t += Time::Delta())
            {
                SetUniformScale(puff->Owner(), Eased(from, to, t, duration));
                if (tints && emojiImage)
                    emojiImage->color = Color::White().WithAlpha(Eased(0, 1, t, duration));
                co_await NextFrame();
            }
            SetUniformScale(puff->Owner(), to);
        }
    }
    if (emojiImage)
        emojiImage->color = Color::White();
    SetPosition();
    if (isDisappearForEndTime)
        waitCoroutine = StartCoroutine(WaitWhileTalk());
    isDisappearCoroutine = false;
    isInit = true;
}

Routine TalkCloudWindowController::Disappear(bool isDestroy)
{
    isDisappearCoroutine = isDestroy;
    const float startAlpha = group ? group->alpha : 1.0f;
    const auto scalePuffs = [this](float scale) {
        for (const auto& puff : {cloudOne, cloudTwo, cloudMain})
            if (puff)
                SetUniformScale(puff->Owner(), scale);
    };
    for (float t = 0; t < swellTime; t += Time::Delta())
    {
        const float f = std::clamp(Functions::SmoothLerp(t / swellTime), 0.0f, 1.0f);
        scalePuffs(1 + (swell - 1) * f);
        co_await NextFrame();
    }
    scalePuffs(swell);
    for (float t = 0; t < shrinkTime; t += Time::Delta())
    {
        scalePuffs(swell * (1 - std::clamp(Functions::SmoothLerp(t / shrinkTime), 0.0f, 1.0f)));
        if (group)
            group->alpha = startAlpha * (1 - t / shrinkTime);
        co_await NextFrame();
    }
    scalePuffs(0);
    if (group)
        group->alpha = 0;
    if (isDestroy)
        engine::Destroy(OwnerRef());
}

// The student's bubble.

void TalkStudentWindowController::Describe(Description<TalkStudentWindowController>& d)
{
    d.Inherit<TalkWindowController>();
    d.Field("emojiImage", &TalkStudentWindowController::emojiImage);
}

void TalkStudentWindowController::InitOther()
{
    // It has no words to take its size from: without its own size, the end of its appearing would shrink it to nothing.
    Resize("...");
}

void TalkStudentWindowController::ChangeText(const std::string& /*line*/)
{
    if (emojiImage)
        emojiImage->sprite = LoadBubblePicture("bubble_" + std::to_string(Random::Looks().Range(1, 5)));
}

void TalkStudentWindowController::Resize(const std::string& /*line*/)
{
    currentSize = Vec2(130, 95);
    if (rect)
        rect->SetSize(currentSize);
    ChangeText("...");
}

void TalkStudentWindowController::UpdateByObservable(int key, float /*deltaTime*/)
{
    if (key != framesToMoveBeforeUpdate)
        return;
    HideUnderWindows();
    if (!masterCharacter || masterCharacter->scriptPriority() != scriptPriorityMaster)
    {
        if (!isDisappearCoroutine)
            Destroy();
        if (!masterCharacter)
            return;
    }
    if (master && (KeepsClearOfOthers() || Vec3(ViewportOf(master->Position() + StudentHead()), 0) != masterViewportPosition))
        SetPosition();
}

void TalkStudentWindowController::SetPosition()
{
    PlacePicture(StudentHead());
    SetPointerPosition();
}

Vec3 TalkStudentWindowController::StudentHead() const
{
    // The picture's tail hangs below the bubble by about this much of the world.
    constexpr float tailHeight = 0.45f;
    if (!masterCharacter || masterCharacter->offsetVector.y <= 0.0f)
        return pictureHead;
    return {pictureHead.x, masterCharacter->offsetVector.y + tailHeight, 0.0f};
}

void TalkStudentWindowController::SetPointerPosition()
{
    if (!rectPointer)
        return;
    rectPointer->SetAnchors(Vec2(0.0f));
    rectPointer->SetAnchoredPosition(Vec2(26.2f, rectPointer->anchoredPosition().y));
    rectPointer->Owner().SetLocalEuler(Vec3(0.0f));
}

AssetRef<Sprite> TalkWindowController::LoadBubblePicture(const std::string& name)
{
    return LoadManager::instance()->LoadResource<Sprite>(ResourceFolders::GetPath(ResourceFolders::UI::Sprites::bubbles(), name));
}

}

template class engine::Registered<game::TalkWindowController>;
template class engine::Registered<game::TalkCloudWindowController>;
template class engine::Registered<game::TalkStudentWindowController>;
