#include "mechanics/flower/PredatoryFlowerOnLevelController.h"

namespace game
{
// No flower grows on a board yet, so no gem of a match is ever promised to one.
void PredatoryFlowerOnLevelController::OnDestroyObjectsAround(const std::vector<Ref<GemController>>&,
                                                              const std::vector<Ref<GemController>>&, const std::string&)
{
}

Ref<PredatoryFlowerGemComponent> PredatoryFlowerOnLevelController::GetFlowerForGemOrNull(const Ref<GemController>&)
{
    return nullptr;
}
}
