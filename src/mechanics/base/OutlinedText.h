#pragma once

#include "core/Game.h"

namespace engine
{
class TextMesh;
}

namespace game
{
/// The outlined number on a board object. Content, clips and code set its outline and its alpha here, not on the text.
class OutlinedText final : public Component
{
public:
    static void Describe(Description<OutlinedText>& d);

    void SetText(const std::string& text);
    void SetAlpha(float alpha);
    Routine ChangeAlpha(float time, float startAlpha, float targetAlpha);

    Ref<TextMesh> mainText;
    /// Of the outline, in units.
    float width = 0.04f;
    /// Of the outline.
    Color color;
    float groupAlpha = 1.0f;

protected:
    void OnEnable() override { Refresh(); }
    void OnLateUpdate() override { Refresh(); }

private:
    void Refresh();
};
}
