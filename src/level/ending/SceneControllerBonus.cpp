/*
 * Turns the units left on the level's limit into a bonus. SpendRemains runs rounds until the limit
 * is empty, and each round sends out either dragonflies or bombs. Both go through CastAtTargets,
 * which takes one unit off the limit for each cast, so the limit itself counts the rounds down.
 * Where casting is impossible, PayAndSpendRemains pays coins and empties the limit instead.
 * IsInterrupted breaks the loops off, and CoinAdditionDueTheInterrupt reckons the coins for what
 * was not played.
 */
#include "level/scene/SceneController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "boot/loading/Controllers.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "effects/pooled/flights/LightBallController.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "level/ending/HeroLevelEndController.h"
#include "level/hud/CoinBarController.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/status/SceneStatusController.h"
#include "sound/SoundManager.h"
#include "specials/dragonfly/DragonflyController.h"

namespace game
{
namespace
{

constexpr float shortestCastPause = 0.1f;
constexpr float longestLightBallPause = 0.2f;
constexpr float longestDragonflyPause = 0.3f;
/// Several seconds of looking: longer than any blast keeps all the gems busy.
constexpr int mostMissesInARow = 30;
constexpr int picksForATarget = 10;
constexpr float secondsBetweenBlasts = 0.2f;
constexpr int lineBombPercent = 70;
constexpr float requiredPartOfBoard = 2.0f / 3.0f;

int UnitsLeft(const SceneController& level)
{
    return level.UIface->bar()->limit()->GetRest();
}

// A bomb is worth as many coins as there are entries in the list for its kind, so units can be
// paid out without a blast.
int CoinsFor(KindBomb kind)
{
    return static_cast<int>(BombCrushController::GetCoinTypesToGenerate(kind).size());
}

}

Routine SceneController::SpendRemains()
{
    // Emptying the limit also keeps the loop below from running, which would need the hero.
    if (!heroLevelEnd)
        PayAndSpendRemains();
    while (!IsInterrupted() && UnitsLeft(*this) > 0)
        co_await PlaceBombAndLaunchOnIteration();
    status->SetStaticArea(false);
}

Routine SceneController::PlaceBombAndLaunchOnIteration()
{
    constexpr float secondsBeforeGesture = 0.2f;
    constexpr float secondsBeforeBlasts = 0.1f;
    constexpr float secondsOfBlasts = 2.0f;

    // Dragonflies come only to a board without bombs and with more than maxUsualBombs units left.
    // With exactly that many left, or with one bomb on the board, the round places bombs.
    if (GetGemsWithTag("Bomb").empty() && UnitsLeft(*this) > maxUsualBombs)
    {
        co_await LaunchDragonflies();
        co_return;
    }
    co_await PlaceBomb(std::min(UnitsLeft(*this), maxUsualBombs));
    co_await PauseUnlessSkipped(secondsBeforeGesture);
    // Has to follow PlaceBomb, because it reads what the casting has left. Only when no unit
    // remains does it return an applause to wait for.
    const TrackedCoroutine applause = HeroExplodeBombs();
    co_await PauseUnlessSkipped(secondsBeforeBlasts);
    // Started but not awaited: the blasts run alongside her gesture, and the pauses here set the
    // pace of the round.
    StartCoroutine(DestroyBombsOnBoardOnce());
    co_await PauseUnlessSkipped(secondsOfBlasts);
    co_await While([&] { return applause.keepWaiting() && !IsInterrupted(); });
}

// The callback is taken by value, so it lives in this coroutine's frame for as long as casting
// goes on. What it captures by reference has to be kept alive by the caller.
Routine SceneController::CastAtTargets(int count, bool onlyFreeGems, float longestPause,
                                       std::function<Routine(Ref<GemController>)> cast)
{
    std::vector<TrackedCoroutine> flights;
    // Only misses in a row count, as a hit sets them back to 0. Unless skipped, thirty pauses of
    // 0.1 to 0.2 seconds make about 4.5 seconds of looking, and with pauses of up to 0.3 about 6.
    for (int misses = 0; count > 0 && !IsInterrupted();)
    {
        if (const auto target = GetGemForBomb({}, onlyFreeGems, onlyFreeGems))
        {
            misses = 0;
            --count;
            // The unit is spent when the ball leaves, not when it lands, so UnitsLeft is already
            // right for the next decision while balls are in the air.
            UIface->bar()->limit()->DicreaseOnEnd();
            flights.push_back(StartCoroutine(cast(target)));
        }
        else if (++misses == mostMissesInARow)
        {
            // Pays for the whole limit, including units beyond this call's count, so SpendRemains
            // finds nothing left and ends too.
            PayAndSpendRemains();
            break;
        }
        co_await PauseUnlessSkipped(Random::Play().Range(shortestCastPause, longestPause));
    }
    if (!IsInterrupted())
        co_await CommonOperations::WaitCoroutines(std::move(flights));
}

void SceneController::PayAndSpendRemains()
{
    const auto panel = UIface->bar();
    // The coins are reckoned from the units still on the limit, so this must come before the loop
    // that uses them up.
    panel->score()->coin->AddCoin(GetAdditionCoinsForMoves());
    for (int units = UnitsLeft(*this); units > 0; --units)
        panel->limit()->DicreaseOnEnd();
}

Ref<GemController> SceneController::GetGemForBomb(const Gems& exceptions, bool onlyGems, bool notGripped)
{
    Gems candidates =
        RemoveExceptionsFromList(onlyGems ? GetListAvailableGemsWithTag("Gem") : GetListAvailableGems(), exceptions);
    // Draws without putting back, so no gem is tried twice. The tenth pick is returned even if it
    // does not suit: with twelve unsuitable candidates the tenth comes back, with four the list
    // runs out and the result is null.
    for (int pick = 1; !candidates.empty(); ++pick)
    {
        const auto gem = candidates[Random::Play().Index(candidates.size())];
        const auto cell = CellAt(gem->coordinates());
        const bool suits = cell && cell->gemmed() && !cell->blocked() && !(notGripped && gem->gripped());
        if (suits || pick == picksForATarget)
            return gem;
        std::erase(candidates, gem);
    }
    return nullptr;
}

SceneController::Gems SceneController::RemoveExceptionsFromList(Gems list, const Gems& exceptions)
{
    for (const auto& exception : exceptions)
        std::erase(list, exception);
    return list;
}

bool SceneController::IsFilledPartLessRequiredOnBoard() const
{
    return CalculateFilledPartOfBoard() < requiredPartOfBoard;
}

float SceneController::CalculateFilledPartOfBoard() const
{
    // Without an earlier count there is nothing to divide by, and the board passes for empty. With
    // 81 gems counted before, 50 now give 0.62, which is below the required two thirds, while 60
    // give 0.74.
    return lastCountOfGemsInStatic < 1 ? 0.0f
                                       : static_cast<float>(CountGemsOnBoard()) / static_cast<float>(lastCountOfGemsInStatic);
}

Routine SceneController::PlaceBomb(int count)
{
    constexpr float windUpSeconds = 0.2f;
    // With nothing to cast she must not appear at all.
    if (count < 1)
        co_return;
    co_await heroLevelEnd->PlayAppear();
    heroLevelEnd->PlayShine();
    heroLevelEnd->PlayLaunchBombsMarionetteAnimation();
    co_await PauseUnlessSkipped(windUpSeconds);
    co_await WaitUntilRequiredPartOfBoard();
    co_await LaunchLightBallsFromHero(heroLevelEnd, count);
    heroLevelEnd->PlayIdleMarionetteAnimation(false);
    heroLevelEnd->StopShine();
}

Routine SceneController::LaunchLightBallsFromHero(const Ref<HeroLevelEndController>& hero, int count)
{
    // The hero is captured by value, because this function has returned long before the callback
    // is used. Both flags of the target search are on: only gems tagged "Gem" that are not
    // gripped.
    return CastAtTargets(count, true, longestLightBallPause,
                         [hero](const Ref<GemController>& target) { return hero->LaunchLightball(target->column, target->row); });
}

Routine SceneController::CreateBombAtLevelEnd(int column, int row)
{
    const auto board = currentBoard();
    const auto cell = board->GetCell(column, row);
    if (const auto gem = board->GetGem(column, row))
    {
        gem->SetDestroyed(false);
        gem->SetFrozen(true);
        // A silent presentation leaves out the shrinking together with its wait.
        if (!Presentation::silent())
        {
            constexpr float shrinkSeconds = 0.5f * GemController::crushTime;
            gem->StartScalingDown(shrinkSeconds);
            co_await Seconds(shrinkSeconds);
        }
        // Another ball aimed at this cell may have left its special here meanwhile.
        for (const auto& replaced : {gem, board->GetGem(column, row)})
            if (replaced)
                Destroy(replaced->OwnerRef());
    }
    // Checked after the wait, since the board may have begun to fade during it. The old gem is
    // gone by then, and no bomb takes its place.
    if (board->visibilityState == BoardVisibilityState::FadingOut || board->visibilityState == BoardVisibilityState::Invisible)
        co_return;

    const auto bomb = generationController->GenerateBomb(column, row, GenerateType(), board, true);
    if (!bomb)
        co_return;
    board->SetGem(column, row, bomb, true, true);
    SoundManager::instance()->PlayBombSpend();
    if (cell)
        cell->SetBusy(true, bomb);
    bomb->SetFrozen(true);
}

// The upper bound of Range is not drawn, so 0 to 69 give a line bomb and 70 to 99 a wrapped one.
// Each direction of line thus has 35 chances in 100 and the wrapped bomb 30.
KindBomb SceneController::GenerateType()
{
    if (Random::Play().Range(0, 100) >= lineBombPercent)
        return KindBomb::Wrapped;
    return Random::Play().Range(0, 2) == 0 ? KindBomb::Horizontal : KindBomb::Vertical;
}

TrackedCoroutine SceneController::HeroExplodeBombs()
{
    if (IsInterrupted())
        return nullptr;
    // With the limit empty this is the last round, so she may go on to the applause that locks her
    // gestures. Before that she has to return to idle, ready for the next cast.
    if (UnitsLeft(*this) < 1)
        return heroLevelEnd->PlayExplodeMarionetteAnimationAndApplause();
    heroLevelEnd->PlayExplodeMarionetteAnimation();
    heroLevelEnd->PlayIdleMarionetteAnimation(true);
    return nullptr;
}

Routine SceneController::DestroyBombsOnBoardOnce()
{
    co_await DestroyBombs(GetGemsWithTag("Bomb"));
    status->SetStaticArea(false);
}

Routine SceneController::DestroyBombsOnBoardWhileExist()
{
    // A pass that changes nothing has met only specials that refuse to go off, and so would the next.
    for (Gems before; !IsInterrupted();)
    {
        // The list is read anew in each pass, so specials that the last blasts brought about get
        // their turn.
        const Gems bombs = GetGemsWithTag("Bomb");
        if (bombs.empty() || bombs == before)
            break;
        before = bombs;
        co_await StartCoroutine(DestroyBombs(bombs), "DestroyBombs");
        co_await WaitStaticArea();
    }
    status->SetStaticArea(false);
}

Routine SceneController::DestroyBombs(std::vector<Ref<GemController>> list)
{
    // Higher row numbers go first, and bombs of one row keep their order. An empty entry sorts as
    // row 0 and is skipped below.
    std::ranges::stable_sort(list, std::greater(), [](const Ref<GemController>& bomb) { return bomb ? bomb->row : 0; });
    std::vector<TrackedCoroutine> blasts;
    for (const auto& bomb : list)
    {
        // Tested again for each bomb, because an earlier blast may have taken this one during the
        // pauses.
        if (IsInterrupted() || !bomb)
            continue;
        // A bomb that gives no blast costs no pause. Five that go off are started over one second.
        if (const TrackedCoroutine blast = bomb->Crush(DestroyType::None))
        {
            blasts.push_back(blast);
            co_await Seconds(secondsBetweenBlasts);
        }
    }
    // Waits for all blasts together, since they overlap. With no blast at all the condition holds
    // at once.
    co_await Until([&] { return IsInterrupted() || std::ranges::all_of(blasts, &TrackedCoroutine::terminated); });
}

Routine SceneController::LaunchDragonflies()
{
    co_await heroLevelEnd->PlayAppear();
    heroLevelEnd->PlayShine();
    co_await WaitUntilRequiredPartOfBoard();
    co_await CreateDragonflies();
    heroLevelEnd->StopShine();
    // Checked after the casting, which lowers the limit. If units remain she stays free for
    // another round, as applause would lock her gestures.
    if (UnitsLeft(*this) < 1)
        heroLevelEnd->StartApplauseNow();
    co_await WaitBombEndActivity();
}

Routine SceneController::CreateDragonflies()
{
    constexpr float callingSeconds = 0.5f;
    // Caps one swarm; what is left over waits for the next round of SpendRemains.
    const int count = std::min(UnitsLeft(*this), maxBombsOnIteration);
    heroLevelEnd->PlayLaunchDragonfliesMarionetteAnimation();
    co_await PauseUnlessSkipped(callingSeconds);

    std::vector<Ref<DragonflyController>> dragonflies;
    // The references stay valid because this routine waits here until the casting is over. Unlike
    // bombs, dragonflies may take any available gem, gripped or not, and the ball sent with each
    // is a blank.
    co_await CastAtTargets(count, false, longestDragonflyPause, [&](const Ref<GemController>& target) {
        dragonflies.push_back(CreateAndLaunchDragonfly(target));
        return heroLevelEnd->LaunchBlankLightball(target->column, target->row);
    });
    heroLevelEnd->PlayIdleMarionetteAnimation(false);
    co_await WaitDragonfliesDestroyTargets(std::move(dragonflies));
}

Ref<DragonflyController> SceneController::CreateAndLaunchDragonfly(const Ref<GemController>& target)
{
    const auto dragonfly = CreateDragonflyOutOfScreen();
    // Without a dragonfly the result is null, yet the unit has been spent and the blank ball still
    // flies.
    if (dragonfly)
        dragonfly->StartLevelEnd(CellAt(target->coordinates()));
    return dragonfly;
}

Ref<DragonflyController> SceneController::CreateDragonflyOutOfScreen()
{
    const auto object =
        generationController->GetSceneObjectWithInstantiate("Bombs", "DragonflyBomb", GeneratePointToBornDragonfly(),
                                                            FromEuler(Vec3(0.0f)), currentBoard()->gemsContainer(), false, false);
    return object ? object->GetComponent<DragonflyController>() : nullptr;
}

Vec3 SceneController::GeneratePointToBornDragonfly() const
{
    constexpr float margin = 2.0f;
    constexpr float depth = 12.0f;
    const Vec3 least = Controllers::mainCamera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vec3 most = Controllers::mainCamera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});

    // From the right, the top or the bottom; on the left stands the panel.
    Random& random = Random::Play();
    // The draw runs from 0 to 89: 0 to 30 is the right edge with 31 chances, 31 to 60 the top with
    // 30, and 61 to 89 the bottom with 29.
    const int draw = random.Range(0, 90);
    if (draw <= 30)
        return {most.x + margin, random.Range(least.y, most.y), depth};
    return {random.Range(least.x, most.x), draw <= 60 ? most.y + margin : least.y - margin, depth};
}

