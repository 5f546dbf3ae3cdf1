#pragma once

namespace game
{
/// A component that can park its object in the level's pool, under its own kind and name.
class PoolObject
{
public:
    virtual ~PoolObject() = default;
    virtual void AddToPool() = 0;
};
}
