#pragma once

#include "board/gems/InfoOwner.h"
#include "mechanics/base/CollectToBarController.h"

namespace game
{
/// The emerald that broken dirt leaves behind. Once activated it flies to its goal, or fades when the level has none.
class EmerlandController : public CollectToBarController, public InfoOwner
{
public:
    std::string namebaseName() const override { return "Emerland"; }
    std::string kind() const override { return "Emerland"; }
    std::string spriteBundle() const override { return "dirt"; }
    std::string spriteName() const override { return "emerland_icon"; }
    virtual std::string iconBundle() const { return "icons"; }
    std::string iconName() const override { return spriteName(); }

    virtual Routine Appearance();
    virtual Routine Disappearance();
    void Activate() { isActivated = true; }

protected:
    void OnStart() override;

private:
    Routine AwaitRelease();

    bool isActivated = false;
};
}
