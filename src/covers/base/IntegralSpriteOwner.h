#pragma once

namespace game
{

/// A covering that is drawn as one picture over neighbouring cells.
class IntegralSpriteOwner
{
public:
    virtual ~IntegralSpriteOwner() = default;

    /// `compareMove` tells whether the one who asks is falling.
    virtual bool CanBeCountedAsNeighbour(bool compareMove) const = 0;
    /// Redraws it at the end of the frame.
    virtual void UpdateSprites() = 0;
    virtual void UpdateSpritesImmediately() = 0;
};

}
