/*
 * Drives the game's level scene for a script: brings the game up as far as a level needs, tells
 * NavigationController what to load, and then works on the board through screen points, as a
 * player's finger does. Boot, one of the Loads and AwaitOpening belong in that order. The calls
 * that work on a board look up the running SceneController anew and fail with CommandFailed when
 * there is none.
 */
#include "playtest/script/LevelPlayer.h"

#include "board/boosters/BoostersManager.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/goals/CounterController.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/resources/AtlasManager.h"
#include "core/frame/GameController.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "covers/base/CoverCellController.h"
#include "covers/base/CoverGemComponent.h"
#include "covers/base/GemAbsorber.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "ui/system/WindowManager.h"

#include <nlohmann/json.hpp>

namespace playtest
{
namespace
{

using namespace game;
using Json = nlohmann::ordered_json;

/// Longer than any pause between two things that a turn sets off.
constexpr int quietFramesOfRest = 30;

/// A cover over several cells holds a gem in each of them: the one of this cell.
Ref<GemController> HeldAt(const CellController& cell, const Ref<GemController>& object)
{
    // Null ends the loop in DescribeCell. A cover with several gems also gives null when none of
    // them lies on this cell.
    if (!object || !object.Is<GemAbsorber>())
        return nullptr;
    if (const auto cover = object->GetComponent<CoverGemComponent>(); cover && cover->absorbedGems.size() > 1)
    {
        const auto found = std::ranges::find_if(cover->absorbedGems,
                                                [&](const auto& gem) { return gem && gem->coordinates() == cell.coordinates(); });
        return found == cover->absorbedGems.end() ? nullptr : *found;
    }
    return object.As<GemAbsorber>()->absorbedGem();
}

// A cell without an object has null for object and colour, and 0 lives. Pixels count from the top:
// on a screen 720 high, a point at 700.5 from the bottom gives y = floor(19.5) = 19.
Json DescribeCell(const CellController& cell, Ref<GemController> object, Vec2 screenPoint)
{
    Json covers = Json::array();
    // Peels from the outside in: if A holds B and B holds the gem C, the covers are A and B and
    // the object is C. The cell's own covers follow them.
    while (const auto held = HeldAt(cell, object))
    {
        covers.push_back(object->namebaseName());
        object = held;
    }
    for (const auto& layer : cell.myCovers)
        if (layer)
            covers.push_back(layer->namebaseName());

    // The pixel that `click` and `drag` take for the cell's middle.
    const Vec2i pixel{static_cast<int>(std::floor(screenPoint.x)),
                      static_cast<int>(std::floor(static_cast<float>(Screen::size().y) - screenPoint.y))};
    return {{"column", cell.column},
            {"row", cell.row},
            {"x", pixel.x},
            {"y", pixel.y},
            {"object", object ? Json(object->namebaseName()) : Json()},
            {"colour", object && !object->color().empty() ? Json(object->color()) : Json()},
            {"lives", object ? object->lives : 0},
            {"covers", covers}};
}

}

Ref<SceneController> LevelPlayer::scene()
{
    if (!SceneController::instance())
        throw CommandFailed("no level is running");
    return SceneController::instance();
}

Ref<BoardController> LevelPlayer::board()
{
    return scene()->currentBoard();
}

// Does nothing once a save is loaded and no main loading is left, so it can be called before every
// level.
void LevelPlayer::OpenGame()
{
    if (GameState::saveIsLoaded && !NavigationController::mainLoading())
        return;
    GameController::instance();
    SoundManager::Instantiate(true);
    WindowManager::Instantiate();
    script.StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }, "the bundles");
    // These three read from the bundles, so they have to come after the wait.
    BoostersManager::instance().LoadFromBundles();
    ExternalSettingsDefinition::LoadFromBundles();
    AtlasManager::instance().LoadFromBundles();
    // A save already in memory is kept; a new game begins only when loading one fails.
    if (!GameState::saveIsLoaded && !GameState::Load(LoadType::FromRecAndBackups))
        GameState::NewGame("");
    NavigationController::SetLoadingProgress(100, nullptr);
}

