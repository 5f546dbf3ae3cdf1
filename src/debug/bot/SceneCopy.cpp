#include "debug/bot/SceneCopy.h"

#include "board/boards/BoardsManager.h"
#include "board/gems/GemController.h"
#include "board/goals/LimitationController.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/ShineController.h"
#include "level/hud/InterfaceController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"
#include "specials/colour/ColourBombController.h"

namespace game
{

template <class T>
void SceneCopy::SharedState::Keep(T& value)
{
    restorers.emplace_back([&value, kept = value] { value = kept; });
}

SceneCopy::SharedState::SharedState()
{
    Keep(Random::Play());
    Keep(Random::Looks());
    Keep(BotDebug::isFast);
    Keep(LimitationController::isOver);
    Keep(ShineController::isShine);
    Keep(ColourBombController::busyColors);
    Keep(SceneController::fastClose);
    Keep(SceneController::alreadyFastClosed);
    Keep(GemController::maxSpeedOfDrop);
    Keep(GemController::minSpeedOfDrop);
    Keep(GemController::acceleration);
    restorers.emplace_back([kept = Counters::instance()] { Counters::SetInstance(kept); });
    restorers.emplace_back([kept = SceneController::instance()] { SceneController::SetInstance(kept); });
}

SceneCopy::SharedState::~SharedState()
{
    for (const auto& restore : restorers)
        restore();
}

SceneCopy::SceneCopy(const Ref<SceneController>& original, const Random& dice)
{
    BotDebug::isFast = true;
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
}

SceneController& SceneCopy::level() const
{
    return *copy;
}

}
