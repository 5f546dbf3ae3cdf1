/*
 * Plays the journeys between boards as coroutines. The boards are turned into pictures, shown
 * through a mask that stays in place while they slide past it, and turned back into playable
 * boards at the end. `ChangeBoard` does this for one step, or only slides when `ShowAllBoards`
 * hands it a mask and takes care of preparation and clean-up itself. Both rely on `PrepareBoards`
 * running before the fades and on `Slide` returning the boards to the manager's object.
 */
#include "board/boards/BoardsManager.h"

#include "board/boards/BackgroundController.h"
#include "board/boards/QuadBoardMaskController.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "board/gems/GemController.h"
#include "boot/resources/LoadManager.h"
#include "core/flags/Delays.h"
#include "core/tween/CommonOperations.h"
#include "debug/bot/BotDebug.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"

namespace game
{

namespace
{

constexpr float slideUnitsPerSecond = 6.0f;
constexpr float othersAppearSeconds = 0.5f;
constexpr float othersVanishSeconds = 0.3f;
constexpr float pauseOnEachBoardSeconds = 0.1f;
constexpr float gemsHearOfArrivalSeconds = 0.5f;

// A third of a cell more than the board in all, so a sixth of a cell on each side.
Vec2 WindowRound(const BoardController& board)
{
    return board.size() + Parametres::cellSizeUnits / 3.0f;
}

void AnnounceArrival(const Ref<BoardController>& board)
{
    SceneController::instance()->additionComponents->OnBoardEnabled(board);
    // The gems are looked up when the delay ends, so those that exist by then are told.
    FunctionsDelay::StartMethodDelay(
        [] {
            for (const auto& gem : FindComponents<GemController>())
                gem->OnBoardEnabled();
        },
        gemsHearOfArrivalSeconds);
}

}

Routine BoardsManager::ChangeBoard(Ref<BoardController> start, Ref<BoardController> next, Ref<QuadBoardMaskController> mask)
{
    // Has to be read before `mask` is filled below; afterwards a whole journey would look like a
    // leg, and the boards would stay pictures.
    const bool isWholeJourney = !mask;
    // Jumps there without mask or fades. The clean-up and the announcement below still run.
    if (BotDebug::isFast)
        BoardToCentre(next);
    else if (isWholeJourney)
    {
        mask = CreateBoardMask();
        mask->SetSize(WindowRound(*start));
        co_await PrepareBoards(start);
        co_await FadingBoardBackgrounds(othersAppearSeconds, 1.0f, start);
        co_await Slide(start, next, mask);
        co_await FadingBoardBackgrounds(othersVanishSeconds, 0.0f, next);
        Destroy(mask->OwnerRef());
    }
    else
        co_await Slide(start, next, mask);

    if (isWholeJourney)
    {
        start->DisplayGameMode();
        next->DisplayGameMode();
        DeactivateExcept(next, true);
    }
    AnnounceArrival(next);
}

Routine BoardsManager::ShowAllBoards(Ref<BoardController> start, Ref<BoardController> target)
{
    // The mask comes first: preparing takes frames, and a board that is already a picture shows only through it.
    const auto mask = CreateBoardMask();
    mask->SetSize(WindowRound(*start));
    co_await PrepareBoards(start);
    co_await FadingBoardBackgrounds(othersAppearSeconds, 1.0f, start);

    // Visits the boards between in order of id: from 3 to 0 the legs are 3 to 2, 2 to 1 and 1 to
    // 0. Ids must have no gaps, as `Renumber` leaves them. If start and target are the same, there
    // is no leg.
    const int increment = target->id < start->id ? -1 : 1;
    for (int id = start->id; id != target->id; id += increment)
    {
        co_await ChangeBoard(GetBoardByID(id), GetBoardByID(id + increment), mask);
        co_await Seconds(pauseOnEachBoardSeconds);
    }

    co_await FadingBoardBackgrounds(othersVanishSeconds, 0.0f, target);
    Destroy(mask->OwnerRef());
    for (const auto& board : boards)
        board->DisplayGameMode();
    DeactivateExcept(target, true);
}

Ref<QuadBoardMaskController> BoardsManager::CreateBoardMask()
{
    const auto source = LoadManager::instance()->LoadResource<QuadBoardMaskController>(
        LoadSettings::BundleOrFirstRun("QuadBoardMask", Bundles::Match3::level_prefabs()));
    // Hung on the manager's object and not on the transporter, so it does not travel with the
    // boards.
    return source ? Instantiate(source, OwnerRef()) : nullptr;
}

Routine BoardsManager::PrepareBoards(Ref<BoardController> start)
{
    for (const auto& board : boards)
    {
        co_await SceneController::instance()->background->SetBoardGemmedSprite(board);
        board->DisplayOnlyBackground();
        board->SetBackgroundAlpha(board == start ? 1.0f : 0.0f);
    }
    // Only now, when every board is a picture and all but `start` are transparent, so none pops up
    // before its fade. With `false`, readiness is left alone.
    ActivateAll(false);
}

Routine BoardsManager::FadingBoardBackgrounds(float time, float targetAlpha, Ref<BoardController> exception)
{
    // All fades are started before any is waited for, so together they take `time` and not its
    // multiple.
    std::vector<TrackedCoroutine> fades;
    for (const auto& board : boards)
        if (board != exception)
            fades.push_back(StartCoroutine(board->FadingBackground(time, targetAlpha, false)));
    co_await CommonOperations::WaitCoroutines(std::move(fades));
}

Routine BoardsManager::Slide(Ref<BoardController> start, Ref<BoardController> next, Ref<QuadBoardMaskController> mask)
{
    // A temporary parent, so that a single movement carries all the boards.
    const auto transporter = SceneObject::Create("Transporter", OwnerRef());
    for (const auto& board : boards)
        board->Owner().SetParent(transporter);

    const Vec3 shift = next->GetPositionCoordinates() - next->Owner().LocalPosition();
    // Constant speed, so longer ways take longer: 12 units take 2 seconds.
    const float seconds = glm::length(Vec2(shift)) / slideUnitsPerSecond;
    // Not awaited: the window changes size during the move, over the same time.
    StartCoroutine(mask->ChangeSize(seconds, WindowRound(*start), WindowRound(*next)));
    co_await CommonOperations::Moving(transporter, Vec3(0.0f), shift, seconds, true, true);

    // The boards are taken off before the transporter is destroyed, so that they do not go with
    // it.
    for (const auto& board : boards)
        board->Owner().SetParent(OwnerRef());
    Destroy(transporter);
}

}
