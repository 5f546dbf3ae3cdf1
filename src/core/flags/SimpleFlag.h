#pragma once

#include "core/Game.h"

namespace game
{

namespace flags
{
void LogFlagError(const std::string& flagName, const char* problem);
std::string ItemText(bool hostIsNotSpecified, const Ref<Component>& host, float elapsedTime, bool ignoreInGet);
}

/// One hold on a SimpleFlag. Awaiting its shared pointer waits for its time limit.
template <class T>
class FlagItem : public std::enable_shared_from_this<FlagItem<T>>
{
public:
    explicit FlagItem(Ref<T> host, bool ignoreInGet = false)
        : host(std::move(host)), hostIsNotSpecified(this->host.IsEmpty()), ignoreInGet(ignoreInGet)
    {
    }
    virtual ~FlagItem() = default;

    std::shared_ptr<FlagItem> SetTimeout(float seconds, std::function<void(FlagItem&)> action = nullptr)
    {
        flagTimeout = seconds;
        timeoutAction = std::move(action);
        return this->shared_from_this();
    }

    virtual bool keepWaiting() const { return !timeoutHappened(); }
    virtual void Update(float deltaTime) { elapsedTime += deltaTime; }
    virtual void OnDeleteFromFlag() {}

    bool timeoutHappened() const { return flagTimeout && elapsedTime > *flagTimeout; }
    bool IsHostNull() const { return !host; }
    std::string ToString() const
    {
        return flags::ItemText(hostIsNotSpecified, host.template As<Component>(), elapsedTime, ignoreInGet);
    }

    Ref<T> host;
    bool hostIsNotSpecified;
    /// Such a hold doesn't count for the flag's status.
    bool ignoreInGet;
    float elapsedTime = 0.0f;
    std::optional<float> flagTimeout;
    std::function<void(FlagItem&)> timeoutAction;
};

/// A busy flag: set while somebody holds it. Holds expire, and go with their host. Its owner keeps it by value and updates it.
template <class T>
class SimpleFlag
{
public:
    using Item = FlagItem<T>;
    using Action = std::function<void(SimpleFlag&)>;

    explicit SimpleFlag(std::string flagNameForLogs = "") : flagNameForLogs(std::move(flagNameForLogs)) {}
    SimpleFlag(const SimpleFlag&) = default;
    SimpleFlag& operator=(const SimpleFlag&) = default;
    virtual ~SimpleFlag() = default;

    /// Lets a hold for which the condition is true go before its time.
    SimpleFlag& SetAdditionalCondition(std::function<bool(Item&)> condition)
    {
        additionalCondition = std::move(condition);
        return *this;
    }

    SimpleFlag& SetStatusChangeAction(Action action)
    {
        flagStatusChangeAction = std::move(action);
        return *this;
    }

    /// A flag that stays set for so long logs an error and drops every hold.
    SimpleFlag& SetTimeout(float seconds)
    {
        flagTimeout = seconds;
        return *this;
    }

    SimpleFlag& SetTimeout(float seconds, Action action)
    {
        flagTimeoutAction = std::move(action);
        return SetTimeout(seconds);
    }

    bool Get() const
    {
        for (const auto& item : items)
            if (!item->ignoreInGet)
                return true;
        return false;
    }

    explicit operator bool() const { return Get(); }
    int itemsCount() const { return static_cast<int>(items.size()); }

    virtual std::shared_ptr<Item> Set(std::shared_ptr<Item> item)
    {
        const bool before = Get();
        items.push_back(item);
        CheckStatusChange(before);
        return item;
    }

    std::shared_ptr<Item> Set(const Ref<T>& sender) { return Set(std::make_shared<Item>(sender)); }

    /// By value: the caller's pointer may be the one in the list, and the item must outlive its erasure.
    void Unset(std::shared_ptr<Item> item) // NOLINT(performance-unnecessary-value-param)
    {
        const bool before = Get();
        if (const auto found = std::find(items.begin(), items.end(), item); found != items.end())
        {
            items.erase(found);
            item->OnDeleteFromFlag();
        }
        CheckStatusChange(before);
    }

    /// Drops all holds of that holder.
    void Unset(const Ref<T>& sender)
    {
        for (const auto& item : NewestFirst())
            if (item->host == sender)
                Unset(item);
    }

    void UnsetAll(bool invokeChangedEvent = true)
    {
        const bool before = Get();
        for (const auto& item : NewestFirst())
            item->OnDeleteFromFlag();
        items.clear();
        if (invokeChangedEvent)
            CheckStatusChange(before);
    }

    void Update(float deltaTime)
    {
        for (const auto& item : NewestFirst())
        {
            item->Update(deltaTime);
            if (CanBeRemoved(*item))
                Unset(item);
        }
        if (Get())
            elapsedTimeAfterFirstSet += deltaTime;
        if (!flagTimeout || elapsedTimeAfterFirstSet < *flagTimeout)
            return;

        flags::LogFlagError(flagNameForLogs, " timeout happened");
        elapsedTimeAfterFirstSet = 0.0f;
        UnsetAll(true);
        if (flagTimeoutAction)
            flagTimeoutAction(*this);
    }

    /// In the order in which they were set.
    std::vector<std::shared_ptr<Item>> items;

private:
    /// A copy, since dropping one hold may drop or add others.
    std::vector<std::shared_ptr<Item>> NewestFirst() const { return {items.rbegin(), items.rend()}; }

    bool CanBeRemoved(Item& item) const
    {
        if (!item.hostIsNotSpecified && item.IsHostNull())
        {
            flags::LogFlagError(flagNameForLogs, ": host is null");
            return true;
        }
        return item.timeoutHappened() || (additionalCondition && additionalCondition(item));
    }

    void CheckStatusChange(bool before)
    {
        if (Get() == before)
            return;
        elapsedTimeAfterFirstSet = 0.0f;
        if (flagStatusChangeAction)
            flagStatusChangeAction(*this);
    }

    std::string flagNameForLogs;
    std::function<bool(Item&)> additionalCondition;
    std::optional<float> flagTimeout;
    float elapsedTimeAfterFirstSet = 0.0f;
    Action flagTimeoutAction;
    Action flagStatusChangeAction;
};

/// A flag with one holder: a new one pushes the old one out unnoticed.
template <class T>
class SingleSimpleFlag final : public SimpleFlag<T>
{
public:
    using SimpleFlag<T>::SimpleFlag;
    using SimpleFlag<T>::Set;

    std::shared_ptr<FlagItem<T>> Set(std::shared_ptr<FlagItem<T>> item) override
    {
        this->items.clear();
        return SimpleFlag<T>::Set(std::move(item));
    }

    Ref<T> GetHost() const { return this->items.empty() ? nullptr : this->items.front()->host; }
};

}
