#include "characters/base/CharacterBaseScriptController.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/behaviours/BaseBehaviour.h"
#include "characters/director/StageDirector.h"
#include "core/services/EventManager.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Console.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "map/LocationMapController.h"
#include "sound/SoundManager.h"
#include "story/LuaController.h"

#include <fmt/format.h>

namespace game
{

CharacterBaseScriptController::CharacterBaseScriptController()
    : oneMoveVectorLength(glm::length(Vec2(LocationMapController::engineTileWidth, LocationMapController::engineTileHeight))),
      oneMoveVector(1.0f / LocationMapController::engineTileWidth, 1.0f / LocationMapController::engineTileHeight, 0.0f)
{
}

void CharacterBaseScriptController::Describe(Description<CharacterBaseScriptController>& d)
{
    d.Field("id", &CharacterBaseScriptController::id);
    d.Field("ignoreMaps", &CharacterBaseScriptController::ignoreMaps);
    d.Field("unique", &CharacterBaseScriptController::unique);
    d.Field("shadow", &CharacterBaseScriptController::shadow);
    d.Field("collider", &CharacterBaseScriptController::collider);
    d.Field("offsetVector", &CharacterBaseScriptController::offsetVector);
    d.Field("isFlying", &CharacterBaseScriptController::isFlying);
    d.Field("isSpeaking", &CharacterBaseScriptController::isSpeaking);
    d.Field("audioSource", &CharacterBaseScriptController::audioSource);
    d.Field("stepTime", &CharacterBaseScriptController::stepTime);
    d.Field("flyTime", &CharacterBaseScriptController::flyTime);
    d.Field("appearTime", &CharacterBaseScriptController::appearTime);
    d.Field("disappearTime", &CharacterBaseScriptController::disappearTime);
    d.Field("keepSavedZ", &CharacterBaseScriptController::keepSavedZ);
    d.Field("timeTalk", &CharacterBaseScriptController::timeTalk);
    d.Operation("SayLines", &CharacterBaseScriptController::SayLines);
    d.Field("voice", &CharacterBaseScriptController::voice);
    d.Field("voiceSyllables", &CharacterBaseScriptController::voiceSyllables);
}

bool CharacterBaseScriptController::CompareAnimationName(NameHash /*animationHash*/)
{
    return true;
}

bool CharacterBaseScriptController::CompareTransactionName(NameHash /*transitionHash*/)
{
    return true;
}

void CharacterBaseScriptController::OnWake()
{
    myTransform = OwnerRef();
    mySceneObject = OwnerRef();
    if (!audioSource)
        audioSource = GetComponent<AudioSource>();
    SubscribeToEvents(true);
}

void CharacterBaseScriptController::OnEnable()
{
    if (!myTransform)
        myTransform = OwnerRef();
    if (!mySceneObject)
        mySceneObject = OwnerRef();
    if (SoundManager::instantiated())
        Heard();
}

void CharacterBaseScriptController::OnDisable()
{
    if (std::exchange(isHeard, false) && SoundManager::instantiated())
        SoundManager::instance()->RemoveAudioSource(audioSource);
}

void CharacterBaseScriptController::OnDestroy()
{
    SubscribeToEvents(false);
}

void CharacterBaseScriptController::SubscribeToEvents(bool subscribe)
{
    using Self = CharacterBaseScriptController;
    const auto listen = [this, subscribe](const std::string& event, void (Self::*handler)(const EventArguments&)) {
        if (subscribe)
            EventManager::AddListenerArgs(event, this, handler);
        else
            EventManager::RemoveListenerArgs(event, this, handler);
    };
    listen("AddEffect", &Self::AddEffect);
    listen("DeleteEffect", &Self::DeleteEffect);
    // Through the kind's own handlers.
    listen("MoveToPoint", static_cast<void (Self::*)(const EventArguments&)>(&Self::MoveToPoint));
    listen("ChangeMapAndMoveToPoint", static_cast<void (Self::*)(const EventArguments&)>(&Self::ChangeMapAndMoveToPoint));
    if (isSpeaking)
    {
        listen("Talk", static_cast<void (Self::*)(const EventArguments&)>(&Self::Talk));
        listen("Thought", static_cast<void (Self::*)(const EventArguments&)>(&Self::Thought));
        if (subscribe)
            EventManager::AddListener("EndTalk", this, &Self::EndTalk);
        else
            EventManager::RemoveListener("EndTalk", this, &Self::EndTalk);
    }
    listen("DestoyObject", &Self::DestoyObject);
}

std::string CharacterBaseScriptController::name() const
{
    return mySceneObject ? mySceneObject->Name() : std::string();
}

void CharacterBaseScriptController::SetName(const std::string& newName)
{
    if (mySceneObject)
        mySceneObject->SetName(newName);
}

bool CharacterBaseScriptController::CompareName(const std::string& valueToCompare) const
{
    return valueToCompare == name() || valueToCompare == nameId() || valueToCompare == nameIdInCutscene() ||
           valueToCompare == std::to_string(id);
}

CoroutineManagerForCharacter& CharacterBaseScriptController::coroutines()
{
    if (!_coroutinesManager)
        _coroutinesManager = std::make_unique<CoroutineManagerForCharacter>(Ref<Component>(this));
    return *_coroutinesManager;
}

bool CharacterBaseScriptController::IsFree() const
{
    // A walk into another area is the walker's until it has arrived: an ambient scene would turn it back at the door.
    // Lines said in turn on a tap hold the figure until the last one's bubble has gone: a scene would cut them short.
    return !_disableBehaviours && !isPaused && behavioursQueue.empty() && !IsCrossingAreas() && !tellingLines;
}

bool CharacterBaseScriptController::HeldByStory() const
{
    return _scriptPriority == ScriptsPriority::Background || CharacterNeighbours::StoryRuns();
}

bool CharacterBaseScriptController::IsBehaviourInQueue(const std::shared_ptr<BaseBehaviour>& behaviour) const
{
    return behavioursQueue.Contains(behaviour);
}

std::shared_ptr<BaseBehaviour> CharacterBaseScriptController::currentBehaviour() const
{
    const auto* head = behavioursQueue.Head();
    return head ? *head : nullptr;
}

void CharacterBaseScriptController::EnqueueBehaviour(const std::shared_ptr<BaseBehaviour>& behaviour)
{
    if (StageDirector::forceDisableBehaviours || !behaviour || !behaviour->IsPlayable())
        return;
    // A scene runs for one cast at a time: held twice, its second copy would stay at the head with no cast once the first
    // ends, and the figure would never be free again.
    if (behavioursQueue.Contains(behaviour))
        return;
    const std::shared_ptr<BaseBehaviour> previousHead = currentBehaviour();
    behavioursQueue.Enqueue(behaviour, behaviour->GetPriority());
    // Given while the story has the figure, the scene waits in the queue until the story lets it go.
    const bool mayLaunch = !HeldByStory();
    if (!previousHead)
    {
        if (mayLaunch)
            behaviour->Launch();
    }
    else if (behaviour->IsPriorityHigher(*previousHead))
        // The stopped scene reports back, which takes it out and launches the new head.
        previousHead->Stop();
    if (const auto head = currentBehaviour(); mayLaunch && head && !head->IsPlaying())
        head->Launch();
    lastBehaviour = currentBehaviour();
}

void CharacterBaseScriptController::OnBehaviourStop(const std::shared_ptr<BaseBehaviour>& behaviour)
{
    behavioursQueue.Remove(behaviour);
    if (!isPaused)
        LaunchNextBehaviour();
}

void CharacterBaseScriptController::LaunchNextBehaviour()
{
    if (NavigationController::isInSceneChanging || NavigationController::isInMatch3 || StageDirector::forceDisableBehaviours ||
        stoppingBehaviours)
        return;
    isPaused = false;
    if (behavioursQueue.empty())
    {
        if (Controllers::stageDirector)
            Controllers::stageDirector->EnqueueBehavioursForFreeCharacters();
        else
            Console::Error("stageDirector is null");
    }
    if (const auto head = currentBehaviour(); head && !head->IsPlaying() && !HeldByStory())
        head->Launch();
    lastBehaviour = currentBehaviour();
}

void CharacterBaseScriptController::Pause()
{
    // Paused for another reason (a window over the map), it is not woken by coming into sight.
    pausedOutOfSight = false;
    // One pause pending at a time: one left behind by a second pause would outlive the unpause and take hold after it.
    waitForDisappearAndPauseBehavioursCoroutineInstance.Stop();
    const RoutineHandle pending = StartCoroutine(WaitForDisappearAndPauseBehaviours());
    // A pause with no fade to wait for has taken effect already, and leaves no handle behind.
    waitForDisappearAndPauseBehavioursCoroutineInstance = pending.IsRunning() ? pending : RoutineHandle();
    isPaused = true;
}

void CharacterBaseScriptController::unPause()
{
    isPaused = false;
    pausedOutOfSight = false;
    if (waitForDisappearAndPauseBehavioursCoroutineInstance)
    {
        waitForDisappearAndPauseBehavioursCoroutineInstance.Stop();
        waitForDisappearAndPauseBehavioursCoroutineInstance = {};
    }
    UnpauseAllBehaviours();
}

Routine CharacterBaseScriptController::WaitForDisappearAndPauseBehaviours()
{
    co_await While([this] { return disappearingCoroutineInstance.IsRunning(); });
    PauseAllBehaviours();
    waitForDisappearAndPauseBehavioursCoroutineInstance = {};
}

void CharacterBaseScriptController::PauseAllBehaviours()
{
    isPaused = true;
    behavioursQueue.ForEach([](const std::shared_ptr<BaseBehaviour>& behaviour) { behaviour->Pause(); });
}

void CharacterBaseScriptController::UnpauseAllBehaviours()
{
    isPaused = false;
    behavioursQueue.ForEach([](const std::shared_ptr<BaseBehaviour>& behaviour) { behaviour->Unpause(); });
}

void CharacterBaseScriptController::StopAllBehaviours()
{
    // Paused while they stop, so that none of their reports launches the next; then as paused as before, or a figure
    // that a script stopped would never walk or be given a scene again.
    // A scene's clean-up launches the figure's next one: held back meanwhile, or the area's next scene would start on
    // it and play on, dropped from the queue but not stopped.
    if (stoppingBehaviours)
        return;
    const bool wasPaused = isPaused;
    isPaused = true;
    stoppingBehaviours = true;
    // What another figure's scene gives it meanwhile is stopped too, so that its fellow cast does not wait for it.
    constexpr int rounds = 4;
    for (int round = 0; round < rounds && !behavioursQueue.empty(); ++round)
        behavioursQueue.ForEach([](const std::shared_ptr<BaseBehaviour>& behaviour) { behaviour->Stop(); });
    behavioursQueue.Clear();
    stoppingBehaviours = false;
    isPaused = wasPaused;
}

bool CharacterBaseScriptController::MovePauseCondition() const
{
    return isPaused && (!Controllers::lua || Controllers::lua->isEnded());
}

namespace
{
constexpr int footsteps = 4;

/// One of 1 to `count`, drawn at random, but for the one drawn last.
int NextDraw(int count, int& last)
{
    int drawn = 1 + Random::Looks().Index(static_cast<std::size_t>(std::max(1, count - 1)));
    if (count > 1 && last > 0 && drawn >= last)
        ++drawn;
    return last = drawn;
}
}

Ref<SoundManager> CharacterBaseScriptController::Heard()
{
    const auto sounds = SoundManager::instance();
    if (audioSource && !std::exchange(isHeard, true))
        sounds->AddAudioSource(audioSource);
    return sounds;
}

bool CharacterBaseScriptController::InSight() const
{
    // A drawn figure, or a flat picture; without either, whether it is there at all.
    const Ref<Renderer> drawing = GetComponentInParent<Renderer>();
    return drawing ? drawing->isVisible() : Owner().ActiveInHierarchy();
}

void CharacterBaseScriptController::PlaySound(const std::string& path)
{
    if (audioSource)
        Heard()->PlaySound(audioSource, path, SoundManager::bundle, SoundManager::ClipNameOf(path));
}

void CharacterBaseScriptController::PlayLoopSound(const std::string& path)
{
    if (!audioSource)
        return;
    // A looping clip's event comes again with each of its passes: the loop already playing goes on undisturbed.
    const std::string name = SoundManager::ClipNameOf(path);
    if (audioSource->loop && audioSource->isPlaying() && audioSource->clip && audioSource->clip->name == name)
        return;
    Heard()->PlayLoopSound(audioSource, path, SoundManager::bundle, name);
}

void CharacterBaseScriptController::StopLoopSound(const std::string& path)
{
    if (audioSource && audioSource->clip && audioSource->clip->name == SoundManager::ClipNameOf(path))
        audioSource->loop = false;
}

void CharacterBaseScriptController::PlayWalk()
{
    if (!audioSource || !InSight())
        return;
    const std::string name = fmt::format("character_step_{}", NextDraw(footsteps, lastStep));
    Heard()->PlaySound(audioSource, SoundManager::locationDirectory + name, SoundManager::bundle, name);
}

void CharacterBaseScriptController::PlayVoice()
{
    const auto slash = voice.find('/');
    if (!audioSource || voiceSyllables <= 0 || slash == std::string::npos || !InSight())
        return;
    const std::string name = fmt::format("{}_{}", voice.substr(slash + 1), NextDraw(voiceSyllables, lastSyllable));
    Heard()->PlaySound(audioSource, name, voice.substr(0, slash), name);
}

}
