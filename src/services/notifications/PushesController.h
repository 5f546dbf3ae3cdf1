#pragma once

#include "core/Game.h"

namespace game
{
/// The toggle of push notifications: it shows and stores the player's choice ("pushEnable"). The game schedules no
/// notification, so the choice changes nothing else; the settings of this desktop game do not show the toggle.
class PushesController final : public Component
{
public:
    static void Describe(Description<PushesController>& d);

    void OnStart() override;
    void Tap();
    void Refresh() { ChangeText(); }
    void ChangeText();
    void ChangeIcon();

    bool isOn = true;

private:
    Ref<Text> text;
    Ref<SceneObject> offIcon;
};

/// The map's local notifications: there are none, and the component removes its object as it starts.
class NotificationManager final : public Component
{
public:
    static void Describe(Description<NotificationManager>& /*d*/) {}
    void OnStart() override;
};
}
