#pragma once

#include "core/Game.h"

namespace engine
{
class Canvas;
}

namespace game
{

/// Puts its canvas in the main camera's space as it is made, for a test scene whose canvas lies in the world.
class TestCanvas final : public Component
{
public:
    static void Describe(Description<TestCanvas>& d);
    void OnWake() override;

    Ref<Canvas> canvas;
};

/// Marks a test scene's object whose pictures are packed with compression; it does nothing itself.
class TestCompression final : public Component
{
public:
    static void Describe(Description<TestCompression>&) {}
};

}
