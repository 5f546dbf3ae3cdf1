/*
 * Fills the texts of a debug screen. `InputField` finds its texts by child name and writes values
 * into them, refreshing fields subscribe to `UpdateManager` to have `Value()` printed again at
 * intervals, and text displayers write once, on waking.
 */
#include "debug/widgets/Fields.h"

#include "boot/start/GameBuildConfig.h"
#include "core/frame/UpdateManager.h"
#include "core/util/StringFunctions.h"
#include "engine/describe/Description.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "sound/SoundManager.h"
#include "state/files/GameVersion.h"

#include <fmt/format.h>

namespace game
{

void InputField::Describe(Description<InputField>& d)
{
    d.Field("input", &InputField::input);
}

void InputField::Init()
{
    name = Owner().Name();
    // A text set through the description wins; the child is looked up only when there is none.
    if (!input)
        input = GetChildText("Input");
    if (const auto caption = GetChildText("Name"))
        caption->text = name + ": ";
}

Ref<Text> InputField::GetChildText(const std::string& childName) const
{
    const auto child = Owner().Find(childName);
    return child ? child->GetComponent<Text>() : nullptr;
}

void InputField::SetInput(std::string value) const
{
    if (input)
        input->text = std::move(value);
}

bool InputField::DoesNameEqual(const std::string& other) const
{
    // Both sides are lowered, so "Fps" equals "FPS".
    return StringFunctions::ToLower(name) == StringFunctions::ToLower(other);
}

void RefreshingField::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, framesBeforeUpdate);
}

void RefreshingField::OnDisable()
{
    // Passes the same interval as the subscription did, which is why the number stays fixed after
    // construction.
    UpdateManager::instance()->RemoveObserver(this, framesBeforeUpdate);
}

std::string DebugFPSField::Value() const
{
    return fmt::format("{}", engine::Screen::framesShownInLastSecond());
}

void DebugAudioClipField::OnEnable()
{
    // In other builds the base is not called, so the field is never subscribed before it is
    // destroyed.
    if (GameBuildConfig::instance()->SoundManagerBuild)
        RefreshingField::OnEnable();
    else
        Destroy(OwnerRef());
}

std::string DebugAudioClipField::Value() const
{
    // Asks whether the manager exists before reaching for its instance. Two sounds "a" and "b"
    // print as "a, b".
    return SoundManager::instantiated() ? fmt::format("{}", fmt::join(SoundManager::instance()->debugActiveSounds, ", ")) : "";
}

void TextDisplayer::OnWake()
{
    if (const auto label = GetComponent<Text>())
        label->text = DisplayedText();
}

std::string VersionDisplayer::DisplayedText() const
{
    return GameVersion::GetCurrentVersion(true).ToString();
}

}

template class engine::Registered<game::InputField>;
template class engine::Registered<game::DebugFPSField>;
template class engine::Registered<game::DebugAudioClipField>;
template class engine::Registered<game::VersionDisplayer>;
