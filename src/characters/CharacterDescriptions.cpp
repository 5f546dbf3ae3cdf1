/*
 * Ties the field names used in content to the members of four character data types. Each Describe
 * pairs a quoted name with a pointer to a member, and has no other effect on the objects
 * themselves.
 */
#include "characters/base/Characters.h"
#include "characters/behaviours/BaseBehaviour.h"
#include "characters/model/CharacterScriptController.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

namespace game
{
void CharacterParameter::Describe(Description<CharacterParameter>& d)
{
    // The quoted name is separate from the member's own name: renaming the member leaves content
    // readable, while changing the string breaks the link.
    d.Field("name", &CharacterParameter::name);
    d.Field("count", &CharacterParameter::count);
}

void CharacterSubParticleSystemHelper::Describe(Description<CharacterSubParticleSystemHelper>& d)
{
    d.Field("particleSystems", &CharacterSubParticleSystemHelper::particleSystems);
    d.Field("trails", &CharacterSubParticleSystemHelper::trails);
}

void GapInfo::Describe(Description<GapInfo>& d)
{
    d.Field("gapStartMission", &GapInfo::gapStartMission);
    d.Field("gapEndMission", &GapInfo::gapEndMission);
}

void BackgroundBehaviour::Describe(Description<BackgroundBehaviour>& d)
{
    d.Field("startMission", &BackgroundBehaviour::startMission);
    d.Field("endMission", &BackgroundBehaviour::endMission);
    d.Field("startFlag", &BackgroundBehaviour::startFlag);
    d.Field("endFlag", &BackgroundBehaviour::endFlag);
    d.Field("isOverrideOtherBehaviours", &BackgroundBehaviour::isOverrideOtherBehaviours);
    d.Field("behaviourGaps", &BackgroundBehaviour::behaviourGaps);
    d.Field("chanceOfExecution", &BackgroundBehaviour::chanceOfExecution);
    d.Field("priority", &BackgroundBehaviour::priority);
}
}

// The explicit instantiation makes the compiler emit this registration here, though nothing else
// in the file uses it.
template class engine::Registered<game::CharacterSubParticleSystemHelper>;
