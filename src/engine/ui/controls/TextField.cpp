#include "engine/ui/controls/TextField.h"

#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/DrawList.h"
#include "engine/routine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine
{
namespace
{

constexpr float caretBlinkSeconds = 1.0f;
constexpr float caretWidth = 4.0f;

bool StartsLetter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t NextLetter(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return at;
    do
        ++at;
    while (at < text.size() && !StartsLetter(text[at]));
    return at;
}

std::size_t PreviousLetter(std::string_view text, std::size_t at)
{
    while (at > 0)
    {
        --at;
        if (StartsLetter(text[at]))
            break;
    }
    return at;
}

}

void TextField::Describe(Description<TextField>& d)
{
    d.Inherit<Selectable>();
    d.Field("text", &TextField::typed);
    d.Field("label", &TextField::label);
    d.Field("placeholder", &TextField::placeholder);
    d.Field("characterLimit", &TextField::characterLimit);
    d.Field("multiline", &TextField::multiline);
    d.Field("onValueChanged", &TextField::boundChange);
    d.Field("onEndEdit", &TextField::boundEnd);
}

void TextField::CheckContent() const
{
    if (!label)
        throw ContentError("a TextField needs a \"label\"");
}

void TextField::SetText(const std::string& value)
{
    // A copy: the value may be the text that is cleared below.
    const std::string wanted = value; // NOLINT(performance-unnecessary-copy-initialization)
    const std::string before = std::exchange(typed, {});
    caret = 0;
    Insert(wanted);
    Announce(before);
}

void TextField::Select()
{
    EventSystem::SetSelected(OwnerRef());
    focused = true;
    MoveCaret(typed.size());
}

void TextField::Deselect()
{
    if (!std::exchange(focused, false))
        return;
    Input::SetTextWanted(false);
    boundEnd(typed);
    onEndEdit(typed);
}

void TextField::OnDisable()
{
    Selectable::OnDisable();
    if (std::exchange(focused, false))
        Input::SetTextWanted(false);
}

void TextField::OnPointerDown(const PointerEventData& event)
{
    if (!IsInteractable())
        return;
    Select();
    MoveCaret(label->layout().ByteIndexAt(Canvas::ScreenToLocal(label->Owner(), event.position)));
}

void TextField::OnUpdate()
{
    if (!focused)
        return;
    if (EventSystem::Selected() != OwnerRef() || !interactable)
        return Deselect();

    Input::SetTextWanted(true);
    const std::string before = typed;
    Edit();
    Announce(before);
    if (Input::GetKeyDown(KeyCode::Escape) || (!multiline && Input::GetKeyDown(KeyCode::Return)))
        Deselect();
}

void TextField::Edit()
{
    Insert(Input::inputString());
    if (Input::GetKeyRepeated(KeyCode::Return))
        Insert("\n");
    if (Input::GetKeyRepeated(KeyCode::V) && (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl)))
        Insert(Application::clipboard());

    const std::size_t previous = PreviousLetter(typed, caret);
    const std::size_t next = NextLetter(typed, caret);
    if (Input::GetKeyRepeated(KeyCode::Backspace))
    {
        typed.erase(previous, caret - previous);
        MoveCaret(previous);
    }
    else if (Input::GetKeyRepeated(KeyCode::Delete))
        typed.erase(caret, next - caret);
    else if (Input::GetKeyRepeated(KeyCode::LeftArrow))
        MoveCaret(previous);
    else if (Input::GetKeyRepeated(KeyCode::RightArrow))
        MoveCaret(next);
    else if (Input::GetKeyDown(KeyCode::Home))
        MoveCaret(0);
    else if (Input::GetKeyDown(KeyCode::End))
        MoveCaret(typed.size());
}

void TextField::Insert(std::string_view addition)
{
    auto letters = std::ranges::count_if(typed, StartsLetter);
    for (std::size_t at = 0; at < addition.size() && (characterLimit <= 0 || letters < characterLimit);
         at = NextLetter(addition, at))
    {
        const std::string_view letter = addition.substr(at, NextLetter(addition, at) - at);
        if (static_cast<unsigned char>(letter[0]) < ' ' && !(multiline && letter == "\n"))
            continue;
        typed.insert(caret, letter);
        MoveCaret(caret + letter.size());
        ++letters;
    }
}

void TextField::Announce(const std::string& before)
{
    if (typed == before)
        return;
    ShowText();
    boundChange(typed);
    onValueChanged(typed);
}

void TextField::MoveCaret(std::size_t byteIndex)
{
    caret = std::min(byteIndex, typed.size());
    caretMovedAt = Time::Unscaled();
}

void TextField::ShowText()
{
    // What the player types is never read as colour marks.
    label->richText = false;
    label->text = typed;
    if (placeholder)
        placeholder->SetActive(typed.empty());
}

void TextField::EndChildren(DrawList& list)
{
    if (!focused || Repeat(Time::Unscaled() - caretMovedAt, caretBlinkSeconds) > caretBlinkSeconds / 2.0f)
        return;
    Rect bar = label->layout().CaretAt(caret);
    bar.x -= caretWidth / 2.0f;
    bar.width = caretWidth;
    Mesh mesh;
    mesh.AddQuad(bar, {}, label->color);
    list.Add(mesh, label->Owner().LocalToWorld(), {});
}

}

template class engine::Registered<engine::TextField>;
