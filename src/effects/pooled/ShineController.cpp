/*
 * Sends a light across an idle board from its top left corner to its bottom right, with gem masks
 * switched on around it and sparkles left along its way. The scheduler calls UpdateByObservable
 * under two keys: one keeps restarting the idle timer while the board is busy, the other starts a
 * sweep once the timer has run out. The Sweep coroutine then moves the light each frame, while
 * FollowLight advances the cell in column and row from which the mask band and the sparkle places
 * are worked out. A set currentShine marks a running sweep and blocks a second one.
 */
#include "effects/pooled/ShineController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "core/frame/UpdateManager.h"
#include "core/geometry/Functions.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteMask.h"
#include "level/scene/SceneController.h"
#include "level/status/GravityOnLevelController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"

namespace game
{
namespace
{
constexpr float shineDepth = 30.0f;
/// The light starts and ends this far beyond the board's corners.
constexpr float shineRunUp = 5.0f;
// In world units along x: the column advances this far before the light reaches the cell's centre,
// so the masks ahead are on in time.
constexpr float shineLookAhead = 2.0f;
constexpr int diagonalsBesideLight = 3;
constexpr Vec3 sparkleOffset{0.25f, 0.25f, 0.0f};

Ref<BoardController> ShiningBoard()
{
    const auto& level = SceneController::instance();
    return level ? level->currentBoard() : nullptr;
}

/// The enabled objects on the rising diagonal through a place, which may be off the board.
std::vector<Ref<GemController>> GemsOnDiagonal(int column, int row)
{
    // Column and row matter only through their difference. Column 2 and row 5 give x = y - 3, so
    // the gems at (0, 3), (1, 4), (2, 5) and so on.
    std::vector<Ref<GemController>> gems;
    if (const auto board = ShiningBoard())
        for (int y = 0; y < board->rows; ++y)
            if (const auto gem = board->GetGem(column - row + y, y); gem && gem->Enabled())
                gems.push_back(gem);
    return gems;
}
}

void ShineController::OnEnable()
{
    // Idle time counts from here, so time spent disabled doesn't bring the first sweep nearer.
    timer.Start();
    scheduler = UpdateManager::instance();
    for (const int group : {framesBeforeShine, framesBeforeTimerStart})
        scheduler->AddObserver(this, group);
}

void ShineController::OnDisable()
{
    // The groups must be the same two that OnEnable registered under.
    if (scheduler)
        for (const int group : {framesBeforeShine, framesBeforeTimerStart})
            scheduler->RemoveObserver(this, group);
    // A level left in mid-sweep must not leave the next one's masks on.
    if (currentShine)
        isShine = false;
}

// True also guarantees that the scene has a status, which UpdateByObservable relies on when it
// uses the status without a check of its own. An enabled gravity add-on rules the shine out
// altogether.
bool ShineController::CanBeUpdated() const
{
    const auto status = SceneController::Status();
    if (!status || !status->isReady() || status->isTutorial() || status->isStopped())
        return false;
    const auto addOns = SceneController::AddOns();
    const auto gravity = addOns ? addOns->Get<GravityOnLevelController>() : nullptr;
    return !gravity || !gravity->Enabled();
}

void ShineController::UpdateByObservable(int key, float /*deltaTime*/)
{
    if (!CanBeUpdated())
        return;
    const auto status = SceneController::Status();
    // Under this key a moving board pushes the timer back to its start, so only an unbroken rest
    // lets it run out.
    if (key == framesBeforeTimerStart)
    {
        if (!status->isStaticArea())
            timer.Start();
    }
    else if (!status->isPause() && status->isStaticArea() && !status->isMortar() && !currentShine && timer.Check())
    {
        // Restarted before the sweep, so the next interval is measured from this attempt, even if
        // StartShine finds no board.
        timer.Start();
        StartShine();
    }
}

void ShineController::StartShine()
{
    const auto board = ShiningBoard();
    if (!board)
        return;
    // The cell must be the top left one, where the light enters, before Sweep first calls
    // CheckEnabled.
    column = 0;
    row = board->rows - 1;
    created = false;
    // Set before the coroutine is started, because GetNewPosition offers no places without it.
    currentShine = EffectPool::Take("Shine", "ShineLight");
    StartCoroutine(Sweep(currentShine));
}

void ShineController::SetMove()
{
    if (!currentShine || (column >= 0 && row >= 0))
        return;
    if (isShine)
        EffectPool::Return("Shine", "ShineLight", currentShine);
    else if (timer.currentTime < 1.0f)
        timer.AddToCurrentTime(0.1f);
}

Routine ShineController::Sweep(Ref<SceneObject> light)
{
    const auto board = ShiningBoard();
    const Vec2 topLeft(board->Owner().TransformPoint(board->GetCellPosition(0, board->rows - 1)));
    const Vec2 bottomRight(board->Owner().TransformPoint(board->GetCellPosition(board->columns - 1, 0)));
    // Unit length, so that the run-up and the speed are both distances along the diagonal,
    // whatever the shape of the board.
    const Vec3 direction(Normalized(bottomRight - topLeft), 0.0f);
    const float end = bottomRight.x + shineRunUp * direction.x;
    if (light)
        light->SetPosition(Vec3(topLeft, shineDepth) - shineRunUp * direction);
    // This raises only the isShine flag. The masks themselves come on band by band through
    // CheckEnabled.
    EnabledMaskOnGems(true, true);
    CheckEnabled();

    // A light that ceases to exist ends the loop too, and the cleanup below still runs.
    while (light && light->Position().x < end)
    {
        FollowLight(light->Position());
        // As created is set only when something was made, a diagonal without a suitable gem is
        // tried again each frame until the light moves on.
        for (const Vec3& position : created ? std::vector<Vec3>() : GetNewPosition())
        {
            particles.push_back(EffectPool::Make("Shine", "ShineParticles", position + sparkleOffset));
            created = true;
        }
        light->SetPosition(light->Position() + direction * speed * Functions::GetTune());
        co_await NextFrame();
    }

    // Goes over the whole board, not just the band, so masks left on anywhere along the way are
    // switched off.
    EnabledMaskOnGems(false, false);
    for (const auto& sparkle : std::exchange(particles, {}))
        Destroy(sparkle);
    EffectPool::Return("Shine", "ShineLight", light);
    // Lets the next sweep start.
    currentShine = nullptr;
    column = row = -1;
}

void ShineController::FollowLight(Vec3 light)
{
    const auto board = ShiningBoard();
    const auto cell = board ? board->GetCell(column, row) : nullptr;
    if (!cell)
        return;
    const Vec3 centre = cell->Owner().Position();
    // With a centre at x = 4, the column advances as soon as the light reaches x = 2. The row
    // below waits until the light is level with the centre. One call moves on by at most one
    // column and one row.
    if (light.x >= centre.x - shineLookAhead)
    {
        ++column;
        created = false;
        CheckEnabled();
    }
    if (light.y <= centre.y)
    {
        --row;
        created = false;
    }
}

void ShineController::EnabledMaskOnGems(bool enabled, bool isOnlyFlag)
{
    isShine = enabled;
    const auto board = isOnlyFlag ? nullptr : ShiningBoard();
    for (int x = 0; board && x < board->columns; ++x)
        for (int y = 0; y < board->rows; ++y)
            if (const auto gem = board->GetGem(x, y); gem && gem->Enabled())
                gem->EnableMask(enabled);
}

void ShineController::CheckEnabled()
{
    // Offsets run from -4 to 3. The diagonal at -4, just behind the band, has its masks switched
    // off, and the seven from -3 to 3 have theirs switched on.
    for (int offset = -diagonalsBesideLight - 1; offset <= diagonalsBesideLight; ++offset)
        for (const auto& gem : GemsOnDiagonal(column + offset, row))
            gem->EnableMask(offset >= -diagonalsBesideLight);
}

std::vector<Vec3> ShineController::GetNewPosition() const
{
    auto candidates = GemsOnDiagonal(column, row);
    // Gems that are moving, changing, gripped or being destroyed would leave their sparkle behind,
    // and a gem without a mask doesn't show the light.
    std::erase_if(candidates, [](const auto& gem) {
        return gem->destroyed() || gem->isMove || gem->change() || gem->isGripped || !gem->mask;
    });
    // Seven or more candidates get three sparkles, five or six get two, fewer get one.
    const std::size_t wanted = candidates.size() >= 7 ? 3 : candidates.size() >= 5 ? 2 : 1;

    std::vector<Vec3> positions;
    while (currentShine && !candidates.empty() && positions.size() < wanted)
    {
        const auto picked = candidates.begin() + Random::Looks().Index(candidates.size());
        positions.emplace_back(Vec2((*picked)->Owner().Position()), shineDepth);
        // Removing the picked gem keeps it from being chosen twice.
        candidates.erase(picked);
    }
    return positions;
}
}

template class engine::Registered<game::ShineController>;
