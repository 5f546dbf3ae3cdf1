/*
 * Runs a task card from its first look to its stage's launch. SetParameters binds the mission and
 * chooses the look, and UpdateType then connects the tap to LaunchScript. An affordable tap starts
 * RunMission, which awaits the payment, tells the book's window and hands the mission to Lua. The
 * payment starts one RunCrystal per crystal without awaiting it, so flights overlap while the
 * balance goes down. Complete and AddProgress are separate animations that share Bounce. Objects
 * may vanish between frames, so the routines test their references again after waiting.
 */
#include "boot/loading/Controllers.h"
#include "core/tween/CommonOperations.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "maphud/book/MenuTasksController.h"
#include "maphud/cards/MissionController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/LuaController.h"
#include "story/missions/MissionNode.h"
#include "ui/system/WindowManager.h"
#include "ui/widgets/Scrolling.h"

#include <array>
#include <numbers>

namespace game
{
namespace
{
constexpr float pi = std::numbers::pi_v<float>;
/// Between the segments of the stage bar, and what the bar adds round them.
constexpr float segmentSpacing = 90.0f;
constexpr float barMargin = 100.0f;

// A quarter sine: fast at first, slow at the end. Halfway through the time it already gives
// sin(45°), about 0.71.
float EaseOut(float t, float duration)
{
    return std::clamp(std::sin(t / duration * pi / 2.0f), 0.0f, 1.0f);
}

/// Steps a scale through its five keys in four stretches of the given times, eased out; the first stretch also runs the
/// fade that `during` shows.
Routine Bounce(Ref<SceneObject> target, std::array<float, 5> keys, float time, std::function<void(float)> during)
{
    // The whole bounce lasts 2.25 times the given time: with 0.225 the stretches are 0.225,
    // 0.1125, 0.1125 and about 0.056, roughly 0.51 seconds in all.
    const std::array<float, 4> durations{time, time * 0.5f, time * 0.5f, time * 0.25f};
    for (int k = 0; k < 4; ++k)
    {
        for (float t = 0.0f; t < durations[k]; t += Time::Delta())
        {
            // The target can be destroyed between two frames, and the bounce then ends without a
            // last call to the fade.
            if (!target)
                co_return;
            const float scale = LerpUnclamped(keys[k], keys[k + 1], EaseOut(t, durations[k]));
            target->SetLocalScale(Vec3(scale, scale, target->LocalScale().z));
            if (k == 0 && during)
                during(t / durations[0]);
            co_await NextFrame();
        }
        // The loop stops before its share reaches 1, so the fade is finished here. Without this
        // call it would stay slightly short of full.
        if (k == 0 && during)
            during(1.0f);
    }
}

// A system that is absent counts as stopped, so a template without it does not hold up the wait at
// the end of RunCrystal.
bool HasStopped(const Ref<ParticleSystem>& system)
{
    return !system || !system->isPlaying();
}
}

void MissionController::SetParameters(MissionNodePtr mission, const Ref<LuaController>& runner,
                                      const Ref<MenuTasksController>& view, const Ref<LocationMapController>& map,
                                      const Ref<ScrollView>& scroll)
{
    missionNode = std::move(mission);
    lua = runner;
    locationMap = map;
    window = view;
    if (const auto& top = Controllers::topUiButtonsController)
        crystalTable = top->crystalTable;
    // Without a mission the card only keeps its references; its text, look and bar stay as they
    // were.
    if (!missionNode)
        return;
    if (description)
        description->text = missionNode->GetDescription();
    // Must follow the assignment of missionNode, whose price it writes, and precede the use of
    // button below, which it looks up.
    SetType(readyKind);
    if (iconImage && missionNode->icon)
        iconImage->sprite = missionNode->icon;
    if (button)
        button->SetScrollRect(scroll);
    const int stages = missionNode->count();
    const int stage = missionNode->currentStage();
    if (stages > 1 && iconImage)
        if (const auto iconRect = iconImage->GetComponent<RectTransform>())
            iconRect->SetAnchoredPosition(Vec2(0.0f));
    // The bar is for a mission of several stages that still has one to play. With 3 stages and 1
    // played the text reads "1/3"; at 3 of 3, or with a single stage, the bar is hidden.
    if (stages > 1 && stage < stages)
    {
        if (description)
            description->alignment = TextAnchor::MiddleCenter;
        if (progressBar)
            progressBar->SetActive(true);
        if (progerssText)
            progerssText->text = std::to_string(stage) + "/" + std::to_string(stages);
        SetCounterProgress(stages, stage);
    }
    else if (progressBar)
        progressBar->SetActive(false);
    LocaleController::instance().InitAllLabels(OwnerRef());
    if (mask && map && map->isTraining)
        mask->SetEnabled(false);
}

// Completed cards take child 1 and kind 5 takes child 2; any other kind, waiting included, falls
// to child 0, the price button. The result is null when the template has too few children.
Ref<SceneObject> MissionController::GetButtonGroup(int cardKind) const
{
    if (!right)
        return nullptr;
    const int child = cardKind == completedKind ? 1 : cardKind == thirdKind ? 2 : 0;
    return child < right->ChildCount() ? right->Child(child) : nullptr;
}

void MissionController::SetType(int cardKind)
{
    kind = cardKind;
    if (!right)
        return;
    // All looks are switched off first, so that a change of kind never leaves two of them showing.
    for (const auto& child : right->Children())
        child->SetActive(false);
    buttonsGroup = GetButtonGroup(cardKind);
    if (!buttonsGroup)
        return;
    buttonsGroup->SetActive(true);
    button = buttonsGroup->GetComponentInChildren<ButtonScroll>(true);
    if ((cardKind == readyKind || cardKind == priceKind) && button && button->Owner().ChildCount() > 0)
    {
        const auto face = button->Owner().Child(0);
        // Child 1 of the button's face is the crystal image, where the flying crystals land, and
        // child 2 the price text. More than two children are needed for both indices to exist.
        if (face->ChildCount() > 2)
        {
            imageCrystal = face->Child(1)->GetComponent<Image>();
            textValue = face->Child(2)->GetComponent<Text>();
        }
        if (textValue && missionNode)
            textValue->text = std::to_string(missionNode->currentValue());
    }
    // The completed look starts transparent, and Complete fades it in while it bounces.
    if (cardKind == completedKind)
        if (const auto group = buttonsGroup->GetComponent<CanvasGroup>())
            group->alpha = 0.0f;
}

// SetParameters gives the same look but binds no tap. The binding comes after SetType, because
// that is where the button is found.
void MissionController::UpdateType()
{
    SetType(readyKind);
    if (button)
        button->onClick.Add(this, [this] { LaunchScript(); });
}

void MissionController::LaunchScript()
{
    const auto block = LocationMapController::blockInterface;
    // A tap counts once per card, and only while the card is active, the window is loaded and
    // unblocked, and the map's interface is free or open to tasks alone. Otherwise it is dropped
    // without a sound.
    if (isClicked || !isActive || !window || window->isBlocked() || !window->IsLoad() ||
        (block != BlockInterface::Free && block != BlockInterface::OnlyTasks))
        return;
    SoundManager::instance()->PlayButtonClick();
    const int price = missionNode ? missionNode->currentValue() : 0;
    // A balance equal to the price is enough: 5 crystals for a price of 5 leave 0 and pass, while
    // 4 leave -1 and open the offer.
    if (GameState::GetVariable(TypesOfVariable::Crystal) - price < 0)
    {
        // The card stays as it was: the player may earn the crystals and tap again.
        WindowManager::instance()->LaunchNoCrystals();
        return;
    }
    // Set before the routine starts, so that a second tap during the payment stops at the check
    // above and cannot pay twice.
    isClicked = true;
    window->SetBlocked(true);
    StartCoroutine(RunMission(runTime, price));
}

float MissionController::GetWidth() const
{
    return rect ? rect->size().x : 0.0f;
}

float MissionController::GetHeight() const
{
    return rect ? rect->size().y : 0.0f;
}

// A test, not a getter: true when the card's mission has this id, and false for a card without a
// mission.
bool MissionController::GetId(int id) const
{
    return missionNode && missionNode->id == id;
}

// Hides the current look. A group without a CanvasGroup is left as it is.
void MissionController::DisableGroupMission()
{
    if (!buttonsGroup)
        return;
    if (const auto group = buttonsGroup->GetComponent<CanvasGroup>())
    {
        group->alpha = 0.0f;
        buttonsGroup->SetActive(false);
    }
}

// The sign comes from negating the value: 5 shows as "-5", and 0 as plain "0".
void MissionController::SetTextEffectAppear(int value)
{
    if (!effectAppear || effectAppear->ChildCount() == 0)
        return;
    if (const auto label = effectAppear->Child(0)->GetComponent<Text>())
        label->text = std::to_string(-value);
}

// With 3 stages and 2 played, empty segments stand at offsets 0, 90 and 180 and filled ones at 0
// and 90; the bar is 3 * 90 + 100 = 370 wide. The entry fill[2] stays null, which AddProgress and
// the loop below both check for.
void MissionController::SetCounterProgress(int stages, int currentCount)
{
    fill.assign(static_cast<std::size_t>(std::max(stages, 0)), nullptr);
    empty.assign(fill.size(), nullptr);
    if (stages <= 0 || !fillPref || !emptyPref || !progressBar)
        return;
    fill[0] = fillPref;
    empty[0] = emptyPref;
    // The first filled segment is the template's own object, so with no stage played it is hidden
    // instead of not being made. Copies are made only from a count of 2 up, when it is active.
    fillPref->Owner().SetActive(currentCount > 0);
    for (int i = 1; i < stages; ++i)
    {
        const Vec2 at{segmentSpacing * static_cast<float>(i), 0.0f};
        const auto emptyCopy = engine::Instantiate(emptyPref->OwnerRef(), progressBar);
        emptyCopy->GetComponent<RectTransform>()->SetAnchoredPosition(emptyPref->rectTransform().anchoredPosition() + at);
        empty[static_cast<std::size_t>(i)] = emptyCopy->GetComponent<Image>();
        // The filled ones lie over all the empty ones.
        if (i < currentCount)
        {
            const auto fillCopy = engine::Instantiate(fillPref->OwnerRef(), progressBar);
            fillCopy->GetComponent<RectTransform>()->SetAnchoredPosition(fillPref->rectTransform().anchoredPosition() + at);
            fill[static_cast<std::size_t>(i)] = fillCopy->GetComponent<Image>();
        }
    }
    // Empty and filled copies were created in turn, so their sibling order is mixed. Moving the
    // filled ones to the end draws them last.
    for (const auto& segment : fill)
        if (segment)
            segment->Owner().SetAsLastSibling();
    if (const auto barRect = progressBar->GetComponent<RectTransform>())
        barRect->SetSizeDelta({static_cast<float>(stages) * segmentSpacing + barMargin, barMargin});
}

Routine MissionController::RunMission(float time, int value)
{
    if (const auto& camera = Controllers::cameraController)
        camera->Block();
    SoundManager::instance()->PlayButtonClick();
    // LaunchScript accepts only Free and OnlyTasks, so this value makes every card refuse taps
    // until the interface is freed at the end of the run.
    LocationMapController::SetBlockInterface(BlockInterface::Block);
    // Only the two price kinds pay; a card of another kind goes straight to its script.
    if (kind == readyKind || kind == priceKind)
        co_await ActivationMissionCoroutine(time, value);
    if (window)
        window->OnLaunchScript();
    if (lua && missionNode)
        lua->LaunchScript(missionNode, true);
    // This is the crystal launched last, which may still be waiting for its particles. Its own
    // routine sees the reference go and ends.
    if (crystal)
        engine::Destroy(crystal);
    LocationMapController::SetBlockInterface(BlockInterface::Free);
}

Routine MissionController::ActivationMissionCoroutine(float time, int value)
{
    co_await RunCrystals(time, value);
    // Lets the last crystal land before the price label shows. With a time of 1.4, this 0.56
    // follows the 0.3 already waited after the launch, which makes 0.86 seconds against a flight
    // of 0.84.
    co_await Seconds(time * 0.4f);
    if (!effectAppear)
        co_return DisableGroupMission();
    effectAppear->SetActive(true);
    SetTextEffectAppear(value);
    const auto group = effectAppear->GetComponent<CanvasGroup>();
    const auto label = effectAppear->GetComponent<RectTransform>();
    if (group)
        co_await CommonOperations::ChangeAlpha(group, 0.0f, 1.0f, time * 0.05f);
    const Vec2 from = label ? label->anchoredPosition() : Vec2(0.0f);
    // The button goes once the label has fully faded in, so the label takes over from it without a
    // gap.
    DisableGroupMission();
    // The label fades out and rises by 80 at the same time. Both routines are started first and
    // then awaited together, so the step lasts 0.25 of the time, not twice that.
    std::vector<RoutineHandle> leaving;
    if (group)
        leaving.push_back(StartCoroutine(CommonOperations::ChangeAlpha(group, 1.0f, 0.0f, time * 0.25f)));
    if (label)
        leaving.push_back(StartCoroutine(CommonOperations::Moving(label, from, from + Vec2(0.0f, 80.0f), time * 0.25f)));
    co_await CommonOperations::WaitCoroutines(leaving);
}

Routine MissionController::RunCrystals(float time, int value)
{
    // Each crystal is taken from the balance as it leaves the counter, and counted as taken by this payment: whatever
    // saves in the air saves both, and a start after a quit gives back a payment that did not end.
    for (int i = 0; i < value; ++i)
    {
        // Not awaited: a flight of 0.84 seconds against a launch every 0.3 keeps up to three
        // crystals in the air. RunCrystals therefore ends before the last one lands.
        StartCoroutine(RunCrystal(time * 0.6f));
        GameState::PayCrystalOfStage();
        if (crystalTable)
            crystalTable->SetText(GameState::GetVariable(TypesOfVariable::Crystal));
        co_await Seconds(0.3f);
    }
    // The whole price is in: the stage is marked paid in the same save as the last crystal, so that a quit from here
    // on replays the stage without a second payment.
    if (missionNode)
    {
        // A price of 0 skips the loop but still comes here, so a free stage is marked paid and
        // saved too.
        GameState::SetPaidStage(missionNode->GetID(), missionNode->currentStage());
        GameState::SaveSync(true);
    }
}

Routine MissionController::RunCrystal(float time)
{
    // The flight is only for show. If it cannot be made, RunCrystals still takes the crystals and
    // marks the stage.
    if (!crystalPref || !crystalPref->root || !window || !window->Owner().Parent())
        co_return;
    Ref<SceneObject> flying = engine::Instantiate(crystalPref->root, window->Owner().Parent());
    flying->SetAsLastSibling();
    // Only the newest crystal is kept here; earlier ones are removed by their own routines.
    crystal = flying;
    const auto rectOf = flying->GetComponent<RectTransform>();
    const auto image = flying->GetComponent<Image>();
    const auto trail = flying->GetComponent<TrailRenderer>();
    const auto moveObject = flying->ChildCount() > 0 ? flying->Child(0) : nullptr;
    const auto particleMove = moveObject ? moveObject->GetComponent<ParticleSystem>() : nullptr;
    const auto part = [&](int index) {
        return moveObject && index < moveObject->ChildCount() ? moveObject->Child(index)->GetComponent<ParticleSystem>()
                                                              : nullptr;
    };
    const auto particleSphere = part(0);
    const auto particleBurst = part(1);
    const auto particleDust = part(2);
    const auto particleSparkles = part(3);
    if (trail)
    {
        trail->sortingLayer = SortingLayer("Dialogs");
        trail->sortingOrder = 2;
    }

    const Vec3 start = flying->Position();
    // The counter lies on the map's canvas, the crystal on the book's: each point goes through the screen into the
    // crystal's canvas.
    const auto ownCanvas = flying->GetComponentInParent<Canvas>();
    const Ref<Camera> camera = ownCanvas && ownCanvas->camera() ? ownCanvas->camera() : Controllers::mainCamera;
    const auto screenPoint = [&](Vec2 screen) {
        const Vec3 world = camera ? camera->ScreenToWorldPoint(Vec3(screen, 0.0f)) : Vec3(screen, 0.0f);
        return Vec3(world.x, world.y, start.z);
    };
    // Uses the camera of the object's own canvas to reach the screen, and the crystal's camera to
    // come back. With no camera at all, the object's x and y are used as they are, at the
    // crystal's depth.
    const auto seen = [&](const SceneObject& object) {
        const auto canvas = object.GetComponentInParent<Canvas>();
        const Ref<Camera> its = canvas && canvas->camera() ? canvas->camera() : camera;
        return its ? screenPoint(Vec2(its->WorldToScreenPoint(object.Position()))) : Vec3(Vec2(object.Position()), start.z);
    };
    const float H = static_cast<float>(Screen::height());
    // The path runs from the counter through two screen points to the card's crystal image. On a
    // 1920 by 1080 screen the middle points are (640, 972) and (240, 594). A missing counter or
    // image is replaced by the place where the crystal was created.
    const std::array<Vec3, 4> points{
        crystalTable && crystalTable->Owner().ChildCount() > 0 ? seen(*crystalTable->Owner().Child(0)) : start,
        screenPoint({static_cast<float>(Screen::width() / 3), H - 0.1f * H}),
        screenPoint({static_cast<float>(Screen::width() / 8), H - 0.45f * H}),
        imageCrystal ? seen(imageCrystal->Owner()) : start};
    const std::array<Vec2, 4> sizes{Vec2(125.0f, 168.0f), Vec2(125.0f, 168.0f), Vec2(100.0f, 133.5f), Vec2(75.0f, 100.8f)};
    struct Segment
    {
        float duration;
        Vec2 centre;
        float fromAngle;
        float toAngle;
        float fromTurn;
        float toTurn;
    };
    // Each segment is a quarter of an ellipse, and the three durations add up to the whole time.
    // In the first, the centre is (x0, y1): at pi/2 the cosine is 0 and the sine 1, which gives
    // (x0, y0), and at pi they are -1 and 0, which gives (x1, y1). The last runs from 2 pi down to
    // 1.5 pi round (x3, y2), from point 2 to point 3. A changed centre or angle must keep these
    // ends, or the crystal jumps between segments.
    const std::array<Segment, 3> segments{Segment{time * 0.25f, {points[0].x, points[1].y}, pi / 2.0f, pi, 0.0f, 120.0f},
                                          Segment{time * 0.35f, {points[1].x, points[2].y}, pi / 2.0f, pi, 120.0f, 360.0f},
                                          Segment{time * 0.4f, {points[3].x, points[2].y}, 2.0f * pi, 1.5f * pi, 0.0f, 360.0f}};

    flying->SetPosition(points[0]);
    if (particleBurst)
        particleBurst->Emit(7);
    SoundManager::instance()->PlayCrystalLaunch();
    for (std::size_t k = 0; k < segments.size(); ++k)
    {
        const Segment& segment = segments[k];
        // The half-axes keep their signs, so the same angles work whichever way the next point
        // lies.
        const float A = points[k].x - points[k + 1].x;
        const float B = points[k].y - points[k + 1].y;
        bool stoppedTrail = false;
        for (float t = 0.0f; t < segment.duration; t += Time::Delta())
        {
            // RunMission may destroy the crystal in flight, so the reference is tested before each
            // frame's move.
            if (!flying)
                co_return;
            const float u = t / segment.duration;
            const float angle = LerpUnclamped(segment.fromAngle, segment.toAngle, u);
            flying->SetPosition(
                {segment.centre.x + std::cos(angle) * A, segment.centre.y + std::sin(angle) * B, flying->Position().z});
            if (rectOf)
                rectOf->SetSizeDelta(Lerp(sizes[k], sizes[k + 1], u));
            flying->SetLocalEuler({0.0f, 0.0f, LerpUnclamped(segment.fromTurn, segment.toTurn, u)});
            // Emission ends at 85 percent of the last segment, so that the particles can thin out
            // by landing. The flag makes this happen once.
            if (k == 2 && !stoppedTrail && t > 0.85f * segment.duration)
            {
                stoppedTrail = true;
                for (const auto& system : {particleDust, particleSparkles, particleMove})
                    if (system)
                        system->emission = false;
            }
            co_await NextFrame();
        }
    }
    if (!flying)
        co_return;
    if (particleSphere)
        particleSphere->Emit(1);
    if (particleBurst)
        particleBurst->Emit(4);
    if (trail)
        trail->emitting = false;
    // Only the picture is hidden; the object must live on until the particles it carries have
    // played out.
    if (image)
        image->SetEnabled(false);
    SoundManager::instance()->PlayCrystalCollect();
    co_await Until(
        [=] { return !flying || (HasStopped(particleMove) && HasStopped(particleSphere) && HasStopped(particleBurst)); });
    engine::Destroy(flying);
}

Routine MissionController::Complete(float time)
{
    // Holds the sound and bounce back until the window has loaded; a window that is gone does not
    // block the routine.
    co_await Until([this] { return !window || window->IsLoad(); });
    if (!buttonsGroup)
        co_return;
    const auto group = buttonsGroup->GetComponent<CanvasGroup>();
    if (group)
        group->alpha = 0.0f;
    SoundManager::instance()->PlayUiTaskComplete();
    co_await Bounce(buttonsGroup, {0.5f, 1.0f, 1.05f, 0.95f, 1.0f}, time, [group](float share) {
        if (group)
            group->alpha = share;
    });
}

Routine MissionController::AddProgress(float time)
{
    if (!missionNode || missionNode->currentStage() >= missionNode->count())
        co_return;
    // The segment to show is that of the stage just played: at stage 2 of 3 it is fill[1]. At
    // stage 0 the index is -1 and nothing plays.
    const int index = missionNode->currentStage() - 1;
    if (index < 0 || index >= static_cast<int>(fill.size()) || !fill[static_cast<std::size_t>(index)])
        co_return;
    const Ref<Image> segment = fill[static_cast<std::size_t>(index)];
    const Color clear(1.0f, 1.0f, 1.0f, 0.0f);
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    // Made clear before the waits, or the new segment would be seen filled ahead of its own
    // bounce.
    segment->color = clear;
    co_await Until([this] { return !window || window->IsLoad(); });
    // Waits until the card has grown past 85 percent of full size: a uniform scale of 0.85 has
    // length 1.47 against 1.73 for full scale.
    co_await Until([this] { return !rect || glm::length(rect->Owner().LocalScale()) > 0.85f * glm::length(Vec3(1.0f)); });
    SoundManager::instance()->PlayUiTaskComplete();
    // Ends on exact white, not on an interpolated value near it.
    co_await Bounce(segment->OwnerRef(), {0.0f, 1.0f, 1.05f, 0.95f, 1.0f}, time, [segment, clear, white](float share) {
        if (segment)
            segment->color = share >= 1.0f ? white : Lerp(clear, white, share);
    });
}

}
