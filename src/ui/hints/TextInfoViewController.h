#pragma once

#include "core/Game.h"

namespace game
{

/// A panel with the build's notes for testers.
class TextInfoViewController final : public Component
{
public:
    static void Describe(Description<TextInfoViewController>& d);
    void OnStart() override;
    void CloseView();

private:
    Ref<Text> content;
};

}
