#pragma once

#include "engine/base/Signal.h"
#include "engine/describe/Callback.h"
#include "engine/ui/controls/Selectable.h"

namespace engine
{

/// On or off; a click changes which.
class Toggle : public Selectable
{
public:
    static void Describe(Description<Toggle>& d);
    void OnEnable() override { ShowState(); }
    void OnPointerClick(const PointerEventData& event) override;

    bool isOn() const { return on; }
    void SetIsOn(bool value, bool notify = true);

    Signal<bool> onValueChanged;

private:
    void ShowState();

    bool on = false;
    Ref<SceneObject> shownWhenOn;
    Ref<SceneObject> shownWhenOff;
    Callback boundChange;
};

}
