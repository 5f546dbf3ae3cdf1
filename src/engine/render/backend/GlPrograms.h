#pragma once

#include "engine/render/DrawList.h"

#include <map>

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
    };

    static Linked Link(DrawList::Program program);

    std::map<DrawList::Program, Linked> programs;
};

}
