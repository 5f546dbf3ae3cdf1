/*
 * Calls observers at regular frame intervals and adds up the time that each has waited. Observers
 * are grouped by interval; an update credits the frame's time to a whole group, then calls the
 * slice that the frame number selects. Calls run over copied lists of shared entries, so an
 * observer may join or leave while one is under way.
 */
#include "core/frame/UpdateManager.h"

#include "core/frame/GameController.h"

namespace game
{

Ref<UpdateManager> UpdateManager::instance()
{
    static Ref<UpdateManager> manager;
    if (!manager)
        manager = GameController::instance()->Owner().GetOrAddComponent<UpdateManager>();
    return manager;
}

void UpdateManager::AddObserver(IObserverModified<int>* observer, int framesToPass)
{
    // An interval of -1 would make zero slices, and OnUpdate takes the frame number modulo that
    // count.
    if (!observer || framesToPass < 0)
        return;
    Group& group = dictionary[framesToPass];
    // An entry whose component has died is no duplicate, as a new observer may have been given the
    // same address.
    for (const auto& item : group)
        if (const auto& component = item->component; item->subscriber == observer && (!component || *component))
            return;
    // An observer that isn't an Object gets no reference that could tell of its death, so it must
    // remove itself before it is freed.
    auto* component = dynamic_cast<Object*>(observer);
    group.push_back(std::make_shared<UpdateDictionaryItem>(
        UpdateDictionaryItem{observer, component ? std::optional<Ref<Object>>(component) : std::nullopt}));
}

void UpdateManager::RemoveObserver(IObserverModified<int>* observer, int framesToPass)
{
    const auto group = dictionary.find(framesToPass);
    if (group == dictionary.end())
        return;
    Group& items = group->second;
    // Going from the back finds a live entry before an older dead one with the same address.
    for (std::size_t i = items.size(); i-- > 0;)
    {
        if (items[i]->subscriber != observer)
            continue;
        // A component in the running slice is still called once; anything else may be gone by then.
        if (!items[i]->component)
            items[i]->subscriber = nullptr;
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    if (items.empty())
        dictionary.erase(group);
}

void UpdateManager::NotifyObservers(int framesToPass)
{
    if (const auto group = dictionary.find(framesToPass); group != dictionary.end())
        Call(Group(group->second), framesToPass);
}

int UpdateManager::ObserverCount(int framesToPass) const
{
    const auto group = dictionary.find(framesToPass);
    return group == dictionary.end() ? 0 : static_cast<int>(group->second.size());
}

void UpdateManager::Call(const Group& slice, int framesToPass)
{
    for (const auto& item : slice)
    {
        if (const auto& component = item->component; !item->subscriber || (component && !*component))
            continue;
        item->subscriber->UpdateByObservable(framesToPass, item->elapsedDeltaTimeFromLastCall);
        // Calls made by hand through NotifyObservers reset this too, so the next scheduled call
        // gets just the time since then.
        item->elapsedDeltaTimeFromLastCall = 0.0f;
    }
}

void UpdateManager::OnUpdate()
{
    // Taken first: a group that an observer creates waits for the next frame.
    std::vector<int> keys;
    keys.reserve(dictionary.size());
    for (const auto& group : dictionary)
        keys.push_back(group.first);

    for (const int interval : keys)
    {
        // Looked up again, because an observer called for an earlier interval may have emptied and
        // erased this group.
        const auto found = dictionary.find(interval);
        if (found == dictionary.end())
            continue;
        Group& group = found->second;
        // Dead components go before the counting, or they would take up places in the slices.
        std::erase_if(group, [](const auto& item) { return item->component && !*item->component; });
        for (const auto& item : group)
            item->elapsedDeltaTimeFromLastCall += Time::Delta();

        const int slices = interval + 1;
        const int slice = Time::Frame() % slices;
        const int least = static_cast<int>(group.size()) / slices;
        const int larger = static_cast<int>(group.size()) % slices;
        // The first `larger` slices take one observer more. Seven observers at interval 2 make
        // three slices, starting at 0, 3 and 5 with 3, 2 and 2 members. With fewer observers than
        // slices, some frames call nobody.
        const auto first = group.begin() + (least * slice + std::min(slice, larger));
        Call(Group(first, first + least + (slice < larger ? 1 : 0)), interval);
    }
}

}

template class engine::Registered<game::UpdateManager>;
