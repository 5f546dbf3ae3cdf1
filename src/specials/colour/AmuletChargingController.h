#pragma once

#include "board/turn/KindBomb.h"
#include "core/Game.h"

#include <map>

namespace engine
{
class Animator;
class AudioSource;
}

namespace game
{
/// Stands in for a colour bomb from its first beam to its explosion, whose clip removes it.
class AmuletChargingController final : public Component
{
public:
    static void Describe(Description<AmuletChargingController>& d);
    void OnStart() override;
    void OnDestroy() override { DeleteFromAudioSourceList(); }

    /// Adds the flourish of a combination with a special of that kind.
    void ShowEscort(KindBomb kind) const;
    void LaunchCrush();
    void DeleteObject() { Destroy(OwnerRef()); }

private:
    void DeleteFromAudioSourceList() const;

    Ref<Animator> animatorController;
    Ref<AudioSource> audioSource;
    std::map<KindBomb, Ref<SceneObject>> escorts;
    bool isCrushing = false;
};
}
