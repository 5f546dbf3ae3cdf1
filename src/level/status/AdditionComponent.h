#pragma once

#include "board/gems/DestroyType.h"
#include "board/turn/KindBomb.h"
#include "core/frame/CustomSceneBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace game
{

class BoardController;
class GemController;

/// An add-on: the part of a mechanic that follows the whole level rather than one object.
class AdditionComponent : public CustomSceneBehaviour
{
public:
    /// Runs once, just before the add-on is registered.
    virtual void Init() {}
    virtual void OnChangingStart() {}
    /// A swap is over; `success` tells whether it was a move.
    virtual void OnChangingEnd(bool /*success*/) {}
    virtual void OnSuccessDoubleClick() {}
    virtual void OnSceneReady() {}
    virtual void OnGemDestroy(const Ref<GemController>& /*gem*/) {}
    virtual void OnGemCrush(const Ref<GemController>& /*gem*/, DestroyType /*type*/, KindBomb /*bombType*/,
                            std::optional<int> /*relatedMove*/)
    {
    }
    virtual void OnBoardEnabled(const Ref<BoardController>& /*board*/) {}
    virtual void OnLevelEnd(bool /*success*/) {}
    /// True when the add-on has started work that the switch to the next board must wait for.
    virtual bool OnCompleteBoard(const Ref<BoardController>& /*board*/) { return false; }

    // What the board asks of the mechanics without naming them.

    /// A match is about to be destroyed, and with it `neighbours`, the objects beside it, are hit in its colour.
    virtual void OnMatchDestroying(const std::vector<Ref<GemController>>& /*neighbours*/,
                                   const std::vector<Ref<GemController>>& /*match*/, const std::string& /*color*/)
    {
    }
    /// Takes a collected gem on its way before the goal bar can, as a potion that wants its colour; true when it did.
    /// Add-ons that catch gems are asked in the order of their `catchingTurn`, from 1; 0 catches none.
    virtual bool TryCatch(GemController& /*gem*/) { return false; }
    virtual int catchingTurn() const { return 0; }
    /// Whether the add-on waits for gems like this one, so that a special made of them should bring them.
    virtual bool Wants(const Ref<GemController>& /*gem*/) const { return false; }
    /// How many objects of this template name the add-on keeps on the boards now.
    virtual int CountOnBoards(const std::string& /*name*/) const { return 0; }
};

} // namespace game
