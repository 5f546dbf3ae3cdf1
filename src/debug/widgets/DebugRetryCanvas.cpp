/*
 * Runs the retry question as one coroutine that the two answer buttons steer through
 * `isAvailable`. The flag opens after the fade-in, and either answer clears it, which lets the
 * coroutine go on to fade out.
 */
#include "debug/widgets/DebugRetryCanvas.h"

#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "level/scene/SceneController.h"

namespace game
{

void DebugRetryCanvas::Describe(Description<DebugRetryCanvas>& d)
{
    d.Field("timeAppearance", &DebugRetryCanvas::timeAppearance);
    d.Operation("ClickYes", &DebugRetryCanvas::ClickYes);
    d.Operation("ClickNo", &DebugRetryCanvas::ClickNo);
}

Routine DebugRetryCanvas::Launch()
{
    co_await Fade(0.0f, 1.0f);
    isAvailable = true;
    // The coroutine outlives the click: a restart is requested at once, while the fade-out still
    // follows.
    co_await While([this] { return isAvailable; });
    co_await Fade(1.0f, 0.0f);
    Destroy(OwnerRef());
}

Routine DebugRetryCanvas::Fade(float from, float to)
{
    const auto group = GetComponent<CanvasGroup>();
    return group ? CommonOperations::ChangeAlpha(group, from, to, timeAppearance) : Routine::Done();
}

void DebugRetryCanvas::ClickYes()
{
    // Reads and clears the flag in one step, so a second click cannot restart again.
    if (std::exchange(isAvailable, false))
        SceneController::instance()->HandledRestart();
}

}

template class engine::Registered<game::DebugRetryCanvas>;
