#include "debug/bot/SceneCopy.h"

#include "board/boards/BoardsManager.h"
#include "debug/bot/BotDebug.h"
#include "level/hud/InterfaceController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"

namespace game
{

SceneCopy::SharedState::~SharedState()
{
    levelValues.Restore();
}

SceneCopy::SceneCopy(const Ref<SceneController>& original, const Random& dice)
{
    Random::Play() = dice;
    Counters::Reset();

    // The parts wake only once the copy is the instance, or they would introduce themselves to the real level.
    const auto root = SceneObject::Create("SceneCopy");
    root->SetActive(false);
    const Ref<SceneController> source = original; // NOLINT(performance-unnecessary-copy-initialization): may be instance()
    copy = Instantiate(source, root);
    const auto boards = Instantiate(source->boardManager, root);
    const auto hud = Instantiate(source->UIface, root);
    boards->SetCurrentBoard(source->boardManager->currentId);
    copy->SetFakeBoolean(true);
    copy->SetBoardsManager(boards);
    copy->SetUIFace(hud);
    SceneController::SetInstance(copy);
    root->SetActive(true);

    copy->FakeInitialization(boards, hud, source);
    Counters::Reset();
}

SceneCopy::~SceneCopy()
{
    // Its objects go without being mourned by its add-ons.
    copy->status->SetReady(false);
    // A search makes and lets go of a copy of the level for each swap it tries: what they held goes back to the system
    // once freed, rather than staying in the heap, spread wider with every search, for as long as the game runs.
    engine::Scenes::HandBackFreedMemory();
}

SceneController& SceneCopy::level() const
{
    return *copy;
}

}
