#include "characters/students/StudentScriptController.h"

#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "characters/appearance/BaseAppearance.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/events/ModelEventController.h"
#include "core/log/Logger.h"
#include "core/props/SceneProps.h"
#include "core/services/EventManager.h"
#include "core/util/StringFunctions.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapController.h"
#include "story/LuaController.h"

#include <fmt/format.h>
#include <set>

// A pupil of the manor: a figure in one of six looks that sits about, takes no taps, and chats in pictures while nobody
// tells the story and somebody can see it.

namespace game
{
namespace
{

constexpr Vec2 colliderSize{0.65f, 0.65f};
/// The three sizes a student comes in, about its drawing's own.
constexpr std::array sizes{0.0115f / 0.012f, 1.0f, 0.0125f / 0.012f};

bool StoryRuns()
{
    return Controllers::lua && !Controllers::lua->isEnded();
}

}

void StudentScriptController::Describe(Description<StudentScriptController>& d)
{
    d.Inherit<CharacterScriptController>();
    d.Operation("SetStudentScale", &StudentScriptController::SetStudentScale);
    d.Operation("RunAction", &StudentScriptController::RunNamedAction);
}

void StudentScriptController::OnWake()
{
    CharacterScriptController::OnWake();
    using Base = CharacterBaseScriptController;
    EventManager::AddListenerArgs("Talk", this, static_cast<void (Base::*)(const EventArguments&)>(&Base::Talk));
    EventManager::AddListenerArgs("Thought", this, static_cast<void (Base::*)(const EventArguments&)>(&Base::Thought));
    EventManager::AddListener("EndTalk", this, &Base::EndTalk);
}

void StudentScriptController::OnDestroy()
{
    CharacterScriptController::OnDestroy();
    using Base = CharacterBaseScriptController;
    EventManager::RemoveListenerArgs("Talk", this, static_cast<void (Base::*)(const EventArguments&)>(&Base::Talk));
    EventManager::RemoveListenerArgs("Thought", this, static_cast<void (Base::*)(const EventArguments&)>(&Base::Thought));
    EventManager::RemoveListener("EndTalk", this, &Base::EndTalk);
}

Ref<SceneObject> StudentScriptController::LoadStudentSkin()
{
    // Drawn at random from the life of the manor, so that a replay draws the same, among the looks that no other
    // student of the area wears: two on one lawn are always told apart. With all six worn, any of the six.
    std::set<std::string> worn;
    for (const auto& other : FindComponents<StudentScriptController>(true))
        if (other && other.Get() != this && other->currentMapName == currentMapName && !other->look.empty())
            worn.insert(other->look);
    std::vector<const char*> free;
    for (const char* candidate : dealOrder)
        if (!worn.contains(candidate))
            free.push_back(candidate);
    if (free.empty())
        free.assign(dealOrder.begin(), dealOrder.end());
    look = free.at(static_cast<std::size_t>(Random::Life().Index(free.size())));
    isSpeaking = false;
    isSit = true;
    const auto source = CharacterNeighbours::LoadTemplate(Bundles::character(look), look);
    return source ? Instantiate(source, OwnerRef()) : nullptr;
}

void StudentScriptController::Init(const std::string& /*sortingLayerName*/, float /*engineTileWidth*/, float /*engineTileHeight*/,
                                   float rotation)
{
    // The students keep to their lawn: a scene that clears their area leaves them where they stand, unseen while it
    // plays, rather than scatter them over the manor.
    SetDisableOutFromCurrentMap(true);
    const auto skin = LoadStudentSkin();
    if (!skin)
    {
        // Without its look a student has nothing to show; it stands on its cell unseen.
        currentPoint = LocationMapController::GetPointInArray(currentMapName, Owner().Position(), false);
        return;
    }
    skin->SetLocalPosition(Vec3(0.0f));
    // A costume that the save gave the student before its look was drawn is put on the look now.
    if (!appearancesController)
        appearancesController = GetComponent<BaseAppearancesController>();
    if (appearancesController && appearancesController->currentAppearanceName())
        appearancesController->ChangeCharacterAppearanceIfNeed(*appearancesController->currentAppearanceName());
    animator = skin->GetComponentInChildren<Animator>();
    modelEventController = animator ? animator->GetComponent<ModelEventController>() : nullptr;
    modelTransform = animator ? animator->OwnerRef() : skin;
    FindAnimator();
    SetModelYaw(rotation);
    Owner().SetTag("Character");
    Owner().SetLayer(LayerByName(charactersLayer));
    SetAnimationRotation(true, 0);
    translateZ = LocationMapController::GetTarnslateZ(currentMapName);
    if (!shadow)
        if (const auto child = skin->Find("Shadow"))
            shadow = child->GetComponent<SpriteRenderer>();
    currentPoint = LocationMapController::GetPointInArray(currentMapName, Owner().Position(), false);
    if (!isFlying)
        LocationMapController::TakePlace(currentMapName, currentPoint.x, currentPoint.y);
    CollectModel();
    if (!collider)
        collider = skin->GetComponent<Collider2D>();
    if (!collider)
        CreateCollider();
}

void StudentScriptController::CreateCollider()
{
    const auto box = Owner().AddComponent<BoxCollider2D>();
    box->size = colliderSize;
    box->offset = Vec2(0.0f);
    collider = box;
}

void StudentScriptController::SetStudentScale()
{
    if (!modelTransform)
        return;
    const float size = sizes.at(static_cast<std::size_t>(Random::Looks().Index(sizes.size())));
    if (!drawnScale || drawnLook != modelTransform)
    {
        drawnScale = modelTransform->LocalScale();
        drawnLook = modelTransform;
    }
    modelTransform->SetLocalScale(*drawnScale * size);
}

int StudentScriptController::GetEmojiId(const std::string& /*body_emoji*/)
{
    return Random::Life().Range(0, 2);
}

bool StudentScriptController::IsInScreen()
{
    const auto flag = GetComponent<InOutScreenFlagController>();
    return !flag || flag->isInScreen();
}

Ref<TalkStudentWindowController> StudentScriptController::CreateTalkWindow()
{
    return CharacterNeighbours::NewStudentBubble();
}

void StudentScriptController::Talk(const std::string& text, const std::string& emoji, bool isDisappear, bool checkForPaused)
{
    if (isPaused || StoryRuns() || !IsInScreen())
        return;
    if (sayDialog && !CharacterNeighbours::IsStudentBubble(sayDialog))
    {
        CharacterNeighbours::CloseBubble(sayDialog);
        sayDialog = {};
    }
    if (!sayDialog)
        sayDialog = CreateTalkWindow();
    if (sayDialog)
        CharacterNeighbours::ShowInBubble(sayDialog, text, Ref<CharacterBaseScriptController>(this), isDisappear, checkForPaused);
    SetAnimation("Talk", emoji.empty() ? 0 : GetEmojiId(emoji), false);
}

void StudentScriptController::RunNamedAction(const std::string& action)
{
    const auto space = action.find(' ');
    const auto kind = EnumFunctions::TryParse<Actions>(action.substr(0, space));
    if (!kind)
    {
        Logger::LogError(fmt::format("{}: there is no action \"{}\"", name(), action));
        return;
    }
    RunAction({*kind, space == std::string::npos ? std::string() : action.substr(space + 1)});
}

bool StudentScriptController::RunAction(std::pair<Actions, std::string> studentsAction)
{
    if ((modelEventController && !modelEventController->isActive) || scriptPriority() >= ScriptsPriority::Background ||
        StoryRuns() || isPaused)
        return false;
    if (studentsAction.first == Actions::PlayAnimation && !isAction)
        SetAnimation(studentsAction.second, 0, false);
    return true;
}

}

template class engine::Registered<game::StudentScriptController>;
