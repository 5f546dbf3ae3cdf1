/*
 * Binds the settings to their field names, and keeps an event's progress outside the asset, in
 * global variables named after the event, such as "HalloweenCompleted". Two definitions with the
 * same gameEvent therefore share one completed flag.
 */
#include "events/GameEventDefinition.h"

#include "engine/base/EnumNames.h"
#include "engine/describe/Description.h"
#include "events/GameEventController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

namespace game
{
void GameEventDefinition::Describe(Description<GameEventDefinition>& d)
{
    d.Field("gameEvent", &GameEventDefinition::gameEvent);
    d.Field("requiredLevel", &GameEventDefinition::requiredLevel);
    d.Field("requiredMission", &GameEventDefinition::requiredMission);
}

int GameEventDefinition::GetCurrency(GameEvent gameEvent)
{
    return GameState::GetIntGlobalVariable(engine::EnumName(gameEvent) + "Currency", 0);
}

bool GameEventDefinition::CanDownloadEventBundle() const
{
    return GameEventController::IsRunningEvent(gameEvent);
}

bool GameEventDefinition::CheckRequirements()
{
    // A mission number of 0 or below passes without a lookup; 12 reads "Mission_12".
    const bool missionDone = requiredMission <= 0 || GameState::GetGlobalVariable("Mission_" + std::to_string(requiredMission));
    // The level must be passed, not just reached: with requiredLevel 10, level 10 fails and 11
    // passes.
    return missionDone && PlayingData::instance().currentLevel() > requiredLevel;
}

void GameEventDefinition::FinishEvent()
{
    // Set before the save begins, so that the save includes it.
    SetCompleted(true);
    GameState::SaveAsync();
}

bool GameEventDefinition::IsCompleted() const
{
    return GameState::GetGlobalVariable(engine::EnumName(gameEvent) + "Completed");
}

void GameEventDefinition::SetCompleted(bool completed)
{
    GameState::SetGlobalVariable(engine::EnumName(gameEvent) + "Completed", completed);
}
}

template class engine::Registered<game::GameEventDefinition>;
