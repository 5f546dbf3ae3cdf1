#pragma once

#include "core/Game.h"

#include <any>

namespace game
{

/// A bus on which components that don't know each other exchange commands by name.
///
/// A listener is a method of a component, taking nothing, one `const std::any&`, or `const EventArguments&`. The three kinds
/// are separate: a raise reaches only the listeners of its own kind.
class EventManager
{
public:
    using EventArguments = std::vector<std::any>;

    template <class T, class Class, class... Parameters>
    static void AddListener(const std::string& message, T* object, void (Class::*method)(Parameters...))
    {
        Handlers<Parameters...>()[message].push_back(
            {object, method, [object, method](Parameters... arguments) { (object->*method)(arguments...); }});
    }

    /// Removes the last added occurrence.
    template <class T, class Class, class... Parameters>
    static void RemoveListener(const std::string& message, T* object, void (Class::*method)(Parameters...))
    {
        auto& handlers = Handlers<Parameters...>()[message];
        for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler)
            if (const auto* held = std::any_cast<decltype(method)>(&handler->method);
                held && *held == method && handler->object == object)
                return void(handlers.erase(std::next(handler).base()));
    }

    template <class T, class Class>
    static void AddListenerArgs(const std::string& message, T* object, void (Class::*method)(const EventArguments&))
    {
        AddListener(message, object, method);
    }

    template <class T, class Class>
    static void RemoveListenerArgs(const std::string& message, T* object, void (Class::*method)(const EventArguments&))
    {
        RemoveListener(message, object, method);
    }

    static void Invoke(const std::string& message);
    /// An empty argument reaches nobody.
    static void Invoke(const std::string& message, const std::any& argument);
    static void Invoke(const std::string& message, const EventArguments& arguments);

    template <class... More>
    static void Invoke(const std::string& message, const std::any& first, const std::any& second, const More&... more)
    {
        Invoke(message, EventArguments{first, second, more...});
    }

    static bool CanBeInvoked(const std::string& message);
    static bool CanBeInvokedArg(const std::string& message, const std::any& argument);
    static bool CanBeInvokedArgs(const std::string& message);
    static void ClearAllEvents();

private:
    template <class... Parameters>
    struct Handler
    {
        Ref<Object> object;
        std::any method;
        std::function<void(Parameters...)> call;
    };

    template <class... Parameters>
    static std::map<std::string, std::vector<Handler<Parameters...>>>& Handlers()
    {
        static std::map<std::string, std::vector<Handler<Parameters...>>> table;
        return table;
    }

    template <class... Parameters>
    static std::vector<Handler<Parameters...>> Listeners(const std::string& message);
};

}
