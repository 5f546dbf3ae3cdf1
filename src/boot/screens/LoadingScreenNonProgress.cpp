/*
 * Puts a tutorial animation on the cover between scenes, in place of the emblem.
 * CheckAndCreateTutorial is called on waking, in Appear and in IdleTutorial, and makes at most one
 * tutorial while the first exists. The name it loads by stays in LoadingTutorialManager until
 * Disappear clears it, so covers made before then show the same one.
 */
#include "boot/screens/LoadingScreenNonProgress.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/screens/LoadingTutorialManager.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"

namespace game
{
void LoadingTutorialController::Describe(Description<LoadingTutorialController>& d)
{
    d.Field("animationController", &LoadingTutorialController::animationController);
    d.Field("nameMainAnimation", &LoadingTutorialController::nameMainAnimation);
    d.Field("nameIdleAnimation", &LoadingTutorialController::nameIdleAnimation);
}

void LoadingTutorialController::PlayAnimation(const std::string& name)
{
    if (animationController)
        animationController->Play(name);
}

void LoadingScreenNonProgress::Describe(Description<LoadingScreenNonProgress>& d)
{
    d.Inherit<LoadingScreen>();
    d.Field("emblem", &LoadingScreenNonProgress::emblem);
}

void LoadingScreenNonProgress::CheckAndCreateTutorial()
{
    if (tutorial || !LoadingTutorialManager::isTutorOn)
        return;
    const AssetPathPrefab path = LoadingTutorialManager::GetAssetPath();
    const auto source = AssetBundlesManager::instance()->LoadResource<LoadingTutorialController>(path.bundle, path.name);
    // The emblem stays when the asset cannot be had, and the next call tries again.
    if (!source)
        return;
    tutorial = Instantiate(source, OwnerRef());
    if (emblem)
        emblem->SetActive(false);
}

// Not a coroutine itself, as it has no co_await: the tutorial starts at the call, and the caller
// gets the base's fade to await.
Routine LoadingScreenNonProgress::Appear()
{
    CheckAndCreateTutorial();
    if (tutorial)
        tutorial->PlayMain();
    return LoadingScreen::Appear();
}

Routine LoadingScreenNonProgress::Disappear()
{
    // Cleared at the call, before the fade is awaited; the next GetAssetPath then draws a new
    // name.
    LoadingTutorialManager::ResetCurrentName();
    return LoadingScreen::Disappear();
}

void LoadingScreenNonProgress::IdleTutorial()
{
    CheckAndCreateTutorial();
    if (tutorial)
        tutorial->PlayIdle();
}
}

template class engine::Registered<game::LoadingTutorialController>;
template class engine::Registered<game::LoadingScreenNonProgress>;
