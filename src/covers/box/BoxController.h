#pragma once

#include "covers/base/CoverController.h"
#include "covers/base/Immovable.h"

namespace game
{
/// A crate over a hidden gem, with a brick on its lid for each life above the first. Of the matches beside a coloured one,
/// only those of its colour hit it.
class BoxController final : public Immovable<CoverController>
{
public:
    static void Describe(Description<BoxController>& d);

    std::string kind() const override { return "Box"; }
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override;
    std::string iconName() const override { return "box_icon"; }
    std::string brickSpritePath() const { return spriteName() + "_element"; }
    std::string crackSpritePath() const { return spriteName() + "_parts"; }

    bool Init(bool anyway = false, bool useLaunchAnimation = true) override;
    void SetSprite() override;
    void SetColor(Color color, bool withPartner = true) override;
    void SetMask() override;
    void EnableMask(bool /*enabled*/) override {}
    void Hint(bool /*isIncrease*/) override {}
    Routine DoWave(Vec3, bool, float, float) override { return Routine::Done(); }
    Routine WobbleByDragonfly(Ref<GemController>, float, float) override { return Routine::Done(); }
    Routine ClickEffect() override;

    bool CanBeDamaged(const std::string& sourceColor) const override;
    void DamageActions(DestroyType type, std::optional<int> relatedMove) override;
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    Routine DestroyingCoroutine(DestroyType type) override;
    void SendDestroyEvent(DestroyType /*type*/) override {}
    void AddToScore() override;

    Ref<SpriteRenderer> GetBrick(int index) const;

    /// A gem colour; "Empty" for a plain box; "any" for one that only blasts hit.
    std::string coverColor;
    /// It takes one of the level's colours when it is set up.
    bool isRandomColor = false;
    int maxLives = 0;

private:
    /// Where a brick lies on the lid, and which picture of the sheet it shows.
    struct BrickPlace
    {
        static void Describe(Description<BrickPlace>& d);

        Vec3 position{0.0f};
        int sprite = 0;
    };

    void SetColorByName();
    void SetBrickByLives();
    Routine Hit(int currentLives, DestroyType type);
    Routine CrushBrick(Ref<SpriteRenderer> brick);
    Routine BreakApart();
    void LaunchDestroyAnimation();
    void LaunchBrickAnimation(const Ref<SpriteRenderer>& brick);

    /// By the number of bricks, from one.
    std::vector<std::vector<BrickPlace>> brickLayouts;
    std::vector<Ref<SpriteRenderer>> bricks;
};
}
