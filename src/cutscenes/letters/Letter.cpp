#include "cutscenes/letters/Letter.h"

#include "engine/describe/Description.h"
#include "story/chapters/Chapter.h"

namespace game
{

void LetterInfo::Describe(Description<LetterInfo>& d)
{
    d.Field("letterChapter", &LetterInfo::letterChapter);
    d.Field("letterTag", &LetterInfo::letterTag);
    d.Field("coins", &LetterInfo::coins);
}

}

template class engine::Registered<game::LetterInfo>;
