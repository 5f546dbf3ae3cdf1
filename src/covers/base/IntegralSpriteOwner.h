#pragma once

namespace game
{

/// A covering that is drawn as one picture over neighbouring cells.
class IntegralSpriteOwner
{
public:
    virtual ~IntegralSpriteOwner() = default;

    virtual void UpdateSpritesImmediately() = 0;
};

}
