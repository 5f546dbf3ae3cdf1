/*
 * Binds the fields of the two cutscene structs to the names they are described by, and
 * instantiates their registration.
 */
#include "story/runner/Cutscene.h"

#include "engine/describe/Description.h"
#include "story/runner/CutsceneTransition.h"

namespace game
{

void Cutscene::Describe(Description<Cutscene>& d)
{
    d.Field("path", &Cutscene::path);
    d.Field("number", &Cutscene::number);
}

void CutsceneTransitionInfo::Describe(Description<CutsceneTransitionInfo>& d)
{
    // The strings are separate from the C++ member names: renaming a member leaves the described
    // name as it is, while changing a string changes the name itself.
    d.Field("cutsceneToTransition", &CutsceneTransitionInfo::cutsceneToTransition);
    d.Field("transitionType", &CutsceneTransitionInfo::transitionType);
    d.Field("pauseBetweenTransitionDuration", &CutsceneTransitionInfo::pauseBetweenTransitionDuration);
    d.Field("blackoutTextLocaleTag", &CutsceneTransitionInfo::blackoutTextLocaleTag);
    d.Field("blackoutTextSize", &CutsceneTransitionInfo::blackoutTextSize);
    d.Field("appearDuration", &CutsceneTransitionInfo::appearDuration);
    d.Field("textAppearDuration", &CutsceneTransitionInfo::textAppearDuration);
    d.Field("disappearDuration", &CutsceneTransitionInfo::disappearDuration);
    d.Field("showTransitionEvenIfCutsceneIsNull", &CutsceneTransitionInfo::showTransitionEvenIfCutsceneIsNull);
}

}

// Explicit instantiation brings in the template's static members even if nothing else here uses
// them. It stands outside namespace game because it must be in a namespace that encloses the
// template.
template class engine::Registered<game::Cutscene>;
template class engine::Registered<game::CutsceneTransitionInfo>;
