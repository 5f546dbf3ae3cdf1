/*
 * Checks the parts from which a board object is put together: a ComponentsGemController passes a
 * question or an action to its GemComponents in turn, and one that claims it ends the round.
 * Objects are made from JSON text by Assemble and AssembleBasket, put on a drawn board or into a
 * level, hit, and watched as time is stepped. Cell components hold cells and free them, the
 * animator component delays the end until a clip is over, and lives items count for goals. An
 * object goes on the board before OnBoardPrepare, and that comes before the first hit.
 */
#include "board/components/AnimatorGemComponent.h"
#include "board/components/ComponentsGemController.h"
#include "board/components/InnerLivesItemsWithAnimatorComponent.h"
#include "board/components/MultipleCellGemComponent.h"
#include "board/components/RandomColorToSpecificGemComponent.h"
#include "board/components/SingleCellGemComponent.h"
#include "board/field/DrawnBoard.h"
#include "board/generation/GenerationController.h"
#include "debug/bot/BotDebug.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "support/TestLevel.h"

namespace game
{
namespace
{
using testing::ElementsAre;

/// Notes what it is asked, and claims it or not.
class Witness : public GemComponent
{
public:
    OverrideStatus SetColor(Color, bool) override
    {
        ++asked;
        return answer;
    }
    // The false travels with `answer`, so it decides only when this witness claims. This method
    // and IsInCell are const and leave `asked` alone.
    Answer<bool> CanBeDestroyed(bool, bool, bool, bool) const override { return {false, answer}; }
    Answer<bool> IsInCell() const override { return {true, answer}; }
    Routine ClickEffect(StatusHolder status) override
    {
        ++asked;
        // The wait holds the claim back for five frames, so the host has to see one member's
        // effect through before it turns to the next.
        co_await Frames(5);
        *status = answer;
    }

