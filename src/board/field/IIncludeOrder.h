#pragma once

namespace game
{

/// An object that cares when a starting board includes it. Lower comes first, and all others count as 0.
class IIncludeOrder
{
public:
    virtual ~IIncludeOrder() = default;

    virtual int GetOrder() const = 0;
};

}
