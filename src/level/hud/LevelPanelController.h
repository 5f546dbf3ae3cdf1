#pragma once

#include "core/Game.h"

namespace game
{

class CloudsUIGroupController;
class LimitationController;
class MortarButtonController;
class ScoreController;

/// The level's panel: its number, the moves or the time, the goals and the mortar.
class LevelPanelController final : public Component
{
public:
    Ref<LimitationController> limit();
    Ref<ScoreController> score();
    Ref<MortarButtonController> mortarButton();
    Ref<CloudsUIGroupController> clouds();
    Routine Hide(float time);
};

} // namespace game
