#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// The flash in which a matched gem vanishes.
class GemMatchEffectController final : public CustomSceneBehaviour
{
public:
    /// Plays the flash with the gem's picture, in the colours for that colour name.
    void Init(const AssetRef<Sprite>& sprite, const std::string& color);
    void Finish();
};
}
