/*
 * Gives the named fields by which a day and a chapter are described, a chapter holding its days by
 * value, and instantiates the registration of both types.
 */
#include "story/chapters/Chapter.h"

#include "engine/describe/Description.h"
#include "engine/graph/NodeGraph.h"

namespace game
{

void Day::Describe(Description<Day>& d)
{
    d.Field("number", &Day::number);
    d.Field("dayFinishItems", &Day::dayFinishItems);
    d.Field("dayFinishRandomItems", &Day::dayFinishRandomItems);
    d.Field("missionListGraph", &Day::missionListGraph);
    d.Field("transitionInfo", &Day::transitionInfo);
}

void Chapter::Describe(Description<Chapter>& d)
{
    d.Field("number", &Chapter::number);
    d.Field("chapterFinishIllustration", &Chapter::chapterFinishIllustration);
    d.Field("days", &Chapter::days);
    d.Field("chapterRewards", &Chapter::chapterRewards);
}

}

// Explicit instantiation emits the members of the template, static data included, though nothing
// here uses them.
template class engine::Registered<game::Day>;
template class engine::Registered<game::Chapter>;