    OverrideStatus answer = None;
    int asked = 0;
};

// Builds a template on gems/Obstacle with the host's class in place of its GemController.
// `components` follows a comma and so must name at least one component, while `children` fills a
// pair of braces of its own and may be empty.
Ref<ComponentsGemController> Assemble(const std::string& components, const std::string& children = "", int lives = 1)
{
    return Instantiate(support::LoadTemplate(R"({"extends": "gems/Obstacle", "components": {"GemController":
        {"class": "ComponentsGemController", "lives": )" +
                                             std::to_string(lives) + "}, " + components + R"(}, "children": {)" + children +
                                             "}}"))
        ->GetComponent<ComponentsGemController>();
}

TEST(ComponentsHost, AsksItsMembersInOrderUntilOneClaims)
{
    const auto object = SceneObject::Create("Object");
    // The object stays inactive while it is put together, so `forceDisabled` is set before the
    // object first becomes active.
    object->SetActive(false);
    const auto host = object->AddComponent<ComponentsGemController>();
    const auto leftOut = object->AddComponent<Witness>();
    const auto first = object->AddComponent<Witness>();
    const auto second = object->AddComponent<Witness>();
    leftOut->forceDisabled = true;
    object->SetActive(true);
    host->Init();
    // The witnesses derive from GemComponent and still are not found, as the search is for that
    // very type. With true, a missing component is added, and this plain one then stands last.
    EXPECT_FALSE(host->TryGetGemComponent<GemComponent>());
    EXPECT_EQ(host->TryGetGemComponent<GemComponent>(true)->gemController(), host);

    EXPECT_TRUE(host->CanBeDestroyed()) << "unclaimed, the object's own rule holds";
    // Both witnesses hold true here, so the false comes from the plain component added above.
    EXPECT_FALSE(host->IsInCell()) << "unclaimed, the last member answers";
    const auto click = host->Click();
    // The first witness is still within its five frames, so the second has not been reached.
    EXPECT_EQ(second->asked, 0);
    ASSERT_TRUE(support::StepUntil([&] { return click.terminated(); }));
    EXPECT_EQ(second->asked, 1);

    // From here the first witness claims. It is asked by both clicks and by SetColor, which makes
    // 3; the second is asked only by the click before the claim, which makes 1; the one left out
    // is never asked.
    first->answer = GemComponent::OneCall;
    EXPECT_FALSE(host->CanBeDestroyed());
    EXPECT_TRUE(host->IsInCell());
    host->SetColor(Color::White());
    host->Click();
    Loop::Step(20);
    EXPECT_THAT((std::array{leftOut->asked, first->asked, second->asked}), ElementsAre(0, 3, 1));
}

TEST(CellComponents, AnObjectOfOneCellTakesItAndCanGiveItUpEarly)
{
    const DrawnBoard board({"..", ".."});
    const auto host = Assemble(R"("SingleCellGemComponent": {})");
    host->AddToBoard(1, 0, board->gemsContainer(), false);
    EXPECT_EQ(board->GetGem(1, 0), host);
    EXPECT_TRUE(host->IsInCell());
    EXPECT_FALSE(board->GetCell(1, 0)->canGet());

    // The cell comes free while the object itself still exists, so another can take the place
    // before this one is gone.
    host->TryGetGemComponent<SingleCellGemComponent>()->FreeCell();
    EXPECT_FALSE(board->GetGem(1, 0));
    EXPECT_TRUE(board->GetCell(1, 0)->canGet());
}

TEST(CellComponents, ARectangleIsTakenInACopyTooAndFreedButForAStrangersCell)
{
    const DrawnBoard board({"...", "...", "r.."});
    // Two wide and three high from (1, 0) covers columns 1 and 2 in rows 0 to 2, six cells.
    // Columns are 1.52 apart, so the middle of the object lies 0.76 to the right of column 1.
    const auto host = Assemble(R"("MultipleCellGemComponent": {"size": [2, 3]})");
    host->SetCoordinates(1, 0);
    host->IncludeOnBoard(board->gemsContainer(), false);
    EXPECT_EQ(host->GetTakenCells().size(), 6u);
    EXPECT_FALSE(board->GetCell(2, 2)->gemmed());
    EXPECT_NEAR(host->Owner().Position().x, board->GetCell(1, 1)->Owner().Position().x + 0.76f, 1e-4f);

    // The copied board must find an object in the far cell (2, 2) too, and that object must still
    // give (1, 0) as its own coordinates.
    const auto copy = Instantiate(board.board);
    copy->Init();
    ASSERT_TRUE(copy->GetGem(2, 2));
    EXPECT_EQ(copy->GetGem(2, 2)->coordinates(), Vec2i(1, 0));

    // Puts the red of (0, 0) into one cell of the rectangle. The removal may free only cells that
    // still hold the object, so the red must outlast it.
    const auto stranger = board->SetGem(Vec2i(2, 2), board->GetGem(0, 0));
    host->DestructWithoutScore();
    EXPECT_TRUE(board->GetCell(1, 0)->canGet());
    EXPECT_FALSE(board->GetGem(2, 1));
    EXPECT_EQ(board->GetGem(2, 2), stranger);
}

TEST(CellComponents, ATouchHitsTheRectangleRoundItsPivot)
{
    using enum MultipleCellGemComponent::TransformPivot;
    const auto host = Assemble(R"("MultipleCellGemComponent": {})");
    const auto cells = host->TryGetGemComponent<MultipleCellGemComponent>();
    // Each case has a point just inside the edge and one just outside. With Left the pivot is the
    // middle of the leftmost cell, so three cells of 1.52 reach from -0.76 to 0.76 + 2 * 1.52 =
    // 3.80. With Top it is the middle of the highest cell, and the rest hang below it.
    const struct
    {
        MultipleCellGemComponent::TransformPivot pivot;
        Vec2i size;
        Vec2 on, off;
    } cases[] = {{Middle, {2, 2}, {1.5f, 1.3f}, {1.53f, 0}},
                 {Top, {1, 3}, {0, -3.4f}, {0, -3.5f}},
                 {Top, {1, 3}, {0, 0.68f}, {0, 0.7f}},
                 {Left, {3, 1}, {3.79f, 0}, {3.81f, 0}},
                 {Left, {3, 1}, {-0.75f, 0}, {-0.77f, 0}}};
    for (const auto& test : cases)
    {
        cells->transformPivot = test.pivot;
        cells->SetSize(test.size, true);
        EXPECT_TRUE(host->IsVectorInGem(Vec3(test.on, 0)));
        EXPECT_FALSE(host->IsVectorInGem(Vec3(test.off, 0)));
    }
}

// The hint lifts the red part from 0.5 to about 0.6 and swells the sprite. Both must be back
// exactly once `animated()` is false, or hints that follow one another would add up.
TEST(SpriteComponents, AHintBrightensTheSpriteAndLeavesItAsItWas)
{
    const auto host = Assemble(R"("SingleSpriteGemComponent": {})");
    host->Init();
    host->HintMain({0, 0}, true);
    support::StepSeconds(0.2f);
    EXPECT_NEAR(host->GetColor().r, 0.6f, 0.02f);
    EXPECT_GT(host->spriteTransform->LocalScale().x, 1.05f);
    ASSERT_TRUE(support::StepUntil([&] { return !host->animated(); }, 2.0f));
    EXPECT_FLOAT_EQ(host->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(host->spriteTransform->LocalScale().x, 1.0f);
}

// Takes chance out of the colouring: the colour is blue, the kind asked for is BlueGem, and the
// coloured objects handed over are kept for the test to look at.
class TurnsBlue final : public RandomColorToSpecificGemComponent
{
public:
    GemColor GetRandomKeyColorConsiderChancesAndNeighbours(const Ref<BoardController>&, int, int) override
    {
        return GemColor::Blue;
    }
    KindName GetKindName(GemColor color) const override { return {Kinds::Gems, ToString(color) + "Gem"}; }
    void AdditionalProcess(const Ref<GemController>&, const Ref<GemController>& coloured) override { donors.push_back(coloured); }

    std::vector<Ref<GemController>> donors;
};

TEST(SpriteComponents, AColourlessObjectGetsItsColourOnceItStandsOnTheBoard)
{
    const DrawnBoard board({".."});
    const auto level = SceneObject::Create("Level")->AddComponent<SceneController>();
    level->generationController = level->Owner().AddComponent<GenerationController>();
    level->SetGlobalLinks();
    level->generationController->AddDictionary(Kinds::Gems);
    const auto host = Assemble(R"("SingleCellGemComponent": {})");
    // The template names no such component, so true is needed to add it.
    const auto painter = host->TryGetGemComponent<TurnsBlue>(true);
    host->InitComponents();
    EXPECT_EQ(painter->GetOrder(), 1);

    host->AddToBoard(1, 0, board->gemsContainer(), false);
    // InitComponents has run once before the object had a cell and runs again now. The single
    // donor shows that a colour was drawn only once over both calls, and the donor must not be
    // left active.
    host->InitComponents();
    EXPECT_EQ(host->gemColor, "Blue");
    EXPECT_EQ(board->GetGem(1, 0), host);
    ASSERT_EQ(painter->donors.size(), 1u);
    EXPECT_FALSE(painter->donors[0]->Owner().ActiveSelf());
}

// Whole goes to Hurt at one life, and any state goes to Gone at none; the clip lengths set the
// times the tests wait for. Lives starts at 3, more than the two lives of the objects that use it,
// so a 2 read from it was written by the component. The text is a key with its value, to be
// spliced in among the components.
const std::string livesAnimator = R"("Animator": {"controller": {
    "parameters": {"Lives": 3, "absorbed": false},
    "states": {"Whole": {"clip": {"length": 0.1}, "transitions": [{"to": "Hurt", "when": "Lives == 1"}]},
               "Hurt": {"clip": {"length": 0.2}}, "Gone": {"clip": {"length": 0.7}}},
    "transitions": [{"to": "Gone", "when": "Lives <= 0"}]}})";

