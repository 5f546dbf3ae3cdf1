#pragma once

#include "board/gems/GemController.h"
#include "board/turn/KindBomb.h"

namespace game
{
class BoardController;

/// The base of the special gems.
class BombCrushController : public GemController
{
public:
    /// A special that is owed to the board once this one's blast is over.
    struct BombPlacer
    {
        void SetKind(KindBomb value) { kind = value; }
        void SetPosition(Vec2i value) { position = value; }
        void SetBoard(const Ref<BoardController>& value) { board = value; }

        Vec2i position{0};
        KindBomb kind = KindBomb::None;
        Ref<BoardController> board;
    };

    static bool CanBeCombined(const Ref<BombCrushController>& bomb1, const Ref<BombCrushController>& bomb2);
    /// Runs the combination of the two; `bomb1` is the one that the player moved.
    static void CombineBombs(const Ref<BombCrushController>& bomb1, const Ref<BombCrushController>& bomb2);

    BombPlacer bombPlacer;
    /// Plays its drop appearance when it next arrives on a board.
    bool dropAppearance = false;
};
}
