#pragma once

#include "level/status/AdditionComponent.h"

namespace game
{
class GemController;
class PredatoryFlowerGemComponent;

/// Decides which predatory flower eats which matched gem.
class PredatoryFlowerOnLevelController final : public AdditionComponent
{
public:
    /// Assigns the gems of a match to the flowers of their colour beside it.
    void OnDestroyObjectsAround(const std::vector<Ref<GemController>>& neighbours, const std::vector<Ref<GemController>>& match,
                                const std::string& color);
    /// Takes the gem's assignment away.
    Ref<PredatoryFlowerGemComponent> GetFlowerForGemOrNull(const Ref<GemController>& gem);
};
}
