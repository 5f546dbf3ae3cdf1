#include "characters/base/CharacterNeighbours.h"

#include "characters/base/CharacterBaseScriptController.h"
#include "engine/scene/SceneObject.h"

// Until the story runner's streams, the bubble windows and the map's effects have their bodies, a figure gets the answers
// of a map without them: no stream holds it, no bubble template loads, and an effect simply goes.

namespace game::CharacterNeighbours
{

void BreakStreamsWith(const Ref<CharacterBaseScriptController>& /*figure*/) {}

bool RaisePriority(const Ref<CharacterBaseScriptController>& figure, ScriptsPriority priority)
{
    if (!figure || figure->scriptPriority() >= priority)
        return false;
    figure->SetScriptPriority(priority);
    return true;
}

Ref<TalkWindowController> NewBubble(BubbleKind /*kind*/)
{
    return nullptr;
}

bool IsSpeechBubble(const Ref<TalkWindowController>& /*bubble*/)
{
    return false;
}

void ShowInBubble(const Ref<TalkWindowController>& /*bubble*/, const std::string& /*text*/,
                  const Ref<CharacterBaseScriptController>& /*figure*/, bool /*isDisappear*/, bool /*checkForPaused*/)
{
}

void CloseBubble(const Ref<TalkWindowController>& /*bubble*/) {}

void RemoveEffect(const Ref<SceneObject>& effect)
{
    Destroy(effect);
}

}
