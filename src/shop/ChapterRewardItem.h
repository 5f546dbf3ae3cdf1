#pragma once

#include "core/Game.h"

namespace game
{

/// One reward in a row of them: its picture and its amount.
class ChapterRewardItem final : public Component
{
public:
    static void Describe(Description<ChapterRewardItem>& d);

    Ref<Image> imageBonus;
    Ref<Text> textLabel;
};

}
