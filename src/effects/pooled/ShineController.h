#pragma once

#include "core/flags/CheckingTimer.h"
#include "core/frame/IObserverModified.h"
#include "core/frame/LevelState.h"
#include "level/status/AdditionComponent.h"

namespace game
{
class UpdateManager;

/// The sweep of light that crosses the gems of an idle board. The light shows only through the gems' masks.
class ShineController final : public AdditionComponent, public IObserverModified<int>
{
public:
    static constexpr float idleSeconds = 15.0f;
    /// In units per nominal frame.
    static constexpr float speed = 0.25f;
    static constexpr int framesBeforeShine = 2;
    static constexpr int framesBeforeTimerStart = 1;

    /// A sweep is running, and the gems keep their masks on.
    static inline LevelState<bool> isShine{false};

    void OnEnable() override;
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;

    void StartShine();
    /// A move has been spent.
    void SetMove();
    void EnabledMaskOnGems(bool enabled, bool isOnlyFlag);
    /// Whether the level is one that shines when idle, and is running.
    bool CanBeUpdated() const;

private:
    Routine Sweep(Ref<SceneObject> light);
    /// Moves on to the next cell of the light's way, when the light has come near enough.
    void FollowLight(Vec3 light);
    /// Switches the masks on in the band of diagonals round the light.
    void CheckEnabled();
    /// Where to put sparkles: on a few resting gems of the light's diagonal.
    std::vector<Vec3> GetNewPosition() const;

    CheckingTimer timer{idleSeconds};
    Ref<UpdateManager> scheduler;
    Ref<SceneObject> currentShine;
    std::vector<Ref<SceneObject>> particles;
    /// The cell that the light is passing.
    int column = -1;
    int row = -1;
    /// That cell has had its sparkles.
    bool created = false;
};
}
