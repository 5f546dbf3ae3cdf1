/*
 * Keeps a vertical strip of event icons, at most one for a type, and opens what belongs to an icon
 * when it is clicked. AddToQuere and RemoveFromQuere change the list and then call Arrange, which
 * places the icons and sizes the strip; Appear and Disappear slide the strip by a distance taken
 * from that size. A click goes from MessageQuereIcon up to the controller above it, and for a
 * system letter on to RunSystemEventCoroutine, which removes the icon once no letter is left
 * waiting.
 */
#include "events/MessageQuereController.h"

#include "boot/loading/Controllers.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/ui/RectTransform.h"
#include "events/TransitEventManager.h"
#include "map/LocationMapController.h"
#include "shop/rewards/SystemLetter.h"
#include "shop/rewards/VaultViews.h"
#include "sound/SoundManager.h"
#include "ui/system/WindowManager.h"

#include <algorithm>

namespace game
{

void MessageQuereController::Describe(Description<MessageQuereController>& d)
{
    d.Field("iconPrefs", &MessageQuereController::iconPrefs);
    d.Field("spacing", &MessageQuereController::spacing);
    d.Field("paddingRight", &MessageQuereController::paddingRight);
    d.Field("position", &MessageQuereController::position);
}

void MessageQuereController::OnWake()
{
    Controllers::messageQuereController = this;
    // The resting place, read before any slide has moved the strip: Appear ends here, and
    // AwayPosition measures from here.
    if (const auto rect = GetComponent<RectTransform>())
        startPosition = rect->anchoredPosition();
}

void MessageQuereController::OnStart()
{
    const auto& map = Controllers::locationMap();
    if (!map)
        return;
    Ref<MessageQuereController>& slot = position == EventIconPosition::Left         ? map->messageQuereLeft
                                        : position == EventIconPosition::PlayButton ? map->messageQuerePlay
                                                                                    : map->messageQuere;
    // A filled slot is left alone, so the first queue to start for a position keeps it.
    if (!slot)
        slot = this;
}

void MessageQuereController::OnDestroy()
{
    // Another queue may have put itself here in its own OnWake, and its pointer must then stay.
    if (Controllers::messageQuereController == this)
        Controllers::messageQuereController = nullptr;
}

void MessageQuereController::AddToQuere(TypesOfEvents type)
{
    if (Holds(type))
        return;
    const auto found = iconPrefs.find(type);
    // A type without a usable prefab is passed over silently, and Holds goes on answering false
    // for it.
    if (found == iconPrefs.end() || !found->second || !found->second->root)
        return;
    const auto object = engine::Instantiate(found->second->root, OwnerRef());
    // The icon is told its type here, since its click hands that type back to OnIconClick.
    object->GetOrAddComponent<MessageQuereIcon>()->type = type;
    icons.push_back({type, object});
    Arrange();
}

void MessageQuereController::RemoveFromQuere(TypesOfEvents type)
{
    for (const auto& icon : icons)
        if (icon.type == type)
            engine::Destroy(icon.object);
    // Arrange counts the entries of the list, so the entry has to go first or its gap would
    // remain.
    std::erase_if(icons, [type](const Icon& icon) { return icon.type == type; });
    Arrange();
}

bool MessageQuereController::Holds(TypesOfEvents type) const
{
    return std::ranges::any_of(icons, [type](const Icon& icon) { return icon.type == type; });
}

void MessageQuereController::Arrange()
{
    // With spacing 100, three icons stand at 0, -100 and -200, and the strip becomes 100 wide and
    // 300 high.
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (const auto rect = icons[i].object ? icons[i].object->GetComponent<RectTransform>() : nullptr)
            rect->SetAnchoredPosition({0.0f, -spacing * static_cast<float>(i)});
    // An empty strip gets width 0, which also keeps getSize from adding its padding.
    if (const auto rect = GetComponent<RectTransform>())
        rect->SetSizeDelta({icons.empty() ? 0.0f : spacing, spacing * static_cast<float>(icons.size())});
}

void MessageQuereController::OnIconClick(TypesOfEvents type)
{
    if (LocationMapController::blockInterface != BlockInterface::Free)
        return;
    SoundManager::instance()->PlayButtonClick();
    switch (type)
    {
    case TypesOfEvents::Vault:
        WindowManager::instance()->LaunchVaultWindow();
        break;
    case TypesOfEvents::HeartEvent:
        WindowManager::instance()->LaunchTasks(1, false);
        break;
    case TypesOfEvents::SystemEvent:
        RunSystemEventCoroutine();
        break;
    default:
        break;
    }
}

Routine MessageQuereController::Appear(float time, Vec3 direction)
{
    const auto rect = GetComponent<RectTransform>();
    if (!rect || shown)
        co_return;
    // Set before the slide is awaited, so a second Appear during the slide returns at once.
    shown = true;
    // The icons that follow their queue, such as the vault's, show what holds now as it comes in.
    for (const auto& icon : icons)
        if (const auto vault = icon.object ? icon.object->GetComponent<VaultUiButton>() : nullptr)
            vault->InvokeStartApper();
    co_await CommonOperations::Moving(rect, AwayPosition(direction), startPosition, time, true);
}

Routine MessageQuereController::Disappear(float time, Vec3 direction)
{
    const auto rect = GetComponent<RectTransform>();
    if (!rect || !shown)
        co_return;
    shown = false;
    // Starts from where the strip is now rather than from startPosition, so leaving in the middle
    // of a slide in does not make it jump.
    co_await CommonOperations::Moving(rect, rect->anchoredPosition(), AwayPosition(direction), time, true);
}

// The distance is at least one spacing, so even an empty strip, whose width is 0, has somewhere to
// slide from.
Vec2 MessageQuereController::AwayPosition(Vec3 direction) const
{
    const auto rect = GetComponent<RectTransform>();
    const bool atRight = rect && rect->anchorMin().x > 0.5f;
    // A strip anchored in the right half mirrors the direction: (-1, 0) moves a left strip to the
    // left and a right one to the right, so one direction suits both sides.
    const Vec2 along = atRight ? Vec2(-direction.x, direction.y) : Vec2(direction);
    // Its size counts its distance from the edge, so that nothing of it shows.
    return startPosition + along * std::max(getSize().x, spacing);
}

std::optional<RoutineHandle> MessageQuereController::RunSystemEventCoroutine()
{
    if (LocationMapController::blockInterface != BlockInterface::Free)
        return std::nullopt;
    // Taken out before the check below, so that the check sees only the letters still waiting and
    // the icon goes with the last one.
    const std::any letter = TransitEventManager::instance().PopSystemValue(TypesOfEvents::SystemEvent);
    if (!TransitEventManager::instance().HasSystemValue(TypesOfEvents::SystemEvent))
        RemoveFromQuere(TypesOfEvents::SystemEvent);
    // The pointer form of any_cast gives null for an empty value or one of another type, where the
    // other form would throw.
    const auto* settings = std::any_cast<InGameSystemLetter>(&letter);
    if (!settings)
        return std::nullopt;
    WindowManager::instance()->LaunchSystemLetter(*settings);
    return StartCoroutine(WaitForLetter());
}

Routine MessageQuereController::WaitForLetter()
{
    // While the letter is on its way or open.
    co_await NextFrame();
    co_await While([] {
        const auto windows = WindowManager::instance();
        return windows->isLoadingUiEntity || windows->letter;
    });
}

Vec2 MessageQuereController::getPosition() const
{
    const auto rect = GetComponent<RectTransform>();
    return rect ? rect->anchoredPosition() : Vec2(0.0f);
}

Vec2 MessageQuereController::getSize() const
{
    const auto rect = GetComponent<RectTransform>();
    Vec2 size = rect ? rect->sizeDelta() : Vec2(0.0f);
    // One icon at spacing 100, with paddingRight 10 and startPosition.x -20, grows from (100, 100)
    // to (140, 130). A width of 25 or less is returned without padding.
    if (size.x > 25.0f)
        size += Vec2(2.0f * paddingRight + std::abs(startPosition.x), 3.0f * paddingRight);
    return size;
}

void MessageQuereIcon::Describe(Description<MessageQuereIcon>& d)
{
    d.Field("type", &MessageQuereIcon::type);
    d.Operation("Click", &MessageQuereIcon::Click);
}

void MessageQuereIcon::Click()
{
    // An icon that stands under no queue ignores the click.
    if (const auto queue = GetComponentInParent<MessageQuereController>())
        queue->OnIconClick(type);
}

}

template class engine::Registered<game::MessageQuereController>;
template class engine::Registered<game::MessageQuereIcon>;
