#pragma once

#include "characters/base/ScriptsPriority.h"
#include "core/Game.h"

namespace game
{
class CharacterBaseScriptController;
class TalkWindowController;

/// What figures ask of the story runner, the bubbles and the map's effects, in one place.
namespace CharacterNeighbours
{

/// The story lets go of every stream that holds the figure, and of its bubble.
void BreakStreamsWith(const Ref<CharacterBaseScriptController>& figure);
/// The story raises the figure to the priority, only upwards; false when it holds it there or higher already.
bool RaisePriority(const Ref<CharacterBaseScriptController>& figure, ScriptsPriority priority);

enum class BubbleKind
{
    Speech,
    Thought
};

/// A new bubble of the kind under the map's canvas; none without its template or the canvas.
Ref<TalkWindowController> NewBubble(BubbleKind kind);
bool IsSpeechBubble(const Ref<TalkWindowController>& bubble);
void ShowInBubble(const Ref<TalkWindowController>& bubble, const std::string& text,
                  const Ref<CharacterBaseScriptController>& figure, bool isDisappear, bool checkForPaused);
void CloseBubble(const Ref<TalkWindowController>& bubble);

/// Through the effect's own graceful end where it has one.
void RemoveEffect(const Ref<SceneObject>& effect);

}

}
