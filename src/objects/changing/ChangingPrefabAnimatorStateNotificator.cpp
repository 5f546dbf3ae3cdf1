/*
 * Instantiates the engine's registration template for the animator state notificator in this unit.
 */
#include "objects/changing/ChangingPrefabController.h"

template class engine::Registered<game::ChangingPrefabAnimatorStateNotificator>;
