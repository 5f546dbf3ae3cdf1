/*
 * Blends the track's clips into one state of the map's black-out and passes it on in each
 * evaluation. The mixer finds or creates the controller once in OnCreate, and without one it does
 * nothing. When the cutscene is cut short, OnDestroy runs the same blend once more with the
 * weights that the clips have at the director's end.
 */
#include "cutscenes/tracks/blackout/BlackOutTrack.h"

#include "boot/loading/Controllers.h"
#include "cutscenes/frames/BlackOutController.h"
#include "engine/describe/Description.h"
#include "engine/timeline/PlayableDirector.h"
#include "locale/LocaleController.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"

namespace game
{
namespace
{

/// The map's black-out, made when it has none.
Ref<BlackOutController> MapBlackOut()
{
    const auto& map = Controllers::locationMap();
    if (!map || !map->canvasButton)
        return nullptr;
    if (auto existing = map->canvasButton->GetComponentInChildren<BlackOutController>(true))
        return existing;
    map->canvasButton->CreateBlackOut();
    return map->canvasButton->GetComponentInChildren<BlackOutController>(true);
}

} // namespace

void BlackOutTrack::Describe(Description<BlackOutTrack>& d)
{
    d.Inherit<Track>();
}

void BlackOutClip::Describe(Description<BlackOutClip>& d)
{
    d.Inherit<Clip>();
    d.Field("blackoutValue", &BlackOutClip::blackoutValue);
    d.Field("textValue", &BlackOutClip::textValue);
    d.Field("targetPosition", &BlackOutClip::targetPosition);
    d.Field("text", &BlackOutClip::text);
}

void BlackOutMixerBehaviour::OnCreate(const MixerContext& /*context*/)
{
    blackOutController = MapBlackOut();
}

void BlackOutMixerBehaviour::Evaluate(const MixerContext& /*context*/, std::span<const ClipInput> inputs)
{
    // The sums start at open, hidden and centred, and are not normalised. A lone clip with
    // blackoutValue 1 at weight 0.5 gives 0.5, and with no weight at all the iris opens.
    float blackOut = 0;
    float textValue = 0;
    Vec2 position(0.0f);
    std::string text;
    float best = 0;
    for (const ClipInput& input : inputs)
        if (const auto* clip = input.As<BlackOutClip>())
        {
            blackOut += input.weight * clip->blackoutValue;
            textValue += input.weight * clip->textValue;
            position += input.weight * clip->targetPosition;
            // A caption cannot be blended, so the heaviest clip supplies it, even when its text is
            // empty. The comparison is strict: at 0.5 against 0.5 the earlier input keeps the
            // caption.
            if (input.weight > best)
            {
                text = clip->text;
                best = input.weight;
            }
        }
    if (!blackOutController)
        return;
    if (!text.empty())
        text = LocaleController::instance().GetLabel(text);
    blackOutController->SetBlackOut(blackOut, textValue, position, text);
}

void BlackOutMixerBehaviour::OnDestroy(const MixerContext& context)
{
    // Cut short, the black-out is left as the end of the track leaves it: open
    // unless a clip holds it there.
    if (!blackOutController || !context.IsEndingEarly())
        return;
    // Inputs are built by hand as they would stand at the end. With a duration of 10, a clip that
    // starts at 2 gets local time 8 and its weight at 10.
    std::vector<ClipInput> ending;
    const float end = context.Director().duration();
    for (const auto& clip : context.GetTrack().clips)
        ending.push_back({clip.get(), clip->WeightAt(end), end - clip->start});
    Evaluate(context, ending);
}

} // namespace game

template class engine::Registered<game::BlackOutTrack>;
template class engine::Registered<game::BlackOutClip>;
template class engine::Registered<game::BlackOutMixerBehaviour>;
