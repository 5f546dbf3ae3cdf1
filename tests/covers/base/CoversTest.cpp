/*
 * Tests covers that take a gem out of play and give it back, layers that lie on a cell, and the
 * slot that runs coroutines in turn. The cover tests build a cover from inline JSON through
 * MakeCover, put it on a small board, and check the gem with ExpectHeld while it is held and with
 * ExpectInPlay once it is released. The layer and coroutine tests are about timing, so they step
 * the loop between their checks.
 */
#include "board/components/ComponentsCoverController.h"
#include "board/components/MultipleCellGemComponent.h"
#include "board/field/DrawnBoard.h"
#include "covers/base/CoverCellController.h"
#include "covers/base/CoverGemComponent.h"
#include "covers/base/ObjectCoroutineController.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestLevel.h"

namespace game
{
namespace
{
// The fields land inside the GemController object and the components after its closing brace, so a
// non-empty components string has to start with a comma.
Ref<CoverController> MakeCover(const std::string& fields, const std::string& components = "")
{
    return Instantiate(support::LoadTemplate(R"({"extends": "gems/Obstacle", "components": {"GemController": {)" + fields + "}" +
                                             components + "}}"))
        ->GetComponent<CoverController>();
}

// A held gem hangs under its cover, is active only if the cover shows what it holds, and is frozen
// but not destroyed. The ASSERT leaves just this helper, not the calling test.
void ExpectHeld(const Ref<GemController>& gem, const Ref<CoverController>& cover)
{
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->GetAbsorber(), cover);
    EXPECT_EQ(gem->Owner().Parent(), cover->OwnerRef());
    EXPECT_EQ(gem->Owner().ActiveSelf(), cover->IsAbsorbedVisible);
    EXPECT_TRUE(gem->frozen());
    EXPECT_FALSE(gem->destroyed());
}

// Board and cell are asked separately, as both have to name the gem again after a release.
void ExpectInPlay(const Ref<GemController>& gem, const Ref<BoardController>& board, Vec2i place)
{
    EXPECT_EQ(board->GetGem(place), gem);
    EXPECT_EQ(board->GetCell(place)->GetHost(), gem);
    EXPECT_EQ(gem->Owner().Parent(), board->gemsContainer());
    EXPECT_TRUE(gem->CanBeMatched());
    EXPECT_TRUE(gem->ComparePosition());
}

TEST(Cover, HoldsTheGemOfItsCellInACopyTooAndGivesItBack)
{
    for (const std::string kind : {R"("class": "CoverController")", R"("class": "CoverController", "IsAbsorbedVisible": true)",
                                   R"("class": "ComponentsCoverController")"})
    {
        SCOPED_TRACE(kind);
        const bool isAssembled = kind.find("Components") != std::string::npos;
        const DrawnBoard board({"gb", "yr"});
        const auto gem = board->GetGem(1, 0);
        const auto cover = MakeCover(kind, isAssembled ? R"(, "CoverGemComponent": {}, "SingleCellGemComponent": {})" : "");
        cover->AddToBoard(1, 0, board->gemsContainer(), false);
        // By now the cover itself stands in the cell, so a second call must neither absorb it nor
        // drop the gem taken by the first.
        cover->AddToBoard(1, 0, board->gemsContainer(), false);
        EXPECT_EQ(cover->absorbedGem(), gem);

        // Copied while the gem is held: the copy has to come up with its own cover and gem, tied
        // to each other and not to the originals.
        const auto copy = Instantiate(board.board);
        copy->Init();
        for (const auto& where : {board.board, copy})
        {
            const auto holder = where->GetGem(1, 0).As<CoverController>();
            ASSERT_TRUE(holder);
            const auto held = holder->absorbedGem();
            ExpectHeld(held, holder);
            EXPECT_EQ(held->gemColor, "Red");

            // Asking for the GemAbsorber lets one line serve both the plain cover and the one
            // assembled from components. The gem is released before the cover is destructed, and
            // must outlive it.
            holder->Owner().GetComponents<GemAbsorber>().back()->ReleaseAbsorbedGemToBoard();
            EXPECT_FALSE(holder->absorbed());
            holder->AfterCrushActions();
            holder->DestructWithoutScore();
            Loop::Step(2);
            ExpectInPlay(held, where, {1, 0});
            EXPECT_FALSE(where->GetCell(1, 0)->blocked());
        }
    }
}

TEST(Cover, OverSeveralCellsGivesItsGemsBackOneByOne)
{
    const DrawnBoard board({"gb", "yr"});
    const auto red = board->GetGem(1, 0);
    const auto cover =
        MakeCover(R"("class": "ComponentsCoverController")", R"(, "CoverGemComponent": {}, "MultipleCellGemComponent": {})");
    const auto holder = cover->GetComponent<CoverGemComponent>();
    cover->IncludeOnBoard(0, 0, board->gemsContainer(), false);
    // This overload names no cell, so the cover has to keep (0, 0) and its four gems.
    cover->IncludeOnBoard(board->gemsContainer(), false);
    ASSERT_EQ(holder->absorbedGems.size(), 4u);
    // The gems are held column by column from the bottom: (0, 0), (0, 1), then (1, 0) at index 2.
    EXPECT_EQ(holder->absorbedGems[2], red);
    EXPECT_EQ(cover->coordinates(), Vec2i(0, 0));

    EXPECT_FALSE(holder->ReleaseAbsorbedGemToBoard(Vec2i(5, 5)));
    // The cell is given up first, since the released gem has to become its host; the other three
    // stay held.
    cover->GetComponent<MultipleCellGemComponent>()->FreeCell(1, 0);
    EXPECT_EQ(holder->ReleaseAbsorbedGemToBoard(Vec2i(1, 0)), red);
    ExpectInPlay(red, board.board, {1, 0});
    ASSERT_EQ(holder->absorbedGems.size(), 3u);
    for (const auto& gem : holder->absorbedGems)
        ExpectHeld(gem, cover);
}

TEST(Cover, MakesAGemForAnEmptyCell)
{
    support::TestLevel level({"g b g y", "b g p w", "y p w b"});
    // Leaves the cell empty, so the cover finds no gem to absorb and has to get one made.
    level.At({3, 0}).gem->DestructWithoutScore();
    const auto cover = MakeCover(R"("class": "CoverController")");
    cover->AddToBoard(3, 0, level.board()->gemsContainer(), false);
    level.Settle();
    ExpectHeld(cover->absorbedGem(), cover);
}

class CountingLayer final : public CoverCellController
{
public:
    void DamageActions(const Ref<GemController>&) override { ++hits; }

