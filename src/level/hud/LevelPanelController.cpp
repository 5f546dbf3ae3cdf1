/*
 * Fills the level's panel with its number, limit, goals and mortar button, hands their state to
 * another panel, and slides the panel out of view. State travels as LevelPanelParametres: GetData
 * gathers it from the limit and the score, and Init or Copy puts it into the other panel. The
 * orientation in NavigationController decides both the wording of the level number and the
 * direction of the slide, so it has to be settled before the panel is initialised.
 */
#include "level/hud/LevelPanelController.h"

#include "board/boosters/MortarButtonController.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "boot/loading/NavigationController.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "ui/widgets/CloudsUIGroupController.h"

namespace game
{

namespace
{

constexpr float panelSlideDistance = 4.0f;
/// The share of the hiding time for which the panel still stands.
constexpr float panelSlideDelay = 0.2f;

} // namespace

void LevelPanelController::Describe(Description<LevelPanelController>& d)
{
    d.Field("levelNumber", &LevelPanelController::levelNumberText);
    d.Field("limit", &LevelPanelController::limitationController);
    d.Field("score", &LevelPanelController::scoringController);
    d.Field("mortarButton", &LevelPanelController::mortarButtonController);
}

void LevelPanelController::Init(bool isInternal)
{
    SetLevelNumber(std::to_string(NavigationController::lastLevel));
    mortarButton()->Init();
    // An internal call stops here and leaves the limit and the goals to its caller, which sets
    // them from explicit data.
    if (isInternal)
        return;
    limit()->Init();
    score()->Init();
}

void LevelPanelController::Init(const LevelPanelParametres& data)
{
    Init(true);
    limit()->Init(data.type, data.movesLeft, data.minutesLeft, data.secondsLeft);
    score()->Init(data.counters);
}

void LevelPanelController::SetLevelNumber(const std::string& num)
{
    // The upright bar has the word in a text of its own; the one across the top has room for one text only.
    levelNumberText->text =
        NavigationController::isBarVertical ? num : LocaleController::instance().GetLabel("hud_level") + " " + num;
}

void LevelPanelController::SetLimitationData(const LevelLimitations& levelLimitations)
{
    limit()->Init(levelLimitations);
}

void LevelPanelController::SetScoringData(const LevelTargets& levelTargets)
{
    std::vector<CounterParametres> goals;
    // Runs to the end of the shorter list, so three names with two counts make two goals, and a
    // count without a name is dropped as well.
    for (std::size_t i = 0; i < std::min(levelTargets.names.size(), levelTargets.counts.size()); ++i)
        goals.push_back(CounterParametres::ForGoal(levelTargets.names[i], levelTargets.counts[i]));
    score()->Init(goals);
}

LevelPanelParametres LevelPanelController::GetData() const
{
    // The values are matched to the struct by position. The two whole numbers for moves and
    // minutes would swap without a compile error if the order changed on one side only.
    return {limit()->type, limit()->movesLeft, limit()->minutesLeft, limit()->secondsLeft, score()->GetData()};
}

void LevelPanelController::Copy(const LevelPanelController& other)
{
    const LevelPanelParametres data = other.GetData();
    limit()->Init(data.type, data.movesLeft, data.minutesLeft, data.secondsLeft);
    score()->Copy(*other.score());
    // Comes last, because it makes the limit and the goals start over from the values that were
    // just copied. This is where Copy differs from Init with data, which stops after setting them.
    Init(false);
}

Ref<CloudsUIGroupController> LevelPanelController::clouds()
{
    if (!cloudsController)
    {
        // The panel must have the clouds' controller among its children. It is initialised and
        // launched only once, since later calls find the field filled.
        cloudsController = GetComponentInChildren<CloudsUIGroupController>();
        cloudsController->Init();
        cloudsController->Launch();
    }
    return cloudsController;
}

Routine LevelPanelController::Hide(float time)
{
    const Vec3 start = Owner().Position();
    const Vec3 away = NavigationController::isBarVertical ? Vec3(-1.0f, 0.0f, 0.0f) : Vec3(0.0f, 1.0f, 0.0f);
    clouds()->StopSmooth();
    co_await Seconds(panelSlideDelay * time);
    co_await CommonOperations::Moving(OwnerRef(), start, start + away * panelSlideDistance, (1.0f - panelSlideDelay) * time);
    // On a large screen the camera shows more, and the slide alone would leave an edge in view.
    Owner().GetOrAddComponent<CanvasGroup>()->alpha = 0.0f;
}

} // namespace game

template class engine::Registered<game::LevelPanelController>;
