/*
 * Free functions that pass a figure's requests on to the story runner, the bubble windows, the
 * cutscene controllers and the asset loaders, and keep no state of their own. A bubble's path runs
 * from NewBubble or NewStudentBubble through ShowInBubble to CloseBubble; a cutscene's runs from
 * LoadTemplate to CastOfTimeline for the names, then to BindTimeline with a copy of the template.
 * The story runner may be absent, and the functions that ask it then fall back on a plain answer.
 */
#include "characters/base/CharacterNeighbours.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "core/util/StringFunctions.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "cutscenes/timeline/TimelineControllerBase.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "locale/LocaleController.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/effects/EffectController.h"
#include "story/LuaController.h"

// The figures' calls on the story runner, the bubble windows, the cutscene controller and the map's effects.

namespace game::CharacterNeighbours
{
namespace
{

constexpr const char* bubblesFolder = "UI/Elements/";

/// The map's canvas, under which bubbles live; none before the map has one.
Ref<SceneObject> MapCanvas()
{
    const auto& map = Controllers::locationMap();
    return map && map->canvas ? map->canvas->OwnerRef() : nullptr;
}

// The name is appended to the folder, so "TalkWindow" is loaded from "UI/Elements/TalkWindow".
// Without a canvas, a load manager or a template the result is null, so callers must test it.
template <class Bubble>
Ref<Bubble> NewBubbleOf(const char* name)
{
    const auto canvas = MapCanvas();
    if (!canvas || !LoadManager::instance())
        return nullptr;
    const auto source = LoadManager::instance()->LoadResource<Bubble>(std::string(bubblesFolder) + name);
    const Ref<Bubble> bubble = source ? Instantiate(source, canvas) : nullptr;
    // Under all else that the canvas holds: a lesson's dim that lies on it dims the figures' words with the figures.
    if (bubble)
        bubble->Owner().SetAsFirstSibling();
    return bubble;
}

}

void BreakStreamsWith(const Ref<CharacterBaseScriptController>& figure)
{
    if (Controllers::lua && figure)
        Controllers::lua->BreakAllStreamWithThisCharacter(figure, false);
}

// With a story runner the whole decision is its own, and requestedAt matters only there. Without
// one the figure's own priority is compared here: a figure at Click that is asked up to Object is
// raised and gives true, while a second request for Object gives false and changes nothing.
bool RaisePriority(const Ref<CharacterBaseScriptController>& figure, ScriptsPriority priority,
                   std::optional<ScriptsPriority> requestedAt)
{
    if (!figure)
        return false;
    if (Controllers::lua)
        return Controllers::lua->SetScriptPriority(figure, priority, requestedAt);
    // With no story to hold figures, nothing else lets go of the figure first.
    if (figure->scriptPriority() >= priority)
        return false;
    figure->SetScriptPriority(priority);
    return true;
}

ScriptsPriority PriorityToGoBackTo(const Ref<CharacterBaseScriptController>& figure, ScriptsPriority before)
{
    // Only a stream holds a figure in the background; with no story there is no stream to ask.
    if (before != ScriptsPriority::Background || !Controllers::lua)
        return before;
    // A figure that was at Background returns there only while the runner still confirms the hold,
    // else it becomes Free. One that was at Click has already been given Click back above, without
    // this question.
    return Controllers::lua->HoldsAt(figure, before) ? before : ScriptsPriority::Free;
}

Ref<TalkWindowController> NewBubble(BubbleKind kind)
{
    if (kind == BubbleKind::Thought)
        return NewBubbleOf<TalkCloudWindowController>("ThoughtCloudWindow");
    return NewBubbleOf<TalkWindowController>("TalkWindow");
}

Ref<TalkStudentWindowController> NewStudentBubble()
{
    return NewBubbleOf<TalkStudentWindowController>("TalkStudentWindow");
}

// Speech is told by exclusion: a further window class derived from TalkWindowController counts as
// speech until it is ruled out here as well.
bool IsSpeechBubble(const Ref<TalkWindowController>& bubble)
{
    return bubble && !bubble.Is<TalkCloudWindowController>() && !bubble.Is<TalkStudentWindowController>();
}

bool IsStudentBubble(const Ref<TalkWindowController>& bubble)
{
    return bubble.Is<TalkStudentWindowController>();
}

// The figure's shownText is written only when there is a bubble, so a failed NewBubble leaves the
// text of the earlier bubble in place. A bubble without a figure is still filled.
void ShowInBubble(const Ref<TalkWindowController>& bubble, const std::string& text,
                  const Ref<CharacterBaseScriptController>& figure, bool isDisappear, bool checkForPaused)
{
    if (!bubble)
        return;
    bubble->Init(text, figure, isDisappear, checkForPaused);
    if (figure)
        figure->shownText = text;
}

void CloseBubble(const Ref<TalkWindowController>& bubble)
{
    if (bubble)
        bubble->Destroy();
}

bool StoryRuns()
{
    return Controllers::lua && !Controllers::lua->isEnded();
}

std::string BubbleLineText(const std::string& textTag)
{
    // A missing record comes back as a null pointer, which becomes an empty string; a found text
    // is copied for the caller.
    const auto* record = LocaleController::instance().GetMissionBubbleLocale(textTag, false);
    return record ? record->text : std::string();
}

Subscription OnLanguageChange(std::function<void()> handler)
{
    // The signal passes two locales and the handler takes none, so a handler that needs the new
    // language has to ask for it itself.
    return LocaleController::localeChanged.Subscribe([handler = std::move(handler)](Locale, Locale) { handler(); });
}

std::vector<std::string> CastOfTimeline(const Ref<SceneObject>& timelineTemplate)
{
    return TimelineControllerBase::GetUsedCharacterNames(timelineTemplate);
}

Ref<PlayableDirector> BindTimeline(const Ref<SceneObject>& instance, const std::vector<Ref<CharacterBaseScriptController>>& cast)
{
    if (!instance)
        return nullptr;
    // The cast is bound before the player is returned, so the caller can start it at once. A copy
    // without this controller on its root still gives its player, with no cast bound.
    if (const auto controller = instance->GetComponent<TimelineControllerBase>())
        controller->Init(cast);
    return instance->GetComponentInChildren<PlayableDirector>();
}

bool IsStoryCutscene(const PlayableDirector& director)
{
    const auto controller = director.Owner().GetComponentInParent<TimelineControllerBase>();
    return controller && controller->isMissionCutscene();
}

bool SpotIsMended(const std::string& spot)
{
    for (const auto& changing : FindComponents<ChangingObjectScriptController>(false))
        if (changing && changing->Owner().Name() == spot)
            return changing->isActivated;
    // Reached when no object bears the name. Where several share it, the first one found has
    // already decided the answer.
    return false;
}

void SettleTimelineCast(const Ref<SceneObject>& instance,
                        const std::function<bool(const Ref<CharacterBaseScriptController>&)>& settles)
{
    if (!instance)
        return;
    if (const auto controller = instance->GetComponent<TimelineControllerBase>())
        controller->SetCurrentPointsInCharacters(settles);
}

namespace
{

bool BundlesAreUp()
{
    return AssetBundlesManager::isInstantiated() && AssetBundlesManager::instance()->areBundlesLoaded();
}

// The bundle's name is lowered only for the lookup in the build's packs: "Scenes" and "Walk"
// become "scenes/Walk" there, with the asset's own case kept. The bundle manager's path gets both
// names unchanged, and its settings take the asset's name first.
template <class T>
Loaded<T> Load(const std::string& bundle, const std::string& name)
{
    if (BundlesAreUp())
        return LoadManager::instance()->LoadResource<T>(LoadSettings::Bundle(name, bundle));
    return Assets::Find<T>(StringFunctions::ToLower(bundle) + "/" + name);
}

}

Ref<SceneObject> LoadTemplate(const std::string& bundle, const std::string& name)
{
    return Load<SceneObject>(bundle, name);
}

AssetRef<TextAsset> LoadText(const std::string& bundle, const std::string& name)
{
    return Load<TextAsset>(bundle, name);
}

AssetRef<BehavioursContainer> LoadBehaviours(const std::string& bundle, const std::string& name)
{
    return Load<BehavioursContainer>(bundle, name);
}

void RemoveEffect(const Ref<SceneObject>& effect)
{
    if (const auto controller = effect ? effect->GetComponent<EffectController>() : nullptr)
        controller->WaitAndDestroy();
    else
        Destroy(effect);
}

}
