#pragma once

#include "ui/system/ViewController.h"

namespace game
{

/// A page of instructions that any tap, or Escape, closes.
class InstructionsViewController : public ViewController
{
public:
    void Init() override;
    void OnUpdate() override;
    virtual void Close() { CloseOnce(); }

protected:
    /// False when the player has already chosen, or cannot yet.
    bool CloseOnce();

private:
    bool isClicked = false;
};

/// Asks the player to rate the game; a tap anywhere else skips it.
class EstimateGameViewController final : public InstructionsViewController
{
public:
    static void Describe(Description<EstimateGameViewController>& d);

    void Click();
    void Close() override;
};

}
