#pragma once

#include "ui/widgets/SwitchController.h"

namespace game
{

/// A switch that a tester holds to see the build's notes in place of its window.
class SwitchInfoController final : public SwitchController
{
public:
    void Tap() override;
};

}
