/*
 * Sends a dragonfly straight to a given cell once the level is won. StartLevelEnd sets it up, may
 * load it with a hidden special and starts CrushOnLevelEnd, which runs the flight with its strike
 * beside it and waits on the same flags as a normal crush. There is no cross, and at the end the
 * objects are destroyed outright.
 */
#include "specials/dragonfly/DragonflyController.h"

#include "board/gems/NameBase.h"
#include "board/generation/GenerationController.h"
#include "board/turn/CurrentLevel.h"
#include "core/geometry/Functions.h"
#include "covers/jelly/JellyDestroyer.h"
#include "engine/math/Random.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{
constexpr int percentUnladen = 61;
/// Of those that carry something.
constexpr int percentWithLine = 51;

constexpr float glideAcceleration = 0.1f;
constexpr float glideShrinkLength = 0.5f;
constexpr float glideEndScale = 0.9f;
}

void DragonflyController::StartLevelEnd(const Cell& target)
{
    Init(true, false);
    DisableAnimator();
    SetBoard(turn::Level().currentBoard());
    // The target is handed in here, so InitializeDestroying isn't used.
    targetFinder().SetTarget(target);
    LogMissingTarget();
    if (!destroyed())
        StartCoroutine(CrushOnLevelEnd(AttachBomb()));
}

KindBomb DragonflyController::GenerateKindOfBomb()
{
    if (Random::Play().Range(0, 100) < percentUnladen)
        return kindOfPairBomb = KindBomb::None;
    // Of a hundred about 61 carry nothing, and the other 39 split into some 20 lines and 19
    // wrapped bombs. Vertical stands for a line of either direction, which AttachBomb draws.
    return kindOfPairBomb = Random::Play().Range(0, 100) < percentWithLine ? KindBomb::Vertical : KindBomb::Wrapped;
}

BombCrushController::Bomb DragonflyController::AttachBomb()
{
    if (GenerateKindOfBomb() == KindBomb::None)
        return nullptr;
    std::string name = NameBase::WrappedBomb;
    if (kindOfPairBomb != KindBomb::Wrapped)
        name = Random::Play().Range(-1, 2) > 0 ? "HorizontalBomb" : "VerticalBomb";

    const auto object = SceneController::Generation()->GetSceneObjectWithInstantiate(kind(), name, Owner().Position(),
                                                                                     FromEuler(Vec3(0.0f)), true);
    // With no object to carry, it flies unladen.
    if (!object)
        return nullptr;
    const Bomb bomb = object->GetComponent<BombCrushController>();
    bomb->InitComponents();
    bomb->startAnimationOff = true;
    bomb->SetFrozen(true, this);
    // Hidden and inactive during the flight; BlastPair wakes it at the target.
    bomb->SetSpriteDisplay(false);
    bomb->SetBoard(board);
    object->SetActive(false);
    return bomb;
}

Routine DragonflyController::CrushOnLevelEnd(Bomb pair)
{
    BeginWork();
    // No cross is hit here, so it is reported as done from the start.
    isCrossedDestroyComplete = true;
    StartCoroutine(DestroyTargetGemOnLevelEnd());
    co_await Until([this] { return isCompleteFly; });
    if (pair)
        co_await BlastPair(pair);
    co_await Until([this] { return isDestroyTargetGem; });
    co_await EndInCrush(pair, true);
}

Routine DragonflyController::DestroyTargetGemOnLevelEnd()
{
    co_await FlyToTargetOnLevelEnd();
    StartCoroutine(Dissapear());
    CreateCoin();
    // Lets CrushOnLevelEnd set off the carried special. The strike below goes on beside it,
    // whereas in a normal crush the special replaces it.
    isCompleteFly = true;

    DragonflyFindTarget& finder = targetFinder();
    // The object may have slid into the cell below during the flight.
    if (finder.targetCell() && !finder.targetGem())
        finder.ChangeTargetGem(GetGemDownForDestroy(finder.targetCell()));

    if (const Gem gem = finder.targetGem(); gem && gem->contraction)
    {
        // Asked before the crush, after which the gem may no longer exist.
        const bool isPlain = gem->kind() == Kinds::Gems;
        SetBlockOnTargetCell(true);
        gem->Crush(DestroyType::Bomb, bombType);
        if (isPlain && (!gem || gem->destroyed()) && JellyDestroyer::enabled())
            JellyDestroyer::DestroyJellyByDragonflyBombTarget(finder.targetCell());
        co_await ShakeAround(finder.targetCell());
    }
    else
        DamageTargetCell();
    isDestroyTargetGem = true;
}

Routine DragonflyController::FlyToTargetOnLevelEnd()
{
    // The flag is read and set in one step, so only the first call flies.
    if (std::exchange(isFly, true))
        co_return;
    const Vec3 aim = AimAt(targetFinder().GetTargetPosition(Owner().Position()));
    ActivateOptionsForMoving(true);
    const Vec3 end = EndOfLeg(aim);
    co_await Rotate(Owner().Position(), end);

    // It speeds up to the middle, drops to half that speed at once, and glides in.
    const auto pace = [midSpeed = 0.0f](float speed, float ratio) mutable {
        // At ratio 0.75 the speed is a quarter of midSpeed plus three quarters of lowestSpeed.
        if (ratio >= 0.5f)
            return Lerp(midSpeed, lowestSpeed, ratio);
        // The last value from the first half stays in midSpeed and feeds the glide, so the lambda
        // holds state for one flight.
        return midSpeed = std::min(speed + Functions::GetTune() * glideAcceleration, topSpeed);
    };
    co_await Travel(end, 0.0f, pace, glideEndScale, glideShrinkLength);
}
}