TEST(AnimatorComponent, ShowsHitsAndHoldsTheCellUntilItsLastClipHasEnded)
{
    const DrawnBoard board({".."});
    const auto host = Assemble(R"("SingleCellGemComponent": {}, "AnimatorGemComponent":
        {"animator": ".", "waitForLiveChanging": true, "callAbsorbed": true}, )" +
                                   livesAnimator,
                               "", 2);
    const auto animator = host->GetComponent<Animator>();
    host->AddToBoard(0, 0, board->gemsContainer(), false);
    host->SetAbsorbed(true);
    host->OnBoardPrepare();
    EXPECT_TRUE(animator->GetBool("absorbed"));
    host->SetAbsorbed(false);
    EXPECT_FALSE(animator->GetBool("absorbed"));

    host->Damage(DestroyType::Match);
    EXPECT_TRUE(host->animated());
    // The hit leaves one life, but the animator still holds 2 right after it. It gets the 1 while
    // the host counts as animated, and so ends in Hurt.
    EXPECT_EQ(animator->GetInteger("Lives"), 2);
    ASSERT_TRUE(support::StepUntil([&] { return !host->animated(); }, 1.0f));
    EXPECT_TRUE(animator->CurrentState().Is("Hurt"));

    host->Damage(DestroyType::Match);
    // 0.6 seconds fall short of the 0.7 of the Gone clip, so the object still holds its cell; 0.3
    // more go past the end, and by then it is gone and the cell free.
    support::StepSeconds(0.6f);
    EXPECT_EQ(board->GetGem(0, 0), host);
    support::StepSeconds(0.3f);
    EXPECT_FALSE(host);
    EXPECT_TRUE(board->GetCell(0, 0)->canGet());
}

