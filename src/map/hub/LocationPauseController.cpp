/*
 * Freezes the time scale while a cutscene plays, counting the pauses so that only the last one
 * lifted restores it.
 */
#include "map/hub/LocationPauseController.h"

#include "boot/loading/Controllers.h"
#include "core/Game.h"
#include "engine/timeline/PlayableDirector.h"
#include "story/LuaController.h"

namespace game
{

void LocationPauseController::PauseLocation()
{
    const auto& story = Controllers::lua;
    const auto cutscene = story ? story->currentInstantiatedCutscene() : nullptr;
    if (!cutscene || cutscene->state() != PlayableDirector::State::Playing)
        return;
    // Only the first pause saves the scale, as a second would find 0. From 2.0, two pauses and one
    // unpause stay at 0; the next unpause returns 2.0.
    if (pauseCount++ == 0)
        originTimeScale = Time::Scale();
    Time::SetScale(0.0f);
}

void LocationPauseController::UnpauseLocation()
{
    pauseCount = std::max(0, pauseCount - 1);
    if (pauseCount != 0)
        return;
    // A scale that is no longer 0 is kept.
    if (Time::Scale() == 0.0f)
        Time::SetScale(originTimeScale && *originTimeScale > 0.0f ? *originTimeScale : 1.0f);
    originTimeScale.reset();
}

void LocationPauseController::OnApplicationFocus(bool focus)
{
    if (!focus && !pausedByFocus)
    {
        PauseLocation();
        pausedByFocus = true;
    }
    else if (focus && pausedByFocus)
    {
        UnpauseLocation();
        pausedByFocus = false;
    }
}

}
