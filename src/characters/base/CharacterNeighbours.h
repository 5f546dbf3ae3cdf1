#pragma once

#include "characters/base/ScriptsPriority.h"
#include "core/Game.h"
#include "engine/base/Signal.h"

#include <functional>
#include <optional>

namespace engine
{
class PlayableDirector;
}

namespace game
{
class CharacterBaseScriptController;
class BehavioursContainer;
class TalkStudentWindowController;
class TalkWindowController;

/// What figures ask of the story runner, the bubbles and the map's effects, in one place.
namespace CharacterNeighbours
{

/// The story lets go of every stream that holds the figure, and of its bubble.
void BreakStreamsWith(const Ref<CharacterBaseScriptController>& figure);
/// The story runner plays a script (a scene of the story) now.
bool StoryRuns();
/// The story raises the figure to the priority, only upwards; false when it holds it there or higher already. The
/// streams that hold the figure let go of it, except those at the priority the request came with, which sent it.
bool RaisePriority(const Ref<CharacterBaseScriptController>& figure, ScriptsPriority priority,
                   std::optional<ScriptsPriority> requestedAt = std::nullopt);
/// The priority a figure raised for a while goes back to: the one it had, unless a stream held it at that one and no
/// longer does, when it is free.
ScriptsPriority PriorityToGoBackTo(const Ref<CharacterBaseScriptController>& figure, ScriptsPriority before);

enum class BubbleKind
{
    Speech,
    Thought
};

/// A new bubble of the kind under the map's canvas; none without its template or the canvas.
Ref<TalkWindowController> NewBubble(BubbleKind kind);
/// A student's bubble, a picture in place of words.
Ref<TalkStudentWindowController> NewStudentBubble();
bool IsSpeechBubble(const Ref<TalkWindowController>& bubble);
bool IsStudentBubble(const Ref<TalkWindowController>& bubble);
void ShowInBubble(const Ref<TalkWindowController>& bubble, const std::string& text,
                  const Ref<CharacterBaseScriptController>& figure, bool isDisappear, bool checkForPaused);
void CloseBubble(const Ref<TalkWindowController>& bubble);
/// A bubble line's text in the language now chosen; empty when no table holds the tag.
std::string BubbleLineText(const std::string& textTag);
/// Raised when the player has chosen another language.
Subscription OnLanguageChange(std::function<void()> handler);

/// A template or a text of the figures' bundles: through the bundles once they are up, else from the build's own packs.
Ref<SceneObject> LoadTemplate(const std::string& bundle, const std::string& name);
AssetRef<TextAsset> LoadText(const std::string& bundle, const std::string& name);
AssetRef<BehavioursContainer> LoadBehaviours(const std::string& bundle, const std::string& name);

/// The names of the figures that a cutscene template binds.
std::vector<std::string> CastOfTimeline(const Ref<SceneObject>& timelineTemplate);
/// Binds a copy of a cutscene to its cast; the copy's player, or none when it has no cutscene to play.
Ref<PlayableDirector> BindTimeline(const Ref<SceneObject>& instance, const std::vector<Ref<CharacterBaseScriptController>>& cast);
/// The director plays a cutscene of the story, not an ambient scene.
bool IsStoryCutscene(const PlayableDirector& director);
/// Leaves the cast as the cutscene's end would: each on the cell under it, idle, and on to its next scene. A figure that
/// the filter holds back is left as it is.
void SettleTimelineCast(const Ref<SceneObject>& instance,
                        const std::function<bool(const Ref<CharacterBaseScriptController>&)>& settles);

/// The renovation spot of that name has been given its first look; false when the map has no such spot.
bool SpotIsMended(const std::string& spot);

/// Through the effect's own graceful end where it has one.
void RemoveEffect(const Ref<SceneObject>& effect);

}

}
