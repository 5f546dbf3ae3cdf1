/*
 * Plays the charging sound and animation that replace a colour bomb while it charges. OnStart
 * begins the loop, and LaunchCrush ends it and triggers the explosion.
 */
#include "specials/colour/AmuletChargingController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/describe/Description.h"
#include "sound/SoundManager.h"

namespace game
{
void AmuletChargingController::Describe(Description<AmuletChargingController>& d)
{
    d.Field("animatorController", &AmuletChargingController::animatorController);
    d.Field("audioSource", &AmuletChargingController::audioSource);
    d.Field("escorts", &AmuletChargingController::escorts);
    d.Operation("DeleteObject", &AmuletChargingController::DeleteObject);
}

void AmuletChargingController::OnStart()
{
    // The crush may be launched before the start. A loop begun after that would not be stopped,
    // since LaunchCrush acts only once.
    if (!audioSource || isCrushing)
        return;
    SoundManager::instance()->AddAudioSource(audioSource);
    SoundManager::instance()->PlayAmuletCharging(audioSource, true);
}

void AmuletChargingController::ShowEscort(KindBomb kind) const
{
    if (const auto escort = escorts.find(kind); escort != escorts.end())
        escort->second->SetActive(true);
}

void AmuletChargingController::LaunchCrush()
{
    // Both the explosion and the removal of the bomb can call this, so later calls do nothing.
    if (std::exchange(isCrushing, true))
        return;
    if (audioSource)
        SoundManager::instance()->StopLoopSound(audioSource, false);
    DeleteFromAudioSourceList();
    animatorController->SetTrigger("Crush");
}

void AmuletChargingController::DeleteFromAudioSourceList() const
{
    // OnDestroy comes here too, possibly during shutdown, so the manager is used only while it
    // exists.
    if (SoundManager::instantiated())
        SoundManager::instance()->RemoveAudioSource(audioSource);
}
}

template class engine::Registered<game::AmuletChargingController>;
