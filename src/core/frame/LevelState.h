#pragma once

#include <concepts>
#include <memory>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

namespace game
{

/// A value of the running level that lives outside its scene. Every one registers itself where it is declared, so that a
/// copy of the level can take them all and put them back without a list of its own.
class LevelStateEntry
{
public:
    LevelStateEntry(const LevelStateEntry&) = delete;
    LevelStateEntry& operator=(const LevelStateEntry&) = delete;

    /// What an entry held when it was taken.
    class Kept
    {
    public:
        virtual ~Kept() = default;
        virtual void Restore() = 0;
        /// Whether the live value is no longer what was kept; values that cannot be compared never count as changed.
        virtual bool Changed() const = 0;
    };

    /// "file:line" of the declaration.
    std::string Where() const;
    virtual std::unique_ptr<Kept> Keep() = 0;

protected:
    explicit LevelStateEntry(std::source_location declared);
    ~LevelStateEntry();

private:
    std::source_location declared;
};

namespace detail
{
template <class T>
class KeptValue final : public LevelStateEntry::Kept
{
public:
    explicit KeptValue(T& live) : live(live), kept(live) {}
    void Restore() override { live = kept; }
    bool Changed() const override
    {
        if constexpr (std::equality_comparable<T>)
            return !(live == kept);
        else
            return false;
    }

private:
    T& live;
    T kept;
};
}

/// Every level value as it was when this was made; `Restore` puts them all back.
class LevelStateSnapshot
{
public:
    LevelStateSnapshot();

    void Restore() const;
    /// Where the values that differ from the snapshot are declared.
    std::vector<std::string> Changed() const;

private:
    std::vector<std::pair<const LevelStateEntry*, std::unique_ptr<LevelStateEntry::Kept>>> kept;
};

/// A level value of type `T`, read like a `T`; reach into it with `*` or `->`.
template <class T>
class LevelState final : public LevelStateEntry
{
public:
    LevelState(T initial = T{}, std::source_location declared = std::source_location::current())
        : LevelStateEntry(declared), value(std::move(initial))
    {
    }

    LevelState& operator=(T next)
    {
        value = std::move(next);
        return *this;
    }

    operator const T&() const { return value; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

    std::unique_ptr<Kept> Keep() override { return std::make_unique<detail::KeptValue<T>>(value); }

private:
    T value;
};

/// A level value that lives elsewhere, as the engine's dice do, carried as a `LevelState` is: declared once, beside what
/// makes it the level's.
template <class T>
class LevelStateOf final : public LevelStateEntry
{
public:
    explicit LevelStateOf(T& live, std::source_location declared = std::source_location::current())
        : LevelStateEntry(declared), live(live)
    {
    }

    std::unique_ptr<Kept> Keep() override { return std::make_unique<detail::KeptValue<T>>(live); }

private:
    T& live;
};

}
