/*
 * Checks how a LuaController shares figures between numbered story streams: it hands out ids,
 * holds and frees figures, resolves a script's references to them and compares priorities. The
 * cases of the fixture mostly take a stream id from NextId, block a figure on that stream and read
 * the outcome from the figure's scriptPriority or from the controller's queries. The main stream,
 * addressed by mainStreamId, follows rules of its own, so several cases set it against ordinary
 * streams.
 */
#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/ScriptsPriority.h"
#include "engine/scene/SceneObject.h"
#include "story/LuaController.h"
#include "support/Support.h"

namespace game
{
namespace
{

// Adds nothing to its base class; it only gives the tests a component type to create.
class Figure final : public CharacterBaseScriptController
{
};

// GoogleTest builds a new fixture for each case, so a figure blocked in one case is not the one
// that the next case blocks.
class Streams : public testing::Test
{
protected:
    Ref<Figure> MakeFigure(const std::string& name, int id)
    {
        // The id is what a script gets back as text: Bertram's 7 is read as "7" in the cases on
        // references.
        auto figure = SceneObject::Create(name)->AddComponent<Figure>();
        figure->id = id;
        return figure;
    }

    Ref<LuaController> lua = SceneObject::Create("Story")->AddComponent<LuaController>();
    Ref<Figure> steward = MakeFigure("Bertram", 7);
    Ref<Figure> pupil = MakeFigure("Tilly", 9);
};

TEST_F(Streams, IdsRunToTheirLimitAndStartAgainAtOne)
{
    // The first id handed out is 2; 1 comes up only after the count has run over its limit.
    EXPECT_EQ(lua->NextId(), 2);
    int last = 2;
    // The loop ends only if the limit itself is handed out as an id, so a count that skipped it
    // would never get out.
    while (last != LuaController::maxStreamId)
        last = lua->NextId();
    EXPECT_EQ(lua->NextId(), 1);
    EXPECT_EQ(lua->NextId(), 2);
}

TEST_F(Streams, AHeldFigureCarriesItsStreamsPriorityUntilTheStreamBreaks)
{
    const int stream = lua->NextId();
    // A stream with no priority of its own reports Background, and that is what the figure takes
    // on.
    lua->BlockCharacter(stream, steward, lua->GetPriority(stream));
    EXPECT_EQ(steward->scriptPriority(), ScriptsPriority::Background);
    EXPECT_TRUE(lua->CheckIsBuzy(stream, ScriptsPriority::Background));

    // Someone of higher rank takes the figure: the stream no longer owns it.
    steward->SetScriptPriority(ScriptsPriority::GlobalAction);
    EXPECT_FALSE(lua->CheckIsBuzy(stream, ScriptsPriority::Background));

    // The figure is still on the stream's list, so the break frees it although its priority had
    // been raised to GlobalAction meanwhile.
    lua->BreakAsyncScript(stream, false);
    EXPECT_EQ(steward->scriptPriority(), ScriptsPriority::Free);
    EXPECT_FALSE(lua->CheckIsBuzy(stream, ScriptsPriority::Background)) << "a stream without a list owns nobody";
    EXPECT_TRUE(lua->CheckIsPath(stream)) << "a stream without a list has nobody walking";
}

TEST_F(Streams, TheMainStoryIsBrokenOnlyWhenItFinishes)
{
    lua->BlockCharacterInMainScript(LuaController::mainStreamId, steward);
    EXPECT_EQ(steward->scriptPriority(), ScriptsPriority::Main);

    // With false the main stream ignores the break; the same call with true, further down, frees
    // its figure.
    lua->BreakAsyncScript(LuaController::mainStreamId, false);
    EXPECT_EQ(steward->scriptPriority(), ScriptsPriority::Main);

    // A walk breaks every other stream of the figure, never the main one.
    const int stream = lua->NextId();
    lua->BlockCharacter(stream, pupil, ScriptsPriority::Background);
    lua->BreakAllStreamWithThisCharacter(steward, false);
    EXPECT_EQ(steward->scriptPriority(), ScriptsPriority::Main);

    lua->BreakAsyncScript(LuaController::mainStreamId, true);
    EXPECT_EQ(steward->scriptPriority(), ScriptsPriority::Free);
    // The pupil's stream never held the steward, so none of these breaks reaches it.
    EXPECT_EQ(pupil->scriptPriority(), ScriptsPriority::Background);
}

TEST_F(Streams, ABlockTakesTheFigureFromEveryOtherStream)
{
    const int first = lua->NextId();
    const int second = lua->NextId();
    lua->BlockCharacter(first, steward, ScriptsPriority::Background);
    lua->BlockCharacter(first, pupil, ScriptsPriority::Background);
    // Taking the steward for the second stream breaks the first, which holds both figures.
    lua->BlockCharacter(second, steward, ScriptsPriority::Background);

    // The first stream was broken whole: its other figure went free too.
    EXPECT_EQ(pupil->scriptPriority(), ScriptsPriority::Free);
    // The broken stream has no figures left to name, so the reference comes back unchanged, while
    // the second stream resolves it to the steward's 7.
    EXPECT_EQ(lua->GetCharacterIdInList("this", first), "this");
    EXPECT_EQ(lua->GetCharacterIdInList("this", second), "7");
}

TEST_F(Streams, AScriptNamesItsFiguresByPlaceInTheStreamsList)
{
    const int stream = lua->NextId();
    lua->BlockCharacter(stream, steward, ScriptsPriority::Background);
    lua->BlockCharacter(stream, pupil, ScriptsPriority::Background);

    // The list holds 7 and then 9. "this" in either case means the first figure, and a whole
    // number is a place counted from zero, so "1" gives "9". A number outside the list, such as
    // "2" or "-1", gives an empty text, and text that is not a whole number comes back as it was.
    const std::vector<std::pair<std::string, std::string>> cases{{"this", "7"}, {"THIS", "7"}, {"0", "7"},       {"1", "9"},
                                                                 {"2", ""},     {"-1", ""},    {"Wren", "Wren"}, {"1a", "1a"}};
    for (const auto& [reference, expected] : cases)
        EXPECT_EQ(lua->GetCharacterIdInList(reference, stream), expected) << reference;
    EXPECT_EQ(lua->GetCharacterIdInList("this", LuaController::mainStreamId), "this");
}

TEST_F(Streams, APriorityIsRaisedOnlyUpwards)
{
    EXPECT_TRUE(lua->SetScriptPriority(steward, ScriptsPriority::Click));
    // An equal priority is refused just as a lower one is: the new one has to rank strictly
    // higher.
    EXPECT_FALSE(lua->SetScriptPriority(steward, ScriptsPriority::Click));
    EXPECT_FALSE(lua->SetScriptPriority(steward, ScriptsPriority::Background));
    EXPECT_EQ(steward->scriptPriority(), ScriptsPriority::Click);
    EXPECT_TRUE(lua->CheckScriptPriority(steward, ScriptsPriority::Object));
    EXPECT_FALSE(lua->CheckScriptPriority(steward, ScriptsPriority::Click));
}

TEST_F(Streams, OnlyTheMainStoryAndStreamsWithoutAPriorityOfTheirOwnAreKnown)
{
    EXPECT_EQ(lua->GetPriority(LuaController::mainStreamId), ScriptsPriority::Main);
    EXPECT_EQ(lua->GetPriority(lua->NextId()), ScriptsPriority::Background);
    // An object that no stream is known for falls to the main stream.
    EXPECT_EQ(lua->GetStreamIdByObject("Fountain"), LuaController::mainStreamId);
}

TEST(StoryRunner, NoRewindIsSeenWithoutARunner)
{
    // IsRewind is static and can be asked before a controller exists, so it has to answer false
    // here.
    Controllers::lua = nullptr;
    EXPECT_FALSE(LuaController::IsRewind());
}

}
}
