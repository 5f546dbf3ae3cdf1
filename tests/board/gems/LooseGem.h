#pragma once

#include "board/gems/GemController.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Support.h"

namespace support
{
/// A gem made from the real template and initialised, on no board and in no level.
inline engine::Ref<game::GemController> LooseGem(const std::string& name = "RedGem")
{
    const auto gem = engine::Instantiate(engine::Assets::Find<game::GemController>("gems/" + name));
    gem->Init(true, false);
    return gem;
}

MATCHER_P3(IsAbout, x, y, z, "")
{
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, engine::Vec3(x, y, z)) < 0.002f;
}
}
