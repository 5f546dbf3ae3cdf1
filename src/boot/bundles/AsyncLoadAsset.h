#pragma once

#include "core/Game.h"
#include "engine/assets/AssetPack.h"

namespace game
{
/// Receives what an asynchronous load has found.
template <class T>
using LoadAction = std::function<void(const Loaded<T>&)>;

/// One asynchronous load; copies name the same load. Await it, then read `asset()`.
/// Awaiting one that was made finished, without a routine, costs a frame.
template <class T>
class AsyncLoadAsset
{
public:
    AsyncLoadAsset() = default;
    explicit AsyncLoadAsset(Loaded<T> asset) { SetResource(std::move(asset)); }

    const Loaded<T>& asset() const { return state->asset; }
    const RoutineHandle& coroutine() const { return state->coroutine; }
    void SetResource(Loaded<T> asset) const { state->asset = std::move(asset); }
    void SetCoroutine(RoutineHandle coroutine) const { state->coroutine = std::move(coroutine); }

    /// An action that stores its asset here and then passes it on.
    LoadAction<T> Setter(LoadAction<T> then = {}) const
    {
        return [handle = *this, then = std::move(then)](const Loaded<T>& asset) {
            handle.SetResource(asset);
            if (then)
                then(asset);
        };
    }

    /// Whether it has a routine, running or ended.
    explicit operator bool() const { return static_cast<bool>(state->coroutine); }
    bool keepWaiting() const { return state->coroutine.IsRunning(); }

private:
    struct State
    {
        Loaded<T> asset;
        RoutineHandle coroutine;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};
}
