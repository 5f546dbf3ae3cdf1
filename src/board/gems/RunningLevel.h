#pragma once

#include "core/Game.h"

namespace game
{
class GenerationController;
class LevelPanelController;
class SceneAdditionComponents;
class SceneStatusController;
class ScoreController;
class TurnController;

/// The parts of the level that is being played. Board objects are also shown where there is none (in a window, on a loading
/// screen) and outlive it while its scene unloads, so each answer may be empty.
namespace RunningLevel
{
Ref<SceneStatusController> Status();
Ref<GenerationController> Generation();
Ref<TurnController> Turn();
Ref<SceneAdditionComponents> AddOns();
Ref<LevelPanelController> Panel();
Ref<ScoreController> Goals();

bool IsReady();
/// Something is moving: the wait for a quiet board starts again.
void MarkBoardMoving();
/// Makes the level look for matches at its next check.
void RequestMatchSearch();
}
}
