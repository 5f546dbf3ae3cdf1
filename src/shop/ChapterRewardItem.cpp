#include "shop/ChapterRewardItem.h"

#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game
{

void ChapterRewardItem::Describe(Description<ChapterRewardItem>& d)
{
    d.Field("imageBonus", &ChapterRewardItem::imageBonus);
    d.Field("textLabel", &ChapterRewardItem::textLabel);
}

}

template class engine::Registered<game::ChapterRewardItem>;
