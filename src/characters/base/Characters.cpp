#include "characters/base/Characters.h"

#include "boot/loading/Controllers.h"
#include "engine/describe/Description.h"
#include "engine/scene/Scene.h"
#include "map/hub/LocationMapEditController.h"

namespace game
{

void CharacterGroupController::Describe(Description<CharacterGroupController>& /*d*/) {}

void CharacterGroupController::OnWake()
{
    // The editing tools build the map afresh each time; the game keeps it for the way back from a level.
    if (!FindComponent<LocationMapEditController>(true))
        KeepAcrossScenes(OwnerRef());
    const std::string& name = Owner().Name();
    if (name == "Map" || name == "Map(Clone)")
        Controllers::Map = OwnerRef();
    else if (name == "Characters" || name == "Characters(Clone)")
        Controllers::Characters = OwnerRef();
}

}

template class engine::Registered<game::CharacterGroupController>;
