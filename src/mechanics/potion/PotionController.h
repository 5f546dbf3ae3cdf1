#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

struct PotionTileMap;

/// Stands on four cells and asks for gems.
class PotionController final : public CustomSceneBehaviour
{
public:
    void InputParametres(const PotionTileMap& record);
    void SetAlpha(float alpha);
    TrackedCoroutine Fading(float time, float targetAlpha, bool withPartner, bool smooth);
};

}
