/*
 * Fades a loading screen in and out and ties the sound settings to it: Appear changes them once
 * the screen is opaque, Disappear sets them from the save before its fade starts and destroys the
 * screen at the end.
 */
#include "boot/loading/LoadingScreen.h"

#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "sound/SoundManager.h"

namespace game
{
void LoadingScreen::Describe(Description<LoadingScreen>& d)
{
    d.Field("image", &LoadingScreen::image);
    d.Field("group", &LoadingScreen::group);
    d.Field("timeAppear", &LoadingScreen::timeAppear);
}

Routine LoadingScreen::Appear()
{
    // Both ends of the fade are given, so it does not depend on the alpha that SetAlpha left.
    co_await CommonOperations::ChangeAlpha(group, 0.0f, 1.0f, timeAppear);
    // Raised after the fade, so it stays down while the screen is still coming in.
    loadedSelf = true;
    if (SoundManager::instantiated())
        SoundManager::instance()->SetParametres(false);
}

Routine LoadingScreen::Disappear()
{
    loadedSelf = false;
    // The consent screen leaves before there is a sound manager, or a save to set it from.
    if (SoundManager::instantiated())
        SoundManager::instance()->SetParametresFromSaves();
    co_await CommonOperations::ChangeAlpha(group, 1.0f, 0.0f, timeAppear);
    Destroy(OwnerRef());
}

void LoadingScreen::SetAlpha(float alpha)
{
    if (group)
        group->alpha = alpha;
}
}

template class engine::Registered<game::LoadingScreen>;
