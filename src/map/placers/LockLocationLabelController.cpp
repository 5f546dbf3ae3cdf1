#include "map/placers/LockLocationLabelController.h"

#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr float showSeconds = 1.5f;
/// World units a second that the label rises from where the player tapped.
constexpr float riseSpeed = 0.25f;
}

void LockLocationLabelController::Describe(Description<LockLocationLabelController>& d)
{
    d.Inherit<InputPointerController>();
    d.Field("group", &LockLocationLabelController::group);
}

void LockLocationLabelController::OnStart()
{
    SoundManager::instance()->PlayMapClickClosedPart();
    StartCoroutine(Show(showSeconds));
}

Routine LockLocationLabelController::Show(float time)
{
    // Each phase keeps its own clock: the fade in takes half the time, the fade out all of it.
    for (const auto& [seconds, from, to] : {std::tuple{time / 2.0f, 0.0f, 1.0f}, std::tuple{time, 1.0f, 0.0f}})
        for (float elapsed = 0.0f; elapsed < seconds; elapsed += Time::Delta())
        {
            if (group)
                group->alpha = Lerp(from, to, elapsed / seconds);
            position.y += riseSpeed * Time::Delta();
            co_await NextFrame();
        }
    if (group)
        group->alpha = 0.0f;
    Destroy(OwnerRef());
}

}

template class engine::Registered<game::LockLocationLabelController>;
