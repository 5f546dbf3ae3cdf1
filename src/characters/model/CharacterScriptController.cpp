/*
 * Drives a character that is drawn as an animated model. Init finds the animator, the model and
 * its event controller, after which commands arrive as broadcast events, as described operations
 * or as direct calls. Both the event listener and PlayCommand parse their arguments and end in the
 * virtual PlayAnimation, so a derived figure changes the answer to both by overriding one method.
 * Turns asked for by Rotate and Turn go through TurnTo. Changes to the animator's Sit bool made
 * here are paired with NoteSit, which records the scene behind them for KeepsSitThroughStop.
 */
#include "characters/model/CharacterScriptController.h"

#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "characters/animator/AnimatorProperties.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/base/EventArgument.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/events/ModelEventController.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "core/util/StringFunctions.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/figure/Figure.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Material.h"
#include "map/LocationMapController.h"
#include "story/LuaController.h"

#include <charconv>

#include <fmt/format.h>

// A model figure's set-up, the animation commands that scripts send it, its talk gestures and its answer to a tap.

namespace game
{
namespace
{

/// Commands and cross-fades that name no time of their own take this long.
constexpr float commandFadeSeconds = 0.5f;
constexpr float sitIdleFadeSeconds = 0.1f;
/// A "PlayAnimation" event without its own seconds.
constexpr float defaultCommandSeconds = 0.05f;
/// A turn asked for by a "Rotate" event takes this long, unless the event asks for longer than the shortest.
constexpr float defaultTurnSeconds = 0.4f;
constexpr float shortestTurnSeconds = 0.2f;
// Added to the seconds of a SetDark command: one of 0.5 darkens over 0.6.
constexpr float darkCommandExtraSeconds = 0.1f;

/// The bools that a pair of commands switches on and off.
const std::map<std::string, std::pair<NameHash, bool>>& BoolCommands()
{
    // Built on the first call and shared by all characters.
    static const std::map<std::string, std::pair<NameHash, bool>> commands{
        {"StartSit", {AnimatorProperties::Sit, true}},
        {"EndSit", {AnimatorProperties::Sit, false}},
        {"StartLie", {AnimatorProperties::Lie, true}},
        {"EndLie", {AnimatorProperties::Lie, false}},
        {"StartCastSit", {AnimatorProperties::CastSit, true}},
        {"EndCastSit", {AnimatorProperties::CastSit, false}},
        {"StartCastStand", {AnimatorProperties::CastStand, true}},
        {"EndCastStand", {AnimatorProperties::CastStand, false}},
        {"StartCastLong", {AnimatorProperties::CastLong, true}},
        {"EndCastLong", {AnimatorProperties::CastLong, false}},
        {"StartCastLong2", {AnimatorProperties::CastLong2, true}},
        {"EndCastLong2", {AnimatorProperties::CastLong2, false}},
        {"StartWind", {AnimatorProperties::Wind, true}},
        {"EndWind", {AnimatorProperties::Wind, false}},
        {"StartBoiler", {AnimatorProperties::Spoon, true}},
        {"EndBoiler", {AnimatorProperties::Spoon, false}},
    };
    return commands;
}

}

CharacterScriptController::CharacterScriptController()
{
    rotateTime = defaultRotateTime;
}

void CharacterScriptController::Describe(Description<CharacterScriptController>& d)
{
    d.Inherit<CharacterBaseScriptController>();
    d.Field("enableMask", &CharacterScriptController::enableMask);
    d.Field("isSit", &CharacterScriptController::isSit);
    d.Field("isLie", &CharacterScriptController::isLie);
    d.Field("isStaff", &CharacterScriptController::isStaff);
    d.Field("animator", &CharacterScriptController::animator);
    d.Field("externalAnimator", &CharacterScriptController::externalAnimator);
    d.Field("hasRotationParameter", &CharacterScriptController::hasRotationParameter);
    d.Field("modelTransform", &CharacterScriptController::modelTransform);
    d.Field("characterSubParticleSystemHelper", &CharacterScriptController::characterSubParticleSystemHelper);
    d.Field("rotateTime", &CharacterScriptController::rotateTime);
    d.Field("onClickBehaviours", &CharacterScriptController::onClickBehaviours);
    d.Field("meshesToAppearAfterCutscene", &CharacterScriptController::meshesToAppearAfterCutscene);
    d.Field("meshesToDisappearAfterCutscene", &CharacterScriptController::meshesToDisappearAfterCutscene);
    d.Operation("SitDown", &CharacterScriptController::SitDown);
    d.Operation("StandUp", &CharacterScriptController::StandUp);
    d.Operation("SitOnBench", &CharacterScriptController::SitOnBench);
    d.Operation("LeaveBench", &CharacterScriptController::LeaveBench);
    // The operation of this name takes one string and goes to PlayCommand, not to the event
    // listener called PlayAnimation.
    d.Operation("PlayAnimation", &CharacterScriptController::PlayCommand);
    d.Operation("Turn", &CharacterScriptController::Turn);
}

void CharacterScriptController::OnWake()
{
    CharacterBaseScriptController::OnWake();
    using Self = CharacterScriptController;
    // The cast picks the overload that takes event arguments; OnDestroy has to name the same one
    // to take the listener off again.
    EventManager::AddListenerArgs("PlayAnimation", this,
                                  static_cast<void (Self::*)(const EventArguments&)>(&Self::PlayAnimation));
    EventManager::AddListenerArgs("Rotate", this, &Self::Rotate);
    EventManager::AddListenerArgs("AttachToObject", this, &Self::AttachToObject);
}

// Gives up the bench before the base cleans up, then removes each listener that OnWake added.
void CharacterScriptController::OnDestroy()
{
    Benches::Leave(Ref<CharacterBaseScriptController>(this));
    CharacterBaseScriptController::OnDestroy();
    using Self = CharacterScriptController;
    EventManager::RemoveListenerArgs("PlayAnimation", this,
                                     static_cast<void (Self::*)(const EventArguments&)>(&Self::PlayAnimation));
    EventManager::RemoveListenerArgs("Rotate", this, &Self::Rotate);
    EventManager::RemoveListenerArgs("AttachToObject", this, &Self::AttachToObject);
}

void CharacterScriptController::ClearActions()
{
    actionListOnClick.clear();
    actionList.clear();
}

// The order matters: the yaw is written to the model or its transform, so FindAnimator has to come
// before SetModelYaw.
void CharacterScriptController::Init(const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight,
                                     float rotation)
{
    CharacterBaseScriptController::Init(sortingLayerName, engineTileWidth, engineTileHeight, rotation);
    FindAnimator();
    SetModelYaw(rotation);
    SetAnimationRotation(true, 0);
    CollectModel();
    LoadTalkAnimationTable("");
}

// A modelTransform that is already set is taken as it is, and the animator and event controller
// are then not searched for. Otherwise the first animator among the children decides all three,
// though an event controller already given is kept.
void CharacterScriptController::FindAnimator()
{
    if (!modelTransform)
    {
        animator = GetComponentInChildren<Animator>();
        if (animator)
        {
            modelTransform = animator->OwnerRef();
            if (!modelEventController)
                modelEventController = animator->GetComponent<ModelEventController>();
        }
    }
    FindModel();
}

// Rebuilds the lists from nothing, so it can be called again after the model changes without
// leaving old or double entries. Every figure in materialList has its stencil value set, to zero
// when the mask is off.
void CharacterScriptController::CollectModel()
{
    materialList.clear();
    for (const auto& figure : mySceneObject->GetComponentsInChildren<Figure>())
    {
        materialList.push_back(figure);
        figure->OwnMaterial().SetFloat(stencilProperty, enableMask ? visibleStencil : 0.0f);
    }
    objectMeshRendererList.clear();
    for (const auto& figure : mySceneObject->GetComponentsInChildren<Figure>(true))
        objectMeshRendererList.push_back(figure);
    activeMeshRenderersAtDisappear.clear();
}

// With a modelTransform only that object is asked for a Figure, not its children. The result may
// be null, and the yaw methods then use the transform instead.
void CharacterScriptController::FindModel()
{
    model = modelTransform ? modelTransform->GetComponent<Figure>() : GetComponentInChildren<Figure>();
}

float CharacterScriptController::ModelYaw() const
{
    if (model)
        return model->yaw;
    return modelTransform ? modelTransform->LocalEuler().y : 0.0f;
}

void CharacterScriptController::SetModelYaw(float degrees)
{
    // The figure's yaw is kept within a full turn, so -45 is stored as 315; a bare transform takes
    // the degrees as given.
    if (model)
        model->SetYaw(Repeat(degrees, 360.0f));
    else if (modelTransform)
        modelTransform->SetLocalEuler({0.0f, degrees, 0.0f});
}

Quat CharacterScriptController::YawRotation(float degrees)
{
    const float half = glm::radians(degrees) / 2.0f;
    return Quat(std::cos(half), 0.0f, std::sin(half), 0.0f);
}

// The inverse of YawRotation, in the range from 0 up to 360. It reads y and w alone, so it suits
// rotations about the y axis. A quaternion and its negative give the same yaw, since the doubled
// angle differs by one full turn.
float CharacterScriptController::YawOf(const Quat& rotation)
{
    return Repeat(glm::degrees(2.0f * std::atan2(rotation.y, rotation.w)), 360.0f);
}

void CharacterScriptController::PlayWalk()
{
    if (modelEventController)
        modelEventController->PlayWalk();
    else
        CharacterBaseScriptController::PlayWalk();
}

void CharacterScriptController::PlayVoice()
{
    // The model's voice is copied the first time it is needed. Once it is filled in, a later
    // change of the model's voice is not picked up; while both are empty, each call asks again.
    if (voice.empty() && modelEventController)
    {
        voice = modelEventController->voice;
        voiceSyllables = modelEventController->voiceSyllables;
    }
    CharacterBaseScriptController::PlayVoice();
}

void CharacterScriptController::SetAnimatorParametr(const std::string& name, bool value)
{
    if (animator)
        animator->SetBool(name, value);
}

// Arguments: the character's name, the yaw in whole degrees and, if wanted, the seconds. Events
// for another name, or without a readable angle, are ignored.
void CharacterScriptController::Rotate(const EventArguments& objects)
{
    const auto who = EventArgument::Text(objects, 0);
    const auto angle = EventArgument::Integer(objects, 1);
    if (!isActive || !who || !CompareName(*who) || !angle)
        return;
    // A seated character keeps its facing, so the turn is dropped rather than put off until it
    // stands.
    if (isSit && animator && animator->GetBool(AnimatorProperties::Sit))
        return;
    const auto asked = EventArgument::Number(objects, 2);
    // 0.3 seconds is taken as asked, while 0.2, anything less or no number at all gives 0.4.
    TurnTo(*angle, asked && *asked > shortestTurnSeconds ? *asked : defaultTurnSeconds);
}

void CharacterScriptController::TurnTo(int angle, float time)
{
    // In the turn's own slot: a later turn, a walk or a stop ends it, rather than two turns fighting over the figure.
    coroutines().Start(CoroutineType::Rotate, RotateCoroutine(angle, time));
}

void CharacterScriptController::Turn(const std::string& yaw)
{
    int angle = 0;
    const auto [last, error] = std::from_chars(yaw.data(), yaw.data() + yaw.size(), angle);
    // The whole text has to be the number: "-45" is accepted, but "45.5", "45 " and "+45" are
    // logged and turn nothing.
    if (error != std::errc() || last != yaw.data() + yaw.size())
    {
        Logger::LogError(fmt::format("{}: the turn \"{}\" gives no facing in whole degrees", name(), yaw));
        return;
    }
    if (isSit && animator && animator->GetBool(AnimatorProperties::Sit))
        return;
    TurnTo(angle, defaultTurnSeconds);
}

// Arguments: priority, name, command, then the optional external flag, seconds and a float value,
// which default to false, 0.05 and 0.
void CharacterScriptController::PlayAnimation(const EventArguments& objects)
{
    const auto priority = EventArgument::Priority(objects, 0);
    const auto who = EventArgument::Text(objects, 1);
    const auto command = EventArgument::Text(objects, 2);
    // A priority equal to the character's own is let through; only a lower one is refused.
    if (!isActive || !priority || *priority < scriptPriority() || !who || !CompareName(*who) || !command)
        return;
    PlayAnimation(*command, EventArgument::Flag(objects, 3).value_or(false),
                  EventArgument::Number(objects, 4).value_or(defaultCommandSeconds),
                  EventArgument::Number(objects, 5).value_or(0.0f));
}

// Takes a command with optional seconds after the first space: "Appear 2" appears in 2 seconds,
// "Appear" in 0.05. Text that is not wholly a number, a negative number or a space with nothing
// behind it is logged, and the command is not played.
void CharacterScriptController::PlayCommand(const std::string& command)
{
    const auto space = command.find(' ');
    const std::string commandName = command.substr(0, space);
    float seconds = defaultCommandSeconds;
    if (space != std::string::npos)
    {
        const std::string rest = command.substr(space + 1);
        const auto [last, error] = std::from_chars(rest.data(), rest.data() + rest.size(), seconds);
        if (error != std::errc() || last != rest.data() + rest.size() || seconds < 0.0f)
        {
            Logger::LogError(fmt::format("{}: the command \"{}\" gives no seconds that it could take", name(), command));
            return;
        }
    }
    if (!commandName.empty())
        PlayAnimation(commandName, false, seconds, 0.0f);
}

// Counts a transition named Move as walking already, before the state itself is reached. Without
// an animator the answer is false, so code that waits for walking has to test the animator as
// well.
bool CharacterScriptController::IsWalkingAnimation() const
{
    if (!animator)
        return false;
    const auto transition = animator->CurrentTransition();
    return animator->CurrentState().Is(AnimatorProperties::Move) ||
           (transition && transition->IsUserName(AnimatorProperties::Move));
}

// Sorts a command by name: the table of bools first, then the names with a meaning of their own,
// and last any other name as a state to fade to. That last case is skipped while the character
// walks, so a gesture does not break its steps.
void CharacterScriptController::PlayAnimation(const std::string& name, bool external, float seconds, float floatValue)
{
    // Without an external animator the command falls through to the character's own.
    if (external && externalAnimator)
    {
        externalAnimator->SetEnabled(true);
        externalAnimator->CrossFadeInFixedTime(name, commandFadeSeconds);
        return;
    }
    if (!animator)
        return;
    if (const auto found = BoolCommands().find(name); found != BoolCommands().end())
    {
        animator->SetBool(found->second.first, found->second.second);
        // Only the Sit pair is recorded; the other bools do not matter to KeepsSitThroughStop.
        if (found->second.first == AnimatorProperties::Sit)
            NoteSit(found->second.second);
    }
    else if (name == "SitIdle")
    {
        // Sets the same bool as StartSit, but also fades straight into the seated state. Unlike
        // SitDown it does not ask for isSit; both put the staff away.
        animator->SetBool(AnimatorProperties::Sit, true);
        NoteSit(true);
        animator->CrossFadeInFixedTime("SitIdle", sitIdleFadeSeconds);
        if (isStaff)
        {
            if (modelEventController)
                modelEventController->Staff(0);
            animator->SetBool(AnimatorProperties::Staff, false);
        }
    }
    else if (name == "ReadBook")
        animator->SetTrigger(AnimatorProperties::ReadBook);
    else if (name == "setDown")
        animator->CrossFadeInFixedTime(AnimatorProperties::Down, seconds);
    else if (name == "Idle")
    {
        // Tested ahead of the walking check, so this command can interrupt a walk. The cell is
        // then read from where the figure really stands, since it may have stopped short of its
        // goal.
        animator->CrossFadeInFixedTime(AnimatorProperties::Idle, commandFadeSeconds);
        currentPoint = LocationMapController::GetPointInArray(currentMapName, mySceneObject->Position(), false);
    }
    else if (name == "Appear")
        StartAppear(seconds, false);
    else if (name == "Disappear")
        StartDisappear(seconds, false);
    else if (name == "SetDark")
        StartCoroutine(SetDark(seconds + darkCommandExtraSeconds, floatValue));
    else if (!IsWalkingAnimation())
        animator->CrossFadeInFixedTime(name, commandFadeSeconds);
}

bool CharacterScriptController::CompareAnimationName(const std::string& animationName)
{
    return CompareAnimationName(NameHash(animationName));
}

// Looks at the current state only: a state still being faded into is found by
// CompareTransactionName, if its transition bears the name.
bool CharacterScriptController::CompareAnimationName(NameHash animationHash)
{
    return animator && animator->CurrentState().Is(animationHash);
}

bool CharacterScriptController::CompareTransactionName(const std::string& transitionName)
{
    return CompareTransactionName(NameHash(transitionName));
}

bool CharacterScriptController::CompareTransactionName(NameHash transitionHash)
{
    if (!animator)
        return false;
    const auto transition = animator->CurrentTransition();
    return transition && transition->IsUserName(transitionHash);
}

// Sets the animator's triggers for a named animation. Unless forced, a name that is already
// playing or being entered is left alone, so repeated calls do not restart it.
void CharacterScriptController::SetAnimation(const std::string& name, int emojiId, bool forced)
{
    if (!forced && (CompareAnimationName(name) || CompareTransactionName(name)))
        return;
    if (!animator)
        return;
    if (name == "Idle")
        animator->SetTrigger(AnimatorProperties::IsIdle);
    else if (name == "Move")
        animator->SetTrigger(AnimatorProperties::IsMove);
    else if (name == "Run")
    {
        animator->SetTrigger(AnimatorProperties::IsRun);
        animator->SetTrigger(AnimatorProperties::IsMove);
    }
    else if (name == "Talk")
    {
        // The number is set before the trigger, so that it is in place when the animator acts on
        // the trigger.
        animator->SetInteger(AnimatorProperties::EmojiId, emojiId);
        animator->SetTrigger(AnimatorProperties::IsTalk);
    }
    else if (name.size() == 5 && name.starts_with("Idle") && name[4] >= '1' && name[4] <= '4')
    {
        // "Idle1" to "Idle4" become IdleId 0 to 3, so "Idle3" sets 2. Any other name, "Idle5"
        // included, is used as a trigger of its own.
        animator->SetInteger(AnimatorProperties::IdleId, name[4] - '1');
        animator->SetTrigger(AnimatorProperties::IsIdleOther);
    }
    else
        animator->SetTrigger(name);
}

void CharacterScriptController::Talk(const std::string& text, const std::string& emoji, bool isDisappear, bool checkForPaused)
{
    CharacterBaseScriptController::Talk(text, emoji, isDisappear, checkForPaused);
    const int emojiId = emoji.empty() ? 0 : GetEmojiId(emoji);
    // A line of another emotion than the talk under way, as the next of a dialog's lines, plays its own; the same talk
    // again is left to play on.
    SetAnimation("Talk", emojiId, animator && animator->GetInteger(AnimatorProperties::EmojiId) != emojiId);
}

// Does nothing once the table has entries, so the first one loaded stays. An empty argument means
// the character's own name. When no text is found the table stays empty, and each emotion then
// gets number 0.
void CharacterScriptController::LoadTalkAnimationTable(const std::string& characterFileName)
{
    if (!TalkAnimation.empty())
        return;
    const std::string character = characterFileName.empty() ? name() : characterFileName;
    const auto table = CharacterNeighbours::LoadText(character, character + "Animation");
    if (table)
        TalkAnimation = ParseTalkAnimationTable(table->text, character + "Animation");
}

// Reads entries of the form "number,name", each closed by a semicolon. "1, Happy; 2,Sad; 3,Angry"
// gives happy 1 and sad 2; the third is left out because no semicolon follows it.
std::map<std::string, int> CharacterScriptController::ParseTalkAnimationTable(std::string_view text, std::string_view file)
{
    std::map<std::string, int> table;
    // What follows the last ';' is no entry.
    const std::size_t end = text.rfind(';');
    if (end == std::string_view::npos)
        return table;
    for (const std::string& entry : StringFunctions::Split(text.substr(0, end), ';'))
    {
        const std::string trimmed(StringFunctions::Trim(entry));
        const std::size_t comma = trimmed.find(',');
        int number = 0;
        // An entry without its number is a slip of the content's hand: it is passed over, and said once.
        if (comma == std::string::npos ||
            std::from_chars(trimmed.data(), trimmed.data() + comma, number).ptr != trimmed.data() + comma)
        {
            Logger::LogWarning(
                fmt::format("The talk table {} has an entry without its number, passed over: \"{}\"", file, trimmed));
            continue;
        }
        // Names are stored in lower case, the form in which GetEmojiId looks them up. When a name
        // comes twice, the first number is kept, as emplace does not overwrite.
        table.emplace(StringFunctions::ToLower(StringFunctions::Trim(std::string_view(trimmed).substr(comma + 1))), number);
    }
    return table;
}

// Tries the whole name first, then its first and second words: "Happy_Loud_Long" is looked up
// whole, then as "happy", then as "loud", but never as "long". What is not found gets 0, the same
// number as a line without an emotion.
int CharacterScriptController::GetEmojiId(const std::string& emoji)
{
    const std::string lower = StringFunctions::ToLower(emoji);
    if (const auto found = TalkAnimation.find(lower); found != TalkAnimation.end())
        return found->second;
    const auto words = StringFunctions::Split(lower, '_');
    if (words.size() < 2)
        return 0;
    for (const std::string& word : {words[0], words[1]})
        if (const auto found = TalkAnimation.find(word); found != TalkAnimation.end())
            return found->second;
    return 0;
}

// Ignored by a character whose isSit is off. The staff is hidden on the model and its bool cleared
// on the animator here as well, so the state is right even without an event controller.
void CharacterScriptController::SitDown()
{
    if (!isSit || !animator)
        return;
    animator->SetBool(AnimatorProperties::Sit, true);
    NoteSit(true);
    if (isStaff)
    {
        if (modelEventController)
            modelEventController->Staff(0);
        animator->SetBool(AnimatorProperties::Staff, false);
    }
}

void CharacterScriptController::StandUp()
{
    // A character on a bench leaves it through a routine, which replaces any bench routine still
    // running; the Sit bool is not touched here in that case.
    if (bench)
    {
        benchRoutine.Stop();
        benchRoutine = StartCoroutine(StepOffBench());
        return;
    }
    if (!animator)
        return;
    animator->SetBool(AnimatorProperties::Sit, false);
    NoteSit(false);
}

bool CharacterScriptController::IsSeated() const
{
    return animator && animator->GetBool(AnimatorProperties::Sit);
}

// Remembers which scene seated the character, without keeping that scene alive. The separate flag
// is needed because an expired pointer looks the same as no scene at all. Standing up clears both.
void CharacterScriptController::NoteSit(bool seated)
{
    const auto scene = currentBehaviour();
    seatedBy = seated ? scene : nullptr;
    seatedByScene = seated && scene;
}

// True only when one scene seated the character and a different one is now current. If scene A
// seats it and B follows, the answer is yes even after A is gone; during A itself, or with no
// current scene, it is no.
bool CharacterScriptController::KeepsSitThroughStop() const
{
    if (!seatedByScene || !IsSeated())
        return false;
    const auto scene = currentBehaviour();
    return scene && scene != seatedBy.lock();
}

// Answers a tap with one reaction picked from onClickBehaviours. Nothing happens while speaking is
// off, behaviours are disabled globally, the model is missing or inactive, or a Lua script is
// still running.
void CharacterScriptController::OnClick()
{
    if (!isSpeaking || StageDirector::forceDisableBehaviours || !modelEventController || !modelEventController->isActive ||
        (Controllers::lua && !Controllers::lua->isEnded()))
        return;
    if (!onClickBehaviours)
        return;
    // A reaction still under way is not offered again: a second tap does not stack it behind itself.
    std::vector<std::shared_ptr<BaseBehaviour>> offered;
    for (const auto& reaction : onClickBehaviours->behaviours)
        if (!IsBehaviourInQueue(reaction))
            offered.push_back(reaction);
    // The pick can be null, for instance when every reaction is already queued; the tap then does
    // nothing.
    if (const auto picked = StageDirector::GetRandomBehaviour(offered))
        picked->EnqueueForCharacter(Ref<CharacterBaseScriptController>(this));
}

void CharacterScriptController::EnableModel()
{
    if (modelEventController)
        modelEventController->Enable();
}

void CharacterScriptController::DisableModel()
{
    if (modelEventController)
        modelEventController->Disable();
}

void CharacterScriptController::Pause()
{
    CharacterBaseScriptController::Pause();
    // Speed zero holds the pose where it is, so the animation goes on from the same point when
    // unPause runs.
    if (animator)
        animator->speed = 0.0f;
}

void CharacterScriptController::unPause()
{
    CharacterBaseScriptController::unPause();
    // The speed returns to 1, not to a value it had before the pause.
    if (animator)
        animator->speed = 1.0f;
}

}

template class engine::Registered<game::CharacterScriptController>;
