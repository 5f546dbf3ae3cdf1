/*
 * Binds the members of the tween settings and of the move animation generator's settings to the
 * names their descriptions use, and collects the names of the configured models.
 */
#include "core/tween/TweenSettings.h"

#include "engine/describe/Description.h"

namespace game
{

void TweenSettings::Describe(Description<TweenSettings>& d)
{
    d.Field("duration", &TweenSettings::duration);
    d.Field("easing", &TweenSettings::easing);
    d.Field("useCurve", &TweenSettings::useCurve);
    d.Field("curve", &TweenSettings::curve);
}

void MoveAnimationGeneratorSetting::ModelSettings::Describe(Description<ModelSettings>& d)
{
    d.Field("name", &MoveAnimationGeneratorSetting::ModelSettings::name);
    d.Field("path", &MoveAnimationGeneratorSetting::ModelSettings::path);
    d.Field("timeStep", &MoveAnimationGeneratorSetting::ModelSettings::timeStep);
}

void MoveAnimationGeneratorSetting::Describe(Description<MoveAnimationGeneratorSetting>& d)
{
    // The elements have a Describe of their own, so a new setting for a single model is added
    // there and not here.
    d.Field("characters", &MoveAnimationGeneratorSetting::characters);
}

// The names keep the order of characters, with duplicates and empty names included, so an index
// into the result is also an index into characters.
std::vector<std::string> MoveAnimationGeneratorSetting::GetNames() const
{
    std::vector<std::string> names;
    names.reserve(characters.size());
    for (const ModelSettings& character : characters)
        names.push_back(character.name);
    return names;
}

}

template class engine::Registered<game::MoveAnimationGeneratorSetting>;
