#pragma once

#include "engine/Forward.h"
#include "engine/base/Signal.h"
#include "engine/describe/Callback.h"
#include "engine/ui/controls/Selectable.h"

namespace engine
{

/// A text that the player types. It has the keyboard from a press on it until Return, Escape or a press elsewhere.
class TextField final : public Selectable
{
public:
    TextField() { pressedScale = hoverScale = 1.0f; }

    static void Describe(Description<TextField>& d);
    void CheckContent() const override;
    void OnEnable() override { ShowText(); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void EndChildren(DrawList& list) override;

    const std::string& text() const { return typed; }
    void SetText(const std::string& value);
    bool isFocused() const { return focused; }
    /// Takes the keyboard, with the caret at the end.
    void Select();
    void Deselect();

    /// In letters; 0 is no limit.
    int characterLimit = 0;
    /// Return starts a new line instead of ending the edit.
    bool multiline = false;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

private:
    void Edit();
    void Insert(std::string_view addition);
    void Announce(const std::string& before);
    void MoveCaret(std::size_t byteIndex);
    void ShowText();

    std::string typed;
    Ref<Text> label;
    Ref<SceneObject> placeholder;
    Callback boundChange;
    Callback boundEnd;
    bool focused = false;
    std::size_t caret = 0;
    float caretMovedAt = 0.0f;
};

}