// There are three ways in. Outside the first scene with a save loaded, OpenGame is enough; in the
// first scene the boot is under way and is only waited for; otherwise the first scene is loaded
// and then waited for.
void LevelPlayer::Boot()
{
    const std::string firstScene = SceneNames::start;
    const bool isBooting = Scenes::Active().Name() == firstScene;
    if (!isBooting && GameState::saveIsLoaded)
    {
        OpenGame();
        return;
    }

    if (!isBooting)
    {
        // Set before the scene loads, so that the boot finds it in place.
        Preferences::SetInt("TermsOfUseAgree", 1);
        Scenes::Load(firstScene);
        script.Step();
    }
    // The boot notes its success just before it asks for the map, which the level then takes the place of.
    script.StepUntil([] { return Preferences::GetInt("StopStage", 0) == -1; }, "the end of the boot");
    NavigationController::SetLoadingProgress(100, nullptr);
}

void LevelPlayer::Load(int number)
{
    // The reset comes first, so that it clears an earlier target and not the new one.
    NavigationController::ResetTargetLinks();
    NavigationController::targetLevelType = NavigationController::lastLevelType = LevelType::Narrative;
    NavigationController::targetLevel = NavigationController::lastLevel = number;
    LoadScene();
}

void LevelPlayer::Load(const std::filesystem::path& file)
{
    NavigationController::ResetTargetLinks();
    // Made absolute, so that the path does not depend on the working folder at the time it is
    // read.
    NavigationController::targetLevelPath = std::filesystem::absolute(file).string();
    LoadScene();
}

void LevelPlayer::Load(const LevelSketch& sketch)
{
    // It stays, because a level that is played again is read again.
    static const TemporaryDirectory folder;
    Load(sketch.WriteTo(folder.path()));
}

void LevelPlayer::LoadScene()
{
    // As the game's loading does before a level: the manor that outlives the map's scene is put away behind it.
    LoadingController::ClearMemoryOnLoading(SceneNames::level);
    Scenes::Load(SceneNames::level);
    script.Step();
}

void LevelPlayer::AwaitOpening()
{
    // The condition itself calls scene(), which throws while there is no SceneController, so a
    // Load has to come before.
    script.StepUntil([] { return scene()->status->isReady(); }, "the level's opening");
}

Vec2 LevelPlayer::ScreenPointOf(Vec2i cell) const
{
    const auto found = board()->GetCell(cell);
    if (!found)
        throw CommandFailed("the board has no such cell");
    return script.ScreenPointOf(found->Owner());
}

void LevelPlayer::Swap(Vec2i from, Vec2i to)
{
    // Both cells are looked up before the drag, so a wrong one fails with nothing moved. From a
    // cell to itself, the drag serves as the first tap of two.
    script.Drag(ScreenPointOf(from), ScreenPointOf(to));
    if (from == to)
        Tap(to);
}

void LevelPlayer::Tap(Vec2i cell)
{
    script.Click(ScreenPointOf(cell));
}

// Rest means 30 quiet checks in a row: one busy check after 29 quiet ones starts the count again
// from 0. A level that has gone or ended counts as resting at once.
void LevelPlayer::Settle()
{
    int quietFrames = 0;
    const auto rests = [&quietFrames, level = scene()] {
        if (!level || level->status->isEnd())
            return true;
        const SceneStatusController& status = *level->status;
        const bool isBusy = !status.isStaticArea() || status.isFrozen() || level->turnController->collecting();
        // A blocked or stopped status holds up the rest only while the level is not complete.
        const bool isBetweenBoards = !status.isComplete() && (status.isBlocked() || status.isStopped());
        quietFrames = isBusy || isBetweenBoards ? 0 : quietFrames + 1;
        return quietFrames >= quietFramesOfRest;
    };
    script.StepUntil(rests, "the board to rest");
}

std::string LevelPlayer::Describe() const
{
    const auto bar = scene()->UIface->bar();
    const auto limit = bar->limit();
    // Moves, or whole seconds rounded up: 1 minute and 12.3 seconds left give 73.
    Json description{{"left", limit->type == LimitType::Moves
                                  ? limit->movesLeft
                                  : limit->minutesLeft * 60 + static_cast<int>(std::ceil(limit->secondsLeft))},
                     {"goals", Json::array()},
                     {"cells", Json::array()}};
    // Slots without a counter are passed over, as are empty cells below, so a cell must be found
    // by its column and row and not by its index.
    for (int slot = 0; slot < bar->score()->GetNumberOfCounters(); ++slot)
        if (const auto goal = bar->score()->GetCounter(slot))
            description["goals"].push_back({{"name", goal->key()}, {"left", goal->rest()}});
    for (const auto& cell : board()->AllCells())
        if (!cell->isEmpty)
            description["cells"].push_back(DescribeCell(*cell, board()->GetGem(cell), script.ScreenPointOf(cell->Owner())));
    return description.dump();
}

}
