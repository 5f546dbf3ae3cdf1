#pragma once

#include "core/Game.h"
#include "shop/BonusItem.h"

#include <vector>

namespace game
{
/// One day of the daily gifts: the day's number on a coat, up to two gifts, and an animator that opens the card, holds
/// it open and collects it. Its stages: 0 closed, 1 opening (then shown), 2 collected; the trigger "AlreadyOpened" shows
/// a day of the cycle collected earlier, and the bool "CardIsShow" is set by the opening clip as it ends.
class CardController final : public Component
{
public:
    static void Describe(Description<CardController>& d);
    void OnWake() override;

    /// The coat's text: the label "dayFormat" with the day's number.
    void SetText(int dayNumber);
    /// Puts a gift into the first slot, or into the second with `next`.
    void SetBonusImage(Boosters type, float value, bool next);
    /// A day collected earlier in the cycle.
    void OpenAnimation();
    /// Moves the card's animation on by one stage.
    void NextAnimation();
    /// Whether the card has finished showing its gift.
    bool IsFinished() const;

    std::vector<Boosters> bonusIds() const { return {bonusId, bonusId2}; }
    bool hasHeartBonus() const;
    bool hasCoinBonus() const;
    /// Where a gift of the kind flies: coins go to the coin counter's place beside the lives, or to the first counter's
    /// place when no lives come with them; lives to the first; every other kind to the bonus target.
    Vec3 GetTargetPosition(Boosters type, Vec3 bonusPosition, Vec3 livesPosition, Vec3 coinsPosition) const;
    /// Flies copies of the card's pictures, under `parent`, to the target of the first slot's kind, and waits until
    /// all have landed.
    Routine MoveBonus(Vec3 bonusPosition, Vec3 livesPosition, Vec3 coinsPosition, Ref<SceneObject> parent);

    Ref<Animator> animator;
    Ref<Image> imageBonus;
    Ref<Image> imageBonus2;
    Ref<Text> textLabel;
    Ref<Text> textLabel2;
    Ref<Image> imageCoat;
    Ref<Text> textCoat;
    /// The coats, one for each day of the cycle.
    std::vector<AssetRef<Sprite>> spritePrefs;
    AssetRef<Sprite> bombsPref;
    AssetRef<Sprite> amuletPref;
    AssetRef<Sprite> dragonflyPref;
    AssetRef<Sprite> infinityHeartPref;
    AssetRef<Sprite> coinsPref;
    Ref<RectTransform> rect;
    /// The day of the cycle, 0 to 6.
    int id = 0;
    int stage = 0;
    Boosters bonusId = Boosters::Booster1;
    Boosters bonusId2 = Boosters::Booster1;

private:
    AssetRef<Sprite> PictureOf(Boosters type) const;
    void SetSprite(const Ref<Image>& image, const Ref<Text>& text, const AssetRef<Sprite>& picture, Boosters type,
                   float value) const;

    /// Which slots hold a gift: a card filled with one gift doesn't fly the empty second slot.
    bool filled = false;
    bool filled2 = false;
};
}
