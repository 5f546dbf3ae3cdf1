#include "debug/widgets/AllSpritesDisabler.h"

#include "debug/DebugMode.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace game
{

void AllSpritesDisabler::OnUpdate()
{
    // Escape closes windows for everybody else: only a tester's press hides the pictures.
    if (DebugMode::enabled() && Input::GetKeyUp(KeyCode::Escape))
        Flip();
}

void AllSpritesDisabler::Flip()
{
    lastEnabled = !lastEnabled;
    for (const auto& sprite : FindComponents<SpriteRenderer>(true))
        sprite->SetEnabled(lastEnabled);
}

}

template class engine::Registered<game::AllSpritesDisabler>;
