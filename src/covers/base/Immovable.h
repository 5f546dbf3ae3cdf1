#pragma once

#include "board/gems/GemController.h"

namespace game
{
/// An object that breaks where it stands: no match or blast pulls it in.
template <class Base>
class CrushedInPlace : public Base
{
public:
    Routine MoveToEpicentr(Vec3 /*targetPosition*/, float /*time*/) override { co_await NextFrame(); }
    Routine CrushToPositionCoroutine(Vec3 /*targetPosition*/, DestroyType type) override
    {
        return this->CrushCoroutine(type, std::nullopt);
    }
};

/// The same, and it never falls or slides.
template <class Base>
class Immovable : public CrushedInPlace<Base>
{
public:
    bool CanGoDown() const override { return false; }
    bool CanGoRightDown() const override { return false; }
    bool CanGoLeftDown() const override { return false; }
};
}
