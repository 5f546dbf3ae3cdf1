#pragma once

#include "engine/render/DrawList.h"

#include <map>
#include <optional>

namespace engine
{

/// The shader programs, each compiled when it is first used. They go with their context.
class GlPrograms
{
public:
    void Use(DrawList::Program program, const Vec4& parameters);

private:
    struct Linked
    {
        unsigned id = 0;
        int parametersLocation = -1;
        /// What its parameters hold, so that setting them again to the same is skipped: the driver takes any setting as a
        /// change of state.
        std::optional<Vec4> parameters;
    };

    static Linked Link(DrawList::Program program);

    std::map<DrawList::Program, Linked> programs;
};

}
