#pragma once

// The controls with which the player turns music and effects on and off. Each choice goes into the save.

#include "level/hud/buttons/ButtonController.h"
#include "ui/widgets/SwitchController.h"

namespace game
{
class SwitchMusicController final : public SwitchController
{
public:
    void OnStart() override;
    void Switch() override;
};

class SwitchSoundController final : public SwitchController
{
public:
    void OnStart() override;
    void Switch() override;
};

/// A button of the level whose whole picture shows whether its switch is on.
class AudioButtonController : public ButtonController
{
public:
    void OnWake() override;
    void ButtonAction() override;

protected:
    virtual bool ReadSwitch() const = 0;
    virtual void WriteSwitch(bool value) = 0;

    AssetRef<Sprite> onSprite;
    AssetRef<Sprite> offSprite;

private:
    void Show(bool value);

    bool isOn = true;
};

class MusicButtonUIController final : public AudioButtonController
{
public:
    static void Describe(Description<MusicButtonUIController>& d);

private:
    bool ReadSwitch() const override;
    void WriteSwitch(bool value) override;
};

class SoundButtonUIController final : public AudioButtonController
{
public:
    static void Describe(Description<SoundButtonUIController>& d);

private:
    bool ReadSwitch() const override;
    void WriteSwitch(bool value) override;
};
}
