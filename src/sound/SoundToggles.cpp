/*
 * Lets the player turn music and effects on or off through two switches and two level buttons.
 * Each takes its first state from IsSwitchedOn and sends a change to NavigationController. The
 * buttons share AudioButtonController, whose subclasses supply the variable to read and the setter
 * to call.
 */
#include "sound/SoundToggles.h"

#include "boot/loading/NavigationController.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "state/GameState.h"

namespace game
{
namespace
{
/// The player's saved choice, not the sound manager's switch: that is off under a loading screen, which is when a scene's
/// controls wake.
bool IsSwitchedOn(const std::string& variable)
{
    // Before a save is loaded the answer is true, and GetGlobalVariable isn't called at all.
    return !GameState::saveIsLoaded || GameState::GetGlobalVariable(variable);
}
}

void SwitchMusicController::OnStart()
{
    // Set before the base OnStart, so that the base already starts with the saved choice.
    isAcivate = IsSwitchedOn("Music");
    SwitchController::OnStart();
}

void SwitchMusicController::Switch()
{
    SwitchController::Switch();
    // Comes after the base Switch, so it passes on the value which that call left behind.
    NavigationController::SetMusic(isAcivate);
}

void SwitchSoundController::OnStart()
{
    isAcivate = IsSwitchedOn("Sound");
    SwitchController::OnStart();
}

void SwitchSoundController::Switch()
{
    SwitchController::Switch();
    NavigationController::SetSound(isAcivate);
}

void AudioButtonController::OnWake()
{
    ButtonController::OnWake();
    Show(ReadSwitch());
}

void AudioButtonController::ButtonAction()
{
    // Show stores the flipped value in isOn, so the next line writes the new state and not the old
    // one.
    Show(!isOn);
    WriteSwitch(isOn);
}

void AudioButtonController::Show(bool value)
{
    isOn = value;
    image->sprite = isOn ? onSprite : offSprite;
}

void MusicButtonUIController::Describe(Description<MusicButtonUIController>& d)
{
    d.Inherit<ButtonController>();
    d.Field("musicOn", &MusicButtonUIController::onSprite);
    d.Field("musicOff", &MusicButtonUIController::offSprite);
}

bool MusicButtonUIController::ReadSwitch() const
{
    return IsSwitchedOn("Music");
}

void MusicButtonUIController::WriteSwitch(bool value)
{
    NavigationController::SetMusic(value);
}

void SoundButtonUIController::Describe(Description<SoundButtonUIController>& d)
{
    d.Inherit<ButtonController>();
    d.Field("soundOn", &SoundButtonUIController::onSprite);
    d.Field("soundOff", &SoundButtonUIController::offSprite);
}

bool SoundButtonUIController::ReadSwitch() const
{
    return IsSwitchedOn("Sound");
}

void SoundButtonUIController::WriteSwitch(bool value)
{
    NavigationController::SetSound(value);
}
}

template class engine::Registered<game::SwitchMusicController>;
template class engine::Registered<game::SwitchSoundController>;
template class engine::Registered<game::MusicButtonUIController>;
template class engine::Registered<game::SoundButtonUIController>;
