#pragma once

#include "ui/system/WindowController.h"

#include <array>
#include <optional>

namespace game
{

/// Offers to go on with a failed level: more moves or time for coins, and with each further offer better specials.
class WindowEndMovesController : public WindowController
{
public:
    static constexpr int offerCount = 5;
    static constexpr int extraMoves = 5;
    static constexpr int extraSeconds = 30;

    static void Describe(Description<WindowEndMovesController>& d);

    using WindowController::Launch;
    /// The offers of a level count from 1.
    void Launch(int offer, bool free);

    /// A world height that the window, ribbon and all, keeps below as it opens, stepping down and shrinking as far as it
    /// must; none leaves it where its layout puts it.
    std::optional<float> ceiling;
    /// Inactive, until the tutorial of the first offer darkens the scene and the title with them.
    Ref<Image> baseDarkOverlay;
    Ref<Image> headDarkOverlay;

protected:
    virtual void SetCost();
    void SetHead() override {}
    void SetIcon() override;
    Routine AppearWindow() override;
    Routine MainCoroutine() override;
    Routine CloseCoroutineByUser() override;

private:
    int price() const { return isFree ? 0 : costs.at(windowLevel - 1); }
    void SetBonuses();
    /// The world bounds of the window and of its parts that reach out of it.
    Rect Outline() const;
    void KeepBelow(float top);
    void Buy() const;
    Routine AfterBuy();
    void ApplyBonuses() const;
    void SendStatistic() const;

    /// The moves, with an icon and a text, and then the two gifts, each with an icon.
    std::array<Ref<SceneObject>, 3> bonuses;
    std::map<std::string, AssetRef<Sprite>> giftIcons;
    /// Stands between the moves and the gifts.
    Ref<SceneObject> plusSign;
    Ref<CanvasGroup> notFreeGroup;
    Ref<CanvasGroup> freeGroup;
    Ref<Text> costText;
    /// The title speaks of moves, and is replaced by `timeTitle` in a level that counts time.
    Ref<Text> title;
    std::string timeTitle;
    std::array<int, offerCount> costs{};
    int windowLevel = 1;
    bool isFree = false;
};

}
