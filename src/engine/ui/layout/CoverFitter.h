#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine
{

/// Scales its object about its pivot until it covers its parent, on a screen of any shape. For a backdrop and what stands on it.
class CoverFitter final : public LayoutController
{
private:
    void Arrange(Axis axis) override;
    bool SizesOwnObject() const override { return true; }
};

}
