#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

struct TutorialMarkerTileMap;

/// Lights one cell during one step of a tutorial.
class TutorialHighlightController final : public CustomSceneBehaviour
{
public:
    void Init(const TutorialMarkerTileMap& marker, Vec3 localPosition);
};

}
