/*
 * Draws small boards as text, joins the gem at (1, 1) to its neighbours and checks which quarter
 * pieces it asks for. NotedTiles replaces the sprite lookup, so the pieces arrive as a string of
 * numbers in the order of the requests. Two tests redraw directly; the last goes through
 * SetUpdateSprites and the frame loop to check the timing.
 */
#include "board/components/tiling/SpritesController.h"
#include "board/field/DrawnBoard.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
namespace
{
/// Joins any gem, and notes the pieces that it shows: down left, down right, up left, up right.
template <class Base>
class NotedTiles final : public Base
{
public:
    int framesForTimer() const override { return 4; }
    AssetRef<Sprite> GetSprite(const std::string& num) const override
    {
        shown += (shown.empty() ? "" : " ") + num;
        return nullptr;
    }

    mutable std::string shown;
};

template <class Base>
Ref<NotedTiles<Base>> TilesOfTheCentre(const DrawnBoard& board)
{
    const auto object = SceneObject::Create("Tiles");
    const auto tiles = object->AddComponent<NotedTiles<Base>>();
    tiles->gemController = board->GetGem(1, 1);
    // One renderer serves all four corners, because the order of the requests alone tells them
    // apart.
    tiles->upLeftSprite = tiles->upRightSprite = tiles->downLeftSprite = tiles->downRightSprite =
        object->AddComponent<SpriteRenderer>();
    return tiles;
}

template <class Base>
std::string PiecesOfTheCentre(const DrawnBoard& board)
{
    const auto tiles = TilesOfTheCentre<Base>(board);
    tiles->UpdateSprites();
    return tiles->shown;
}

TEST(QuarterTiles, EachCornerFollowsTheCellsThatTouchIt)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"r.r", ".r.", "r.r"}, "02 03 10 11"},         {{"...", "rrr", "..."}, "04_2 04_1 05_2 05_1"},
        {{".r.", ".r.", ".r."}, "12_1 13_1 12_2 13_2"}, {{".r.", "rrr", ".r."}, "06_2 07_2 08_2 09_2"},
        {{"rrr", ".r.", "rrr"}, "08_1 09_1 06_3 07_3"}, {{"r.r", "rrr", "r.r"}, "07_1 06_1 09_3 08_3"},
        {{"rrr", "rrr", "rrr"}, "01_2 01_1 01_4 01_3"}};
    for (const auto& [picture, pieces] : cases)
        EXPECT_EQ(PiecesOfTheCentre<NonDiagonalSpritesController>(DrawnBoard(picture)), pieces);
    // The first picture again: its diagonal reds change nothing above, where the pieces are those
    // of a lone gem, but here they change all four corners.
    EXPECT_EQ(PiecesOfTheCentre<DiagonalSpritesController>(DrawnBoard(cases[0].first)), "14_1 15_1 15_2 14_2");
}

TEST(QuarterTiles, AWallSplitsTheOutline)
{
    const DrawnBoard board({"...", "rrr", "..."});
    board.Wall({1, 1}, Direction::Right);
    // The left half keeps the row's pieces 04_2 and 05_2, while the walled right half takes a lone
    // gem's 03 and 11.
    EXPECT_EQ(PiecesOfTheCentre<NonDiagonalSpritesController>(board), "04_2 03 05_2 11");
}

TEST(QuarterTiles, RequestsWhileOneIsPendingGiveOneRedraw)
{
    const auto tiles = TilesOfTheCentre<SpritesController>(DrawnBoard({"...", ".r.", "..."}));
    // With a delay of 4 frames, a request that restarted the timer would leave the text empty
    // after the loop, and one redraw per request would lengthen it in the 10 frames that follow.
    for (int frame = 0; frame < 4; ++frame)
    {
        EXPECT_EQ(tiles->shown, "");
        tiles->SetUpdateSprites();
        Loop::Step(1);
    }
    EXPECT_EQ(tiles->shown, "02 03 10 11");
    Loop::Step(10);
    EXPECT_EQ(tiles->shown, "02 03 10 11");
}
}
}
