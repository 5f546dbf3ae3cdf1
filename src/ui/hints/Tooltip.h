#pragma once

#include "core/Game.h"

namespace game
{
class ChapterRewardItem;
struct BonusItem;

/// Where a tooltip's arrow points: with Up, the tooltip hangs below its target.
enum class TooltipArrowDir
{
    Auto,
    Up,
    Right,
    Down,
    Left
};

/// A short-lived bubble that points at an element, with a text or a row of rewards. A new one replaces the last.
class Tooltip final : public Component
{
public:
    static void Describe(Description<Tooltip>& d);

    static void Show(const Ref<RectTransform>& target, const std::string& text, TooltipArrowDir dir = TooltipArrowDir::Auto);
    static void Show(const Ref<RectTransform>& target, const std::vector<BonusItem>& items,
                     TooltipArrowDir dir = TooltipArrowDir::Auto);
    static void HideTooltip();

    static inline Ref<Tooltip> CurrentTooltip;
    /// It stays until it is hidden or replaced.
    bool notClose = false;

private:
    static Ref<Tooltip> SpawnAndPreInitPrefab(const Ref<RectTransform>& target);
    void SetText(const std::string& text);
    void SetBonuses(const std::vector<BonusItem>& items);
    void SetWidth(float width);
    void SetPosition(const RectTransform& target, TooltipArrowDir dir);
    Routine LifeCycle();
    Routine Hide();

    Ref<RectTransform> rect;
    Ref<RectTransform> arrow;
    Ref<RectTransform> bonuses;
    Ref<ChapterRewardItem> prototypeItem;
    Ref<Text> textObj;
};

/// Lets a button explain its element in a tooltip.
class ShowTooltip final : public Component
{
public:
    static void Describe(Description<ShowTooltip>& d);
    void OnStart() override;
    void Show();

    TooltipArrowDir arrowDir = TooltipArrowDir::Auto;
    Ref<RectTransform> rect;
    std::string text;
    /// Shows the rewards for finishing the day instead of the text.
    bool showBonus = false;
};

}
