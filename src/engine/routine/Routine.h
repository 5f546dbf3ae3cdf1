#pragma once

#include "engine/scene/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <span>
#include <string_view>

namespace engine
{

namespace detail
{
struct RoutinePromise;
struct RoutineState;
}

/// Work that goes on over several frames: a coroutine. Calling one only makes it; await it or start it on a component.
///
/// It may await another Routine, a Wait, a RoutineHandle, or any object (or shared pointer to one) with `keepWaiting()`,
/// which is polled once a frame. Awaiting something empty costs one frame; awaiting something that has ended costs none.
class [[nodiscard]] Routine
{
public:
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)), promise(other.promise) {}
    Routine& operator=(Routine other) noexcept
    {
        std::swap(frame, other.frame);
        std::swap(promise, other.promise);
        return *this;
    }
    ~Routine();

    /// A routine that ends at once.
    static Routine Done();

    explicit operator bool() const { return static_cast<bool>(frame); }
    /// The signature of the function that made it.
    std::string_view Name() const;
    /// Runs it to its end inside the call, skipping every wait.
    void RunWithoutWaiting() &&;

private:
    friend struct detail::RoutinePromise;
    friend struct detail::RoutineState;

    std::coroutine_handle<> frame;
    detail::RoutinePromise* promise = nullptr;
};

/// A started routine. Dropping the handle doesn't stop it.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state(std::move(state)) {}

    /// Whether it names a routine, running or ended.
    explicit operator bool() const { return state != nullptr; }
    bool IsRunning() const;
    /// Ends it and the routines nested in it. One that stops itself runs on to its next wait.
    void Stop() const;
    /// How often it has waited so far.
    int WaitCount() const;

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend struct detail::RoutinePromise;
    friend struct detail::RoutineState;

    std::shared_ptr<detail::RoutineState> state;
};

/// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait
{
    enum class Kind
    {
        Frames,
        Seconds,
        RealSeconds,
        Condition,
        EndOfFrame,
        Join
    };

    Kind kind = Kind::Frames;
    double amount = 1.0;
    std::function<bool()> isOver;
    RoutineHandle joined;
};

Wait NextFrame();
/// No wait at all for 0.
Wait Frames(int count);
/// Scaled time. It ends in the first later step that reaches its time, so 0 costs a frame.
Wait Seconds(float seconds);
/// Unscaled time.
Wait RealSeconds(float seconds);
/// The condition is tested at once, and then once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);
/// Until this step has been drawn.
Wait EndOfFrame();

namespace detail
{

template <class T>
concept Pollable = requires(T& wait) { wait.keepWaiting(); };

struct RoutinePromise
{
    struct WaitAwaiter
    {
        RoutinePromise& promise;
        Wait wait;

        bool await_ready();
        void await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter
    {
        RoutinePromise& promise;
        Routine nested;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() const;
    };

    RoutinePromise() = default;
    explicit RoutinePromise(const Object* owner) : pin(owner) {}
    explicit RoutinePromise(std::shared_ptr<const void> owner) : sharedOwner(std::move(owner)) {}

    Routine Adopt(std::coroutine_handle<> ownFrame);
    std::suspend_always initial_suspend(std::source_location where = std::source_location::current()) noexcept
    {
        name = where.function_name();
        return {};
    }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    NestedAwaiter await_transform(Routine nested) { return {*this, std::move(nested)}; }
    WaitAwaiter await_transform(Wait wait) { return {*this, std::move(wait)}; }
    WaitAwaiter await_transform(const RoutineHandle& handle);

    template <Pollable T>
    WaitAwaiter await_transform(T wait)
    {
        if constexpr (std::is_constructible_v<bool, T>)
            if (!wait)
                return await_transform(NextFrame());
        return await_transform(Until([wait = std::move(wait)]() mutable { return !wait.keepWaiting(); }));
    }

    template <Pollable T>
    WaitAwaiter await_transform(std::shared_ptr<T> wait)
    {
        return await_transform(wait ? Until([wait = std::move(wait)] { return !wait->keepWaiting(); }) : NextFrame());
    }

    std::coroutine_handle<> frame;
    RoutineState* state = nullptr;
    RoutinePromise* parent = nullptr;
    std::exception_ptr failure;
    const char* name = "";
    Pin pin;
    std::shared_ptr<const void> sharedOwner;
};

template <class T>
inline constexpr bool isView = false;
template <class C, class Traits>
inline constexpr bool isView<std::basic_string_view<C, Traits>> = true;
template <class T, std::size_t Extent>
inline constexpr bool isView<std::span<T, Extent>> = true;
template <class T>
inline constexpr bool isView<std::initializer_list<T>> = true;

template <class T>
inline constexpr bool isOwned =
    !std::is_reference_v<T> && !isView<T> && (!std::is_pointer_v<T> || std::is_function_v<std::remove_pointer_t<T>>);

template <class... Parameters>
struct FreePromise : RoutinePromise
{
    static_assert((isOwned<Parameters> && ...), "A routine outlives its call: take parameters by value, objects as Ref<T>");

    Routine get_return_object() { return Adopt(std::coroutine_handle<FreePromise>::from_promise(*this)); }
};

template <class Self, class... Parameters>
struct MemberPromise : RoutinePromise
{
    static_assert((isOwned<Parameters> && ...), "A routine outlives its call: take parameters by value, objects as Ref<T>");

    MemberPromise(Self& self, const Parameters&...) : RoutinePromise(OwnerOf(self)) {}

    Routine get_return_object() { return Adopt(std::coroutine_handle<MemberPromise>::from_promise(*this)); }

    static auto OwnerOf(Self& self)
    {
        if constexpr (std::is_base_of_v<Object, Self>)
            return static_cast<const Object*>(&self);
        else if constexpr (requires { self.shared_from_this(); })
            return std::shared_ptr<const void>(self.shared_from_this());
        else if constexpr (requires { self.RoutineOwner(); })
            return static_cast<const Object*>(&*self.RoutineOwner());
        else
        {
            static_assert(std::is_empty_v<Self>,
                          "A routine must keep its object alive: make it a member of a component, of a class with "
                          "shared_from_this, or of one whose RoutineOwner() gives the component that holds it by value. "
                          "It can take no reference and cannot be a lambda with captures");
            return static_cast<const Object*>(nullptr);
        }
    }
};

}
}

template <class... Parameters>
struct std::coroutine_traits<engine::Routine, Parameters...>
{
    using promise_type = engine::detail::FreePromise<Parameters...>;
};

template <class Self, class... Parameters>
struct std::coroutine_traits<engine::Routine, Self&, Parameters...>
{
    using promise_type = engine::detail::MemberPromise<Self, Parameters...>;
};