/// Two lives, and an item to spare.
Ref<ComponentsGemController> AssembleBasket(const std::string& cellComponent)
{
    // Each child is a name with its own lives item and animator. The comma goes before each name
    // but the first, since JSON allows none after the last.
    std::string children;
    for (const std::string name : {"A", "B", "C"})
        children.append(children.empty() ? "\"" : ", \"")
            .append(name)
            .append(R"(": {"components": {"GemLiveItem": {"Animator": ".", "TransformToMoveToCounter": "."}, )")
            .append(livesAnimator)
            .append("}}");
    return Assemble('"' + cellComponent + R"(": {}, "InnerLivesItemsWithAnimatorComponent":
        {"animator": ".", "moveToCounter": true, "livesItems": ["A", "B", "C"]}, )" +
                        livesAnimator,
                    children, 2);
}

// The two hits take two items, so each round lowers the goal by 2, from 9 to 7 and then to 5, and
// the red basket adds nothing for itself. Right after the first hit fast mode has already counted
// its item, while otherwise the goal has not moved yet. No red can fall in, as the colours leave
// it out.
TEST(InnerLives, EachItemCountsOnceForItsGoalInFastModeToo)
{
    support::TestLevel level(support::LevelSketch({"g b g y", "b g p w", "y p w b"}).Goal("RedGem", 9).Colours("gbypw"));
    for (const bool isFast : {false, true})
    {
        SCOPED_TRACE(isFast);
        const int before = level.GoalLeft();
        level.At({3, 2}).gem->DestructWithoutScore();
        const auto host = AssembleBasket("SingleCellGemComponent");
        host->gemColor = "Red";
        host->AddToBoard(3, 2, level.board()->gemsContainer(), false);
        host->OnBoardPrepare();

        BotDebug::isFast = isFast;
        host->Damage(DestroyType::Match);
        EXPECT_EQ(level.GoalLeft(), before - (isFast ? 1 : 0));
        support::StepSeconds(0.2f);
        host->Damage(DestroyType::Match);
        // The flag is static and would carry over into later tests, so it is put back as soon as
        // the hit is done.
        BotDebug::isFast = false;
        level.Settle();
        EXPECT_FALSE(host);
        EXPECT_EQ(level.GoalLeft(), before - 2);
        EXPECT_TRUE(level.At({3, 2}).gem);
    }
}

TEST(InnerLives, EachHitTakesOutTheLastItemAndTheLastOneFreesTheCells)
{
    const DrawnBoard board({"..", ".."});
    const auto host = AssembleBasket("MultipleCellGemComponent");
    host->SetCoordinates(0, 0);
    host->IncludeOnBoard(board->gemsContainer(), false);
    host->OnBoardPrepare();
    Loop::Step(1);
    // Three items for two lives: the spare one, last in the list, is taken away before any hit.
    EXPECT_FALSE(host->Owner().Find("C"));

    host->Damage(DestroyType::Match);
    support::StepSeconds(0.5f);
    EXPECT_FALSE(host->Owner().Find("B"));
    EXPECT_TRUE(host->Owner().Find("A"));

    // The second hit takes the last life, so the object must go with its last item and leave the
    // cell (1, 1) free.
    host->Damage(DestroyType::Match);
    ASSERT_TRUE(support::StepUntil([&] { return !host; }, 2.0f));
    EXPECT_TRUE(board->GetCell(1, 1)->canGet());
}
}
}
