/*
 * Takes a gem through its life: waking, set-up, periodic updates, return to a neutral state, and
 * destruction. Init finds the components, resets the fields and starts the opening actions, while
 * SetInitialState undoes what play has changed. UpdateManager calls back with the interval as a
 * key, and UpdateByObservable uses that key to tell which work is due.
 */
#include "board/gems/GemController.h"

#include "board/field/BoardController.h"
#include "board/generation/GenerationController.h"
#include "core/frame/UpdateManager.h"
#include "core/geometry/Functions.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "effects/pooled/WindController.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"

namespace game
{
namespace
{
/// What is made this soon after the scene has loaded belongs to the opening board, and is simply there.
constexpr float secondsOfLevelSetUp = 1.0f;

int FlagsInterval()
{
    return GemController::framesBeforeFlagsUpdate.value_or(30);
}
}

void GemController::OnWake()
{
    // Shared by all gems: once it holds a value, later gems do not read the setting again.
    if (!framesBeforeFlagsUpdate)
        framesBeforeFlagsUpdate = ExternalSettingsDefinition::instance()->framesBeforeFlagsUpdate;
    column = row = -1;
}

// Two subscriptions, one for the board work and one for the flags. OnDisable has to name the same
// two intervals to end them.
void GemController::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, framesBeforeUpdate);
    UpdateManager::instance()->AddObserver(this, FlagsInterval());
}

void GemController::OnStart()
{
    InitComponents();
}

void GemController::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, FlagsInterval());
    UpdateManager::instance()->RemoveObserver(this, framesBeforeUpdate);
    // The routine that would lift the lock ends with the object's activity.
    UnsetBlockDamage();
}

void GemController::OnDestroy()
{
    // One taken off the board directly, as a booster does with the gem it replaces, gives its cell back as it goes,
    // unless a successor holds it by then.
    if (const auto cell = board ? myCell() : nullptr; cell && cell->GetHost() == this)
        cell->SetBusy(false, this);
    // An object that was never set up, such as the picture in a portal, is no news to the level.
    if (flagsInitialized && SceneController::IsReady())
        OnDestroyActions();
    CustomSceneBehaviour::OnDestroy();
}

void GemController::UpdateByObservable(int key, float deltaTime)
{
    // Comes before the early returns, so the flags keep running while the gem is absorbed, blocked
    // or frozen, or the level is paused. Otherwise a timeout could not end such a state.
    if (key == framesBeforeFlagsUpdate)
        UpdateFlags(deltaTime);
    if (key != framesBeforeUpdate || isAbsorbed || blockedFrozen() || !board || !board->ready)
        return;
    if (!SceneController::IsReady() || SceneController::Status()->isPause())
        return;

    // A resting gem whose place on the board is empty enters itself there again. A place held by
    // another gem is left alone.
    if (!isMove && !change() && !destroyed() && !board->GetGem(column, row))
        board->SetGem(column, row, this);
    if (wind)
        wind->active = (change() || isMovingToEpicentr) && !destroyed();
}

void GemController::InitComponents()
{
    myTransform = mySceneObject = OwnerRef();
    if (!spriteTransform)
        spriteTransform = Owner().Find("Sprite");
    // The renderer is looked up before spriteTransform falls back to the root. The comparison with
    // myTransform matters on a second run, when that fallback is already in place: without it the
    // root's renderer would be taken for the sprite's.
    if (!mySpriteRenderer && spriteTransform && spriteTransform != myTransform)
        mySpriteRenderer = spriteTransform->GetComponent<SpriteRenderer>();
    if (!spriteTransform)
        spriteTransform = myTransform;
    InitFlags();
}

// Without anyway, a gem that is already set up is left as it is and false is returned.
bool GemController::Init(bool anyway, bool useLaunchAnimation)
{
    if (isInitialize && !anyway)
        return false;
    InitComponents();
    ResetFields();
    // Has to follow ResetFields, which clears both this and startAnimationOff.
    isInitialize = true;
    startAnimationOff = !useLaunchAnimation;
    SetMask();
    SetWind();
    if (const auto generation = SceneController::Generation())
        generation->AddGemCount(namebaseName());
    if (!destroyed())
        StartCoroutine(StartActions());
    return true;
}

// Plays the appearance only in a running level: a gem set up 0.4 seconds after loading is simply
// there, one set up after 5 seconds appears, provided the scene and board are ready.
Routine GemController::StartActions()
{
    const bool isInPlay = Time::SinceSceneLoad() > secondsOfLevelSetUp && SceneController::IsReady() && board && board->ready;
    if (isInPlay && !isAbsorbed && !startAnimationOff)
        StartCoroutine(Appearance());
    co_return;
}

Routine GemController::Appearance()
{
    return Routine::Done();
}

void GemController::ResetFields()
{
    isUnderWave = isUnderLongWave = startAnimationOff = isMove = isInitialize = isStopping = isMovingToEpicentr = false;
    ResetFlags();
    UnsetBlockDamage();
    canBeAnimated = true;
    isAbsorbed = false;
    isSetCrushCounter = false;
    SetContraction(true);
    SetDropDirection(Direction::None);
    waves = 0;
    speedOfDrop = lastSpeed = minSpeedOfDrop;
}

// Leaves isInitialize false through ResetFields, so the next Init runs in full even without
// anyway.
void GemController::SetInitialState()
{
    ++timesRemoved;
    SetAnimationEnable(false);
    // Goes before ResetFields, whose SetDropDirection works out the direction from the cell at
    // these coordinates. The old cell would otherwise still be consulted.
    SetCoordinates(-1, -1);
    ResetFields();
    if (spriteTransform)
    {
        spriteTransform->SetActive(true);
        spriteTransform->SetLocalPosition(Vec3(0.0f));
    }
    if (mySpriteRenderer)
        mySpriteRenderer->SetEnabled(true);
    if (wind)
        wind->active = false;
    UpdateSize();
    UpdateRotation();
    SetColor(Functions::normalColor, false);
}

void GemController::UpdateSize()
{
    Owner().SetLocalScale(Vec3(1.0f));
    if (spriteTransform)
        spriteTransform->SetLocalScale(Vec3(1.0f));
}

void GemController::UpdateRotation()
{
    Owner().SetLocalEuler(Vec3(0.0f));
    // Set after the owner's rotation on purpose of order: where the sprite is the root itself,
    // this value is the one that stays.
    if (spriteTransform)
        spriteTransform->SetLocalRotation(GetNormalRotation());
}

void GemController::UpdateStatus()
{
    Owner().SetLocalScale(Vec3(1.0f));
    StopAnimation();
}

// The trail is made once and kept through later set-ups. Without a generation controller nothing
// is made, and the next Init tries again.
void GemController::SetWind()
{
    const auto generation = SceneController::Generation();
    if (wind || !generation)
        return;
    if (const auto trail = generation->GetSceneObjectWithInstantiate("Effects", "Wind", OwnerRef(), true))
        wind = trail->GetComponent<WindController>();
}

// Returns false, with the crush counter and add-ons untouched, when the scene or its interface is
// not there.
bool GemController::OnDestroyActions()
{
    if (!SceneController::IsReady() || !SceneController::instance()->UIface)
        return false;
    DicreaseCrushCounter();
    if (const auto addOns = SceneController::AddOns())
        addOns->OnGemDestroy(this);
    return true;
}

void GemController::AddToPool()
{
    if (const auto generation = SceneController::Generation())
        generation->AddToPool(kind(), namebaseName(), OwnerRef());
}
}
