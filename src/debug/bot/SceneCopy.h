#pragma once

#include "core/Game.h"
#include "core/frame/LevelState.h"
#include "core/services/Presentation.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"

namespace game
{

class Counters;
class SceneController;

/// A hidden copy of a running level, in fast mode on a silent presentation and with counters of its own. While it exists it is
/// the level's instance; when it ends, nothing that happened on it is left anywhere.
class SceneCopy
{
public:
    /// What falls on the copy is drawn by `dice`, so it tells nothing of what the real level will bring.
    SceneCopy(const Ref<SceneController>& original, const Random& dice);
    ~SceneCopy();

    SceneController& level() const;

private:
    /// Everything that the board's code keeps outside the scene, put back by the destructor: the level's values, among
    /// them the dice, the counters and the running level, which the copy replaces for its play.
    class SharedState
    {
    public:
        SharedState() = default;
        SharedState(const SharedState&) = delete;
        ~SharedState();

    private:
        LevelStateSnapshot levelValues;
        /// The copy plays in fast mode: nothing of it is heard or waited for.
        Presentation::Silence silence;
    };

    // In this order: the copy's destroy hooks still see the copy's state.
    SharedState shared;
    ScratchScene scratch;
    Ref<SceneController> copy;
};

}