// Adds up the unspent units, the bombs still on the board and a small random extra. It reads the
// limit without lowering it, so a second call would pay for the same units again.
void SceneController::CoinAdditionDueTheInterrupt()
{
    int coins = GetAdditionCoinsForMoves();
    coins += GetAdditionCoinsForBombs();
    coins += GetAdditionCoinsByRandom();
    UIface->bar()->score()->coin->AddCoin(coins);
}

int SceneController::GetAdditionCoinsForMoves() const
{
    int coins = 0;
    // Each unit is priced as a bomb of a freshly drawn kind, so two calls with the same limit may
    // differ.
    for (int units = UnitsLeft(*this); units > 0; --units)
        coins += CoinsFor(GenerateType());
    return coins;
}

int SceneController::GetAdditionCoinsForBombs() const
{
    int coins = 0;
    for (const auto& bomb : GetGemsWithTag("Bomb"))
        coins += CoinsFor(bomb->bombType);
    return coins;
}

// Of the sixteen values from -10 to 5, eleven end up as 0.
int SceneController::GetAdditionCoinsByRandom()
{
    // Up to five coins, about one time in three.
    return std::max(0, Random::Play().Range(-10, 6));
}

int SceneController::GetCountOfBombOnCurrentIteration() const
{
    return std::min({UnitsLeft(*this), static_cast<int>(GetListAvailableGemsWithTag("Gem").size()), maxBombsOnIteration});
}

