#pragma once

#include "core/frame/UniqueAutoDestroyedSceneBehaviour.h"

namespace game
{

/// The object that lasts as long as the application and carries the update scheduler and the key catcher.
class GameController final : public UniqueAutoDestroyedSceneBehaviour
{
public:
    static Ref<GameController> instance();
    /// What runs on every change of the active scene while the game lasts: the navigation installs itself.
    static void SetSceneChangeAction(void (*action)());

    void OnWake() override;

private:
    bool conditionForDestroying() const override { return IsThisImplementationExtra(current); }

    static inline Ref<GameController> current;
};

}
