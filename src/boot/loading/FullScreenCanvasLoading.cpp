/*
 * Makes an overlay from a template and fades its canvas group. Appear and Disappear start Fade
 * through the launcher, and DisappearAndDestroy adds a second routine that waits for the fade and
 * then destroys the object. Init has to come before them, because it finds the group and hosts the
 * launcher.
 */
#include "boot/loading/FullScreenCanvasLoading.h"

#include "boot/resources/LoadManager.h"
#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"

namespace game
{
namespace
{
constexpr float overlayFadeSeconds = 0.5f;
}

void FullScreenCanvasLoading::Describe(Description<FullScreenCanvasLoading>& d)
{
    d.Field("canvasGroup", &FullScreenCanvasLoading::canvasGroup);
}

Ref<FullScreenCanvasLoading> FullScreenCanvasLoading::Create(const std::string& prefabName)
{
    const auto source = LoadManager::instance()->LoadResource<FullScreenCanvasLoading>(
        ResourceFolders::GetPath(ResourceFolders::UI::canvas(), prefabName));
    return source ? Instantiate(source) : nullptr;
}

void FullScreenCanvasLoading::Init()
{
    if (!canvasGroup)
        canvasGroup = GetComponent<CanvasGroup>();
    if (!launcher.hosted())
        launcher = CoroutineLauncherForDict(this);
    launcher.StopAll();
}

float FullScreenCanvasLoading::currentAlpha() const
{
    return canvasGroup ? canvasGroup->alpha : 0.0f;
}

RoutineHandle FullScreenCanvasLoading::Appear()
{
    return launcher.Start("alpha", Fade(1.0f));
}

RoutineHandle FullScreenCanvasLoading::Disappear()
{
    return launcher.Start("alpha", Fade(0.0f));
}

RoutineHandle FullScreenCanvasLoading::DisappearAndDestroy()
{
    return launcher.Start("destroy", DestroyAfter(Disappear()));
}

Routine FullScreenCanvasLoading::Fade(float to)
{
    // Without a group the fade ends at once, so a waiting DestroyAfter goes straight on to
    // Destroy.
    if (!canvasGroup)
        co_return;
    // Starting from the present alpha keeps an interrupted fade from jumping. The length stays the
    // same: from 0.4 to 1, the alpha is 0.7 after 0.25 seconds.
    const float from = currentAlpha();
    for (float elapsed = 0.0f; elapsed < overlayFadeSeconds; elapsed += Time::Delta())
    {
        canvasGroup->alpha = Lerp(from, to, elapsed / overlayFadeSeconds);
        co_await NextFrame();
    }
    // The loop stops short of the last step, so the exact target is set here.
    canvasGroup->alpha = to;
}

Routine FullScreenCanvasLoading::DestroyAfter(RoutineHandle fade)
{
    co_await fade;
    Destroy(OwnerRef());
}
}
