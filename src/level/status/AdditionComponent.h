#pragma once

#include "board/gems/DestroyType.h"
#include "board/turn/KindBomb.h"
#include "core/frame/CustomSceneBehaviour.h"

#include <optional>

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
};

} // namespace game
