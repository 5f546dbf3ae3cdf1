/*
 * Ties the names used in content data to the members of the mission nodes, their stages and the
 * day index. Each Describe pairs a text key with a pointer to a member, and the node kinds take in
 * the base description first.
 */
#include "story/missions/MissionNode.h"

#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "story/missions/MissionNodeIndexMap.h"

namespace game
{

// The ports come from the constructor, so the base has no field to describe.
void BaseNode::Describe(Description<BaseNode>& /*d*/) {}

void MissionNode::MissionStage::Describe(Description<MissionStage>& d)
{
    // The strings are the keys of the data: a member can be renamed alone, but a changed string no
    // longer matches content written under the old one.
    d.Field("description", &MissionStage::description);
    d.Field("value", &MissionStage::value);
    d.Field("cutscenePrefab", &MissionStage::cutscenePrefab);
}

// The two node kinds are registered with their progress, which reads the save.
void MissionNode::Describe(Description<MissionNode>& d)
{
    d.Inherit<BaseNode>();
    d.Field("id", &MissionNode::id);
    d.Field("openingTransition", &MissionNode::openingTransition);
    d.Field("openningCutscenePrefab", &MissionNode::openningCutscenePrefab);
    d.Field("blackoutTextLocaleTag", &MissionNode::blackoutTextLocaleTag);
    d.Field("openingCutscenesPrefabs", &MissionNode::openingCutscenesPrefabs);
    d.Field("stages", &MissionNode::stages);
    d.Field("mapIndex", &MissionNode::mapIndex);
    d.Field("icon", &MissionNode::icon);
}

void CutsceneNode::Describe(Description<CutsceneNode>& d)
{
    d.Inherit<BaseNode>();
    d.Field("cutsceneInfo", &CutsceneNode::cutsceneInfo);
}

void MissionNodeIndexInfo::Describe(Description<MissionNodeIndexInfo>& d)
{
    d.Field("dayNumber", &MissionNodeIndexInfo::dayNumber);
}

void MissionNodeIndexMap::Describe(Description<MissionNodeIndexMap>& d)
{
    d.Field("dictionary", &MissionNodeIndexMap::dictionary);
}

void MissionListGraphHolder::Describe(Description<MissionListGraphHolder>& d)
{
    d.Field("asset", &MissionListGraphHolder::asset);
    d.Field("missionIds", &MissionListGraphHolder::missionIds);
}

}

// These stand outside the namespace game because an explicit instantiation must be placed in a
// namespace that encloses its template.
template class engine::Registered<game::BaseNode>;
template class engine::Registered<game::MissionNode::MissionStage>;
template class engine::Registered<game::MissionNodeIndexInfo>;
template class engine::Registered<game::MissionNodeIndexMap>;
template class engine::Registered<game::MissionListGraphHolder>;
