#pragma once

#include "board/cells/Direction.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class CellController;
class GemController;

/// Draws one cell of a covering as four quarters, each picked by the three cells that touch its corner, so that the covering
/// has one outline. A kind says where its pieces are and which neighbours it joins. A corner is named by its diagonal.
class SpritesController : public CustomSceneBehaviour
{
public:
    enum class SpriteTypes
    {
        OuterUpLeft,
        OuterUpRight,
        OuterDownLeft,
        OuterDownRight,
        InnerUpLeft,
        InnerUpLeft_Up,
        InnerUpLeft_Left,
        InnerUpRight,
        InnerUpRight_Up,
        InnerUpRight_Right,
        InnerDownLeft,
        InnerDownLeft_Down,
        InnerDownLeft_Left,
        InnerDownRight,
        InnerDownRight_Down,
        InnerDownRight_Right,
        DiagonalUpLeft,
        DiagonalUpLeft_Down,
        DiagonalUpLeft_Up,
        DiagonalUpRight,
        DiagonalUpRight_Down,
        DiagonalUpRight_Up,
        VerticalRightUp,
        VerticalRightDown,
        VerticalLeftUp,
        VerticalLeftDown,
        HorizontalUpLeft,
        HorizontalUpRight,
        HorizontalDownLeft,
        HorizontalDownRight,
        MiddleUpRight,
        MiddleUpLeft,
        MiddleDownRight,
        MiddleDownLeft
    };

    static void Describe(Description<SpritesController>& d);
    void OnLateUpdate() override;

    /// A piece is the sprite of this bundle named by this prefix and the piece's code, as "fog_part_" and "08_2".
    virtual std::string bundleName() const { return ""; }
    virtual std::string spriteName() const { return ""; }
    /// How many frames `SetUpdateSprites` waits, counting that of the call.
    virtual int framesForTimer() const { return 0; }

    virtual bool CheckIfGemIsNeighbour(const Ref<GemController>& gem) const { return static_cast<bool>(gem); }
    virtual bool GetDirectionedLink(Direction direction) const { return CheckIfGemIsNeighbour(GetAroundGem(direction)); }
    /// Walls and portals cut the step.
    virtual Ref<CellController> GetAroundCell(Direction direction) const;
    virtual Ref<GemController> GetAroundGem(Direction direction) const;

    void UpdateSprites();
    /// However often it is asked meanwhile, it redraws once, at the end of a frame.
    void SetUpdateSprites() { needUpdateSprites = true; }
    /// Shows the cell as if it had no neighbours.
    void SetDefaultSprites();

    Color GetColor() const;
    void SetColor(Color color);
    void SetAlpha(float alpha);
    TrackedCoroutine ChangeColor(float time, Color endColor);
    void SetEnable(bool enable);

    Ref<GemController> gemController;
    Ref<SpriteRenderer> upLeftSprite;
    Ref<SpriteRenderer> upRightSprite;
    Ref<SpriteRenderer> downLeftSprite;
    Ref<SpriteRenderer> downRightSprite;

protected:
    /// Whether a quarter is joined to the cells beside it, above or below it, and across its corner.
    struct Links
    {
        bool horizontal = false;
        bool vertical = false;
        bool diagonal = false;
    };

    virtual SpriteTypes ChoosePiece(Direction corner, Links links) const;
    virtual AssetRef<Sprite> GetSprite(const std::string& num) const;

private:
    std::vector<Ref<SpriteRenderer>> Quarters() const;
    void ShowPiece(Direction corner, Links links);

    bool needUpdateSprites = false;
    int timerCount = 0;
};

/// Also bridges cells that touch only at a corner.
class DiagonalSpritesController : public SpritesController
{
protected:
    SpriteTypes ChoosePiece(Direction corner, Links links) const override;
};

/// Joins a diagonal neighbour only by way of a straight one.
class NonDiagonalSpritesController : public SpritesController
{
public:
    bool GetDirectionedLink(Direction direction) const override;
    /// Whether each step, taken from where the last one ended, reaches a neighbour.
    virtual bool GetChainDirectionedLink(const std::vector<Direction>& directions) const;
};
}