    int hits = 0;
};

TEST(CellLayer, TakesOneHitInATenthOfASecond)
{
    const DrawnBoard board({".."});
    const auto layer = SceneObject::Create("Layer")->AddComponent<CountingLayer>();
    const auto cell = board->GetCell(1, 0);
    layer->AddToBoard(1, 0, board->cellCoversContainer(), false);
    layer->IncludeOnBoard(board->cellCoversContainer(), false);
    EXPECT_EQ(cell->myCovers.size(), 1u);
    // The hits come at frames 0, 4 and 8: the second falls within a tenth of a second of the first
    // and is dropped, the third counts again.
    for (const int hits : {1, 1, 2})
    {
        cell->DamageCover(nullptr);
        EXPECT_EQ(layer->hits, hits);
        Loop::Step(4);
    }
}

TEST(CellLayer, AFadeReplacesTheLastOneAndStartsFromThePresentAlpha)
{
    const auto layer = SceneObject::Create("Layer")->AddComponent<CountingLayer>();
    layer->Owner().AddComponent<SpriteRenderer>()->color.a = 0.6f;
    layer->Init();
    layer->Fading(1.0f, 0.0f, 1.0f, false, false);
    support::StepSeconds(0.5f);
    // Halfway from the present 0.6 to 1 is 0.8; a fade that started from 0 would be at 0.5.
    EXPECT_NEAR(layer->GetColor().a, 0.8f, 0.02f);
    layer->Fading(0.2f, -1.0f, -1.0f, false, false);
    support::StepSeconds(1.0f);
    EXPECT_TRUE(layer->hide());
    EXPECT_FALSE(layer->isAnimated);
}

// The shared pointer is taken by value, so the coroutine's frame keeps the string alive while it
// waits.
Routine WriteLater(std::shared_ptr<std::string> notes, char letter)
{
    co_await Frames(3);
    *notes += letter;
}

TEST(ObjectCoroutine, QueuesReactionsAndReplacesThemAll)
{
    const auto slot = SceneObject::Create("Slot")->AddComponent<ObjectCoroutineController>();
    const auto notes = std::make_shared<std::string>();
    slot->StartQueued(WriteLater(notes, 'a'));
    slot->StartQueued(WriteLater(notes, 'b'));
    Loop::Step(4);
    EXPECT_EQ(*notes, "a");
    // After four frames only 'a' is written and 'b' is still waiting. Launch then drops 'b' and
    // 'c' together, and twenty frames would have been enough for either to show up.
    slot->StartQueued(WriteLater(notes, 'c'));
    slot->Launch(WriteLater(notes, 'd'));
    Loop::Step(20);
    EXPECT_EQ(*notes, "ad");
}
}
}
