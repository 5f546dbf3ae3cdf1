#pragma once

#include "engine/scene/Component.h"

namespace engine
{

class Data;

/// An operation of a component, named in content: what a button does.
///
/// Written "Close" (the nearest component, from this object upward, that describes it), "Panel/Bar:Fill" (on that object),
/// or {"call": "Choose", "argument": 2}.
struct Callback
{
    static Callback Read(const Data& data);
    Callback Remapped() const { return {target.Remapped(), operation, argument}; }

    explicit operator bool() const { return static_cast<bool>(target); }
    /// Does nothing without a living target. An argument given here is used when the content gives none.
    void operator()(const Argument& given = {}) const;

    Ref<Component> target;
    std::string operation;
    Argument argument;
};

}
