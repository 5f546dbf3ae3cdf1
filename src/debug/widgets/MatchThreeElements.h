#pragma once

#include "core/Game.h"

namespace engine
{
class Toggle;
}

namespace game
{

/// The part of the testers' overlay that shows only in a level: saving its record, and repeating a replay.
class MatchThreeElements final : public Component
{
public:
    static void Describe(Description<MatchThreeElements>& d);

    void OnWake() override;
    void OnStart() override;
    void CheckAndSetActive(const std::string& sceneName);
    void SaveTurnsRecords();

private:
    Ref<Toggle> toggleRepeatReplay;
};

}
