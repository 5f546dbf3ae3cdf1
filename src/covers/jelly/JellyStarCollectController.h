#pragma once

#include "board/gems/NameBase.h"
#include "mechanics/base/EmerlandController.h"

namespace game
{
/// The star that a burst jelly sets free.
class JellyStarCollectController final : public EmerlandController
{
public:
    std::string namebaseName() const override { return NameBase::JellyStar; }
    std::string kind() const override { return NameBase::JellyStar; }
    std::string spriteName() const override { return "jelly_star"; }

    /// It has been in sight all along, so it doesn't fade in.
    Routine Appearance() override { co_await Seconds(timeAppearance()); }
};
}
