/*
 * Ties the entries of a cutscene's four content lists to the names that content uses for their
 * fields, one Describe for each entry type. TimelineController reads the filled entries before and
 * after the scene. A name in quotes must match the content, whatever the member is called.
 */
#include "cutscenes/timeline/ContentLists.h"

#include "engine/describe/Description.h"

namespace game
{

void CharacterAddRemoveSettings::Describe(Description<CharacterAddRemoveSettings>& d)
{
    d.Field("name", &CharacterAddRemoveSettings::name);
    d.Field("map", &CharacterAddRemoveSettings::map);
    d.Field("add", &CharacterAddRemoveSettings::add);
    // The member ends in an underscore because delete is a C++ keyword; content still writes the
    // plain word.
    d.Field("delete", &CharacterAddRemoveSettings::delete_);
    d.Field("unique", &CharacterAddRemoveSettings::unique);
}

void ObjectAddRemoveSetting::Describe(Description<ObjectAddRemoveSetting>& d)
{
    d.Field("name", &ObjectAddRemoveSetting::name);
    d.Field("add", &ObjectAddRemoveSetting::add);
    d.Field("delete", &ObjectAddRemoveSetting::delete_);
}

void MapActivateSettings::Describe(Description<MapActivateSettings>& d)
{
    d.Field("mapName", &MapActivateSettings::mapName);
}

void EffectAddRemoveSetting::Describe(Description<EffectAddRemoveSetting>& d)
{
    d.Field("name", &EffectAddRemoveSetting::name);
    d.Field("parent", &EffectAddRemoveSetting::parent);
    d.Field("folder", &EffectAddRemoveSetting::folder);
    d.Field("idle", &EffectAddRemoveSetting::idle);
    d.Field("add", &EffectAddRemoveSetting::add);
    d.Field("delete", &EffectAddRemoveSetting::delete_);
}

}

// Each entry type is instantiated explicitly here, next to its Describe.
template class engine::Registered<game::CharacterAddRemoveSettings>;
template class engine::Registered<game::ObjectAddRemoveSetting>;
template class engine::Registered<game::MapActivateSettings>;
template class engine::Registered<game::EffectAddRemoveSetting>;
