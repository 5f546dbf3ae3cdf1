/*
 * Collects a level's goals and the settings for a board's first filling.
 */
#include "board/files/LevelTargets.h"

#include "board/files/LevelProperties.h"

namespace game
{

namespace
{

template <class T>
void KeepAmongLastTwo(std::vector<T>& list, const T& value)
{
    // Added first and trimmed afterwards: A, B and then C leaves B and C.
    list.push_back(value);
    if (list.size() > 2)
        list.erase(list.begin());
}

}

void LevelTargets::AddTarget(const std::string& name)
{
    KeepAmongLastTwo(names, name);
}

void LevelTargets::AddCount(int count)
{
    KeepAmongLastTwo(counts, count);
}

void InitialGenerationParametres::Read(const LevelProperty& property)
{
    // An empty value keeps what was set before. Without this test `Boolean()` would throw for it.
    if (property.value.empty())
        return;
    if (property.name == "considerBlockers")
        considerBlockers = property.Boolean();
    else if (property.name == "emptyInitialBoard")
        emptyInitialBoard = property.Boolean();
    else if (property.name == "maxGeneratedIceAlarmClocks")
        maxGeneratedIceAlarmClocks = property.Integer();
}

}
