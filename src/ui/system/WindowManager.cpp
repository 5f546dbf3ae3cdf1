/*
 * Keeps track of what the interface has open, and closes, hides or brings it back. Windows, views,
 * bars and sheets sit in stacks, three further entities in single slots, and those that stand
 * aside in a separate list, which the IsOpened checks don't count. The map's characters follow
 * this state: AccountOpen looks before an entity is added and AccountClose after one is removed,
 * so that both see whether anything else is open.
 */
#include "ui/system/WindowManager.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "core/frame/SingletonGoInstancer.h"
#include "map/LocationMapController.h"
#include "ui/system/BarController.h"
#include "ui/system/SheetController.h"
#include "ui/system/ViewController.h"
#include "ui/system/WindowController.h"

namespace game
{

Ref<WindowManager> WindowManager::instance()
{
    Instantiate();
    return current;
}

void WindowManager::Instantiate()
{
    SingletonGoInstancer<WindowManager>::Lasting(current, "Common/Prefabs/WindowManager");
}

// Builds a new list, so callers can walk it while closing entities changes the stacks. Empty slots
// go in as null and are then erased.
std::vector<Ref<UIEntityBehavour>> WindowManager::entities()
{
    std::vector<Ref<UIEntityBehavour>> open;
    const auto append = [&](const auto& more) { open.insert(open.end(), more.begin(), more.end()); };
    append(windows.GetEntities());
    append(views.GetEntities());
    append(bars.GetEntities());
    append(sheets.GetEntities());
    append(std::vector{selectWindow, tasksWindow, letter});
    std::erase(open, nullptr);
    return open;
}

std::map<UIEntityKind, bool> WindowManager::GetOpenedTypes() const
{
    using enum UIEntityKind;
    return {{Window, windows.isOpened()},
            {View, views.isOpened()},
            {Bar, bars.isOpened()},
            {Sheet, sheets.isOpened()},
            {SelectMenu, selectWindow != nullptr},
            {TasksMenu, tasksWindow != nullptr},
            {Letter, letter != nullptr}};
}

bool WindowManager::IsOpened(UIEntityKind kind) const
{
    return GetOpenedTypes().at(kind);
}

bool WindowManager::IsOpened(bool considerIsLoading) const
{
    // Polled in every frame of a level, so it builds no map.
    return (considerIsLoading && isLoadingUiEntity) || windows.isOpened() || views.isOpened() || bars.isOpened() ||
           sheets.isOpened() || selectWindow || tasksWindow || letter;
}

bool WindowManager::IsThereSuchEntity(const std::string& name)
{
    return std::ranges::any_of(entities(), [&](const auto& entity) { return entity->prefabName() == name; });
}

bool WindowManager::isThereHided() const
{
    return hidedEntities.isOpened();
}

void WindowManager::AddTasksMenu(const Ref<UIEntityBehavour>& menu, bool accountOpen)
{
    if (tasksWindow)
        return;
    AccountOpen(accountOpen);
    tasksWindow = menu;
}

void WindowManager::RemoveTasksMenu(bool accountClose)
{
    // Emptied first, or AccountClose would count this menu as still open and leave the characters
    // hidden.
    tasksWindow = nullptr;
    AccountClose(accountClose);
}

bool WindowManager::CloseTaskMenu()
{
    if (!tasksWindow)
        return false;
    tasksWindow->CloseBySystem();
    return true;
}

bool WindowManager::CloseAll()
{
    const auto open = entities();
    for (const auto& entity : open)
        entity->CloseBySystem();
    // Tells that something was open, not that it has gone: a window may still be playing its
    // closing animation.
    return !open.empty();
}

bool WindowManager::HideAll()
{
    const auto open = entities();
    for (const auto& entity : open)
        entity->Hide();
    return !open.empty();
}

bool WindowManager::UnhideLast()
{
    if (hidedEntities.GetEntities().empty())
        return false;
    hidedEntities.active()->Launch();
    return true;
}

bool WindowManager::CloseHidden()
{
    // Copied because the loop removes from the list itself. Each entity leaves the list before it
    // closes, since ShowCharacters does nothing while anything is listed there.
    const std::vector<Ref<UIEntityBehavour>> hidden = hidedEntities.GetEntities();
    for (const auto& entity : hidden)
    {
        hidedEntities.Remove(entity);
        entity->CloseBySystem();
    }
    return !hidden.empty();
}

void WindowManager::SetIsTouchInsideUI(bool status, const Ref<Component>& sender)
{
    lastWindowWithTouchInsideUI = sender;
    isTouchInsideUI = status;
}

void WindowManager::AccountOpen(bool account)
{
    // An entity on its way counts as open too, so a loader has to clear isLoadingUiEntity before
    // it launches one.
    if (account && !IsOpened(true))
        ShowCharacters(false);
}

void WindowManager::AccountClose(bool account)
{
    if (account && !IsOpened(true) && !NavigationController::isInSceneChanging)
        ShowCharacters(true);
}

void WindowManager::ShowCharacters(bool visible) const
{
    // While anything stands aside, the characters are neither hidden nor shown. A window opened
    // over hidden ones may be the only one counted as open, and its closing would otherwise bring
    // the characters out too soon.
    if (const auto& map = Controllers::locationMap(); map && map->isReady && !isThereHided())
        map->SetCharactersVisibilityAndPauseStatus(visible, true);
}

}

template class engine::Registered<game::WindowManager>;
