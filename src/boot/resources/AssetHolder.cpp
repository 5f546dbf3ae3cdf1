/*
 * Describes the fields of the asset references by name. Each derived holder takes in its base's
 * fields, so a sprite reference has localId, guid, name and bundle.
 */
#include "boot/resources/AssetHolder.h"

#include "engine/describe/Description.h"

namespace game
{
void AssetHolder::Describe(Description<AssetHolder>& d)
{
    d.Field("localId", &AssetHolder::localId);
    d.Field("guid", &AssetHolder::guid);
}

void SceneObjectHolder::Describe(Description<SceneObjectHolder>& d)
{
    d.Inherit<AssetHolder>();
    d.Field("name", &SceneObjectHolder::name);
    d.Field("bundle", &SceneObjectHolder::bundle);
}

void SpriteHolder::Describe(Description<SpriteHolder>& d)
{
    d.Inherit<SceneObjectHolder>();
}
}
