#pragma once

#include "board/boosters/Boosters.h"
#include "core/Game.h"

namespace engine
{
class Button;
class Image;
class Text;
}

namespace game
{
class TimeShow;

/// The badge of a booster's button: its stock, a plus when there is none, a tick when it is chosen, or its unlimited time.
class AddBoosterButtonController : public Component
{
public:
    enum class State
    {
        Locked,
        Empty,
        WithCount,
        Chosen,
        Unlimited
    };

    static void Describe(Description<AddBoosterButtonController>& d);
    void OnUpdate() override;

    void Init(Boosters booster, bool available);
    void UpdateStatus();
    virtual State GetState() const;
    bool IsBoosterInfinity() const;
    /// Gives a tester one more.
    void Click();

protected:
    Boosters booster = Boosters::Booster1;
    bool available = false;

private:
    Ref<SceneObject> infinityCounter;
    Ref<TimeShow> timeInfinity;
    Ref<Button> button;
    Ref<Image> image;
    Ref<Text> text;
    bool showsUnlimited = false;
};

/// The mortar is never chosen or unlimited.
class AddMortarButtonController final : public AddBoosterButtonController
{
public:
    static void Describe(Description<AddMortarButtonController>& d);
    State GetState() const override;
};
}