SceneController::Gems SceneController::GetTargetArray(int count)
{
    Gems targets;
    // The gems chosen so far are the exceptions of the next search, so none comes twice. A failed
    // search adds nothing, and the result may be shorter than count. The gems are returned
    // blocked.
    for (int i = 0; i < count; ++i)
        if (const auto gem = GetGemForBomb(targets, true, true))
        {
            gem->SetBlocked(true);
            targets.push_back(gem);
        }
    return targets;
}

SceneController::Gems SceneController::CreateListOfGemsForBombs(int count) const
{
    Gems candidates = GetListGemsWithTag("Gem");
    Gems chosen;
    // Each gem drawn leaves the candidates whether it suits or not, so the loop ends even when too
    // few suit; the result is then shorter than count.
    while (std::ssize(chosen) < count && !candidates.empty())
    {
        const auto gem = candidates[Random::Play().Index(candidates.size())];
        std::erase(candidates, gem);
        const auto cell = CellAt(gem->coordinates());
        if (cell && cell->busy() && cell->gemmed() && !cell->blocked() && !gem->gripped() && !gem->destroyed())
            chosen.push_back(gem);
    }
    return chosen;
}

// A few left over join the swarm rather than make a tiny one later. Were maxUsualBombs 5, the
// usual swarm would be 6: eight available would give 8, but nine would give 6.
int SceneController::GetMaxCreatedDragonflies(int availableCount)
{
    constexpr int usualSwarm = maxUsualBombs + 1;
    constexpr int mostStragglers = 2;
    const int stragglers = std::abs(availableCount - usualSwarm);
    return usualSwarm + (stragglers <= mostStragglers ? stragglers : 0);
}

Ref<LightBallController> SceneController::GetLightBall(const Ref<HeroLevelEndController>& hero)
{
    const auto object = generationController->GetSceneObjectWithInstantiate("LevelEnd", "LightballBar", true);
    const auto ball = object ? object->GetComponent<LightBallController>() : nullptr;
    // The ball flies from the number on the limit to her hand, and starts one unit off in depth
    // from the text.
    if (ball)
        ball->Init(UIface->bar()->limit()->restText->Owner().Position() - Vec3(0.0f, 0.0f, 1.0f), hero->pointPosition());
    return ball;
}

Routine SceneController::CreateLightBall(Ref<HeroLevelEndController> hero)
{
    if (const auto ball = GetLightBall(hero))
        co_await ball->Action();
    // Comes after the flight, so the glow grows when the ball arrives. Without a ball it grows at
    // once.
    hero->IncreaseLevel();
}

}
