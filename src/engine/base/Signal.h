#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{

namespace detail
{
struct Listener
{
    Ref<Object> owner;
    bool hasOwner = false;
    bool cancelled = false;

    bool Listens() const { return !cancelled && (!hasOwner || owner); }
};
}

/// Keeps a listener on a signal for as long as it exists itself.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Listener> listener) : listener(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        Cancel();
        listener = std::move(other.listener);
        return *this;
    }
    ~Subscription() { Cancel(); }

    void Cancel()
    {
        if (const auto held = listener.lock())
            held->cancelled = true;
        listener.reset();
    }

private:
    std::weak_ptr<detail::Listener> listener;
};

/// Calls its listeners in the order in which they came. One added during a call waits for the next.
template <class... Arguments>
class Signal
{
public:
    using Handler = std::function<void(Arguments...)>;

    Subscription Subscribe(Handler handler) { return Subscription(Append({}, std::move(handler))); }
    /// Listens until the owner is destroyed or removed.
    void Add(const Ref<Object>& owner, Handler handler) { Append({owner, true}, std::move(handler)); }
    /// Listens for as long as the signal exists.
    void Add(Handler handler) { Append({}, std::move(handler)); }

    void Remove(const Ref<Object>& owner)
    {
        for (const auto& slot : slots)
            slot->cancelled |= slot->hasOwner && slot->owner == owner;
    }

    void Clear()
    {
        for (const auto& slot : slots)
            slot->cancelled = true;
    }

    void operator()(Arguments... arguments) const
    {
        for (const auto& slot : std::vector(slots))
            if (slot->Listens())
                slot->handler(arguments...);
    }

private:
    struct Slot : detail::Listener
    {
        Handler handler;
    };

    std::shared_ptr<Slot> Append(detail::Listener listener, Handler handler)
    {
        std::erase_if(slots, [](const auto& slot) { return !slot->Listens(); });
        return slots.emplace_back(std::make_shared<Slot>(Slot{std::move(listener), std::move(handler)}));
    }

    std::vector<std::shared_ptr<Slot>> slots;
};

}
