#include "characters/base/CharacterNeighbours.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/resources/LoadManager.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "core/util/StringFunctions.h"
#include "engine/assets/Assets.h"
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

Ref<TalkStudentWindowController> NewStudentBubble()
{
    return nullptr;
}

bool IsSpeechBubble(const Ref<TalkWindowController>& /*bubble*/)
{
    return false;
}

bool IsStudentBubble(const Ref<TalkWindowController>& /*bubble*/)
{
    return false;
}

void ShowInBubble(const Ref<TalkWindowController>& /*bubble*/, const std::string& /*text*/,
                  const Ref<CharacterBaseScriptController>& /*figure*/, bool /*isDisappear*/, bool /*checkForPaused*/)
{
}

void CloseBubble(const Ref<TalkWindowController>& /*bubble*/) {}

namespace
{

bool BundlesAreUp()
{
    return AssetBundlesManager::isInstantiated() && AssetBundlesManager::instance()->areBundlesLoaded();
}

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

std::vector<std::string> CastOfTimeline(const Ref<SceneObject>& /*timelineTemplate*/)
{
    return {};
}

Ref<PlayableDirector> BindTimeline(const Ref<SceneObject>& /*instance*/,
                                   const std::vector<Ref<CharacterBaseScriptController>>& /*cast*/)
{
    return nullptr;
}

void SettleTimelineCast(const Ref<SceneObject>& /*instance*/) {}

void RemoveEffect(const Ref<SceneObject>& effect)
{
    Destroy(effect);
}

}
