#pragma once

#include "ui/widgets/ProgressBarController.h"

namespace game
{
/// The bar of a loading screen, which begins where the last screen's bar stood.
class ProgressBarLoadingController final : public ProgressBarController
{
public:
    static void Describe(Description<ProgressBarLoadingController>& d);
    void OnWake() override;
};
}
