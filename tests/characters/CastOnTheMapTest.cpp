/*
 * Checks the manor's cast in the running game: where its people stand after a new start, what a
 * saved game keeps of them, and when and in which language they speak. Each test starts the game
 * through a playtest script, then fetches figures from the stage director by name and reads their
 * state directly. The restart test first plays a whole life in a forked child, so the save is all
 * that passes to the parent's own start. The tests on speech read the text out of the bubble
 * itself, and so cover the way from a line's key to the words shown.
 */
#include "boot/loading/Controllers.h"
#include "characters/appearance/CharacterAppearancesController.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/CastHomes.h"
#include "characters/director/StageDirector.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "engine/assets/Assets.h"
#include "engine/figure/Figure.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "support/Support.h"

#include <algorithm>
#include <cctype>
#include <sys/wait.h>
#include <unistd.h>

namespace game
{
namespace
{

// Looks a figure up through the stage director and gives null while there is no director, so
// callers test the result before use. One of several figures sharing a name is asked for with its
// number, as in "Student#3".
Ref<CharacterBaseScriptController> Resident(const std::string& name)
{
    return Controllers::stageDirector ? Controllers::stageDirector->GetCharacter(name) : nullptr;
}

// Counts over the components in the scene and not through the director, so a double the director
// would not return still shows. It compares the bare name: "Student" takes in all six, where
// Resident needs "Student#1".
int CountNamed(const std::string& name)
{
    int count = 0;
    for (const auto& figure : FindComponents<CharacterBaseScriptController>())
        count += figure && figure->name() == name ? 1 : 0;
    return count;
}

/// A life of the game in a process of its own, which ends as a player's session does: with the map saved and the
/// process gone.
template <class Life>
int LiveAndQuit(Life life)
{
    // The child gets a copy of this process's memory, so nothing it changes there reaches the
    // parent. Assertion failures inside it are lost as well; only the exit status comes back.
    const pid_t child = fork();
    if (child == 0)
    {
        playtest::Script script;
        // A failed start skips the life, and either failure ends as exit status 1.
        const bool lived = script.Run("start") && life();
        GameState::SaveLocationData();
        GameState::SaveSync();
        // _exit runs no destructors or exit handlers and leaves stdio buffers unwritten, so they
        // are flushed by hand first.
        std::fflush(nullptr);
        _exit(lived ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ended by a signal has no exit status and gives -1, which differs from the 1 of
    // a life that returned false.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}

TEST(CastOnTheMap, ANewGameFindsTheManorsPeopleInTheirAreas)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    const auto cast = Assets::Find<CastHomes>("figures/Cast");
    ASSERT_TRUE(cast);
    ASSERT_FALSE(cast->homes.empty());
    support::StepSeconds(1.0f);
    std::map<std::string, int> named;
    // Tallies how often the table uses each name, to serve below as the expected count in the
    // scene.
    for (const CastHome& home : cast->homes)
        ++named[home.name];
    EXPECT_EQ(named["Student"], 6) << "the six students live on the map too";
    for (const CastHome& home : cast->homes)
    {
        // An id of 0 marks a name used without a number; a home named "Student" with id 3 is
        // looked up as "Student#3".
        const std::string who = home.id ? home.name + "#" + std::to_string(home.id) : home.name;
        const auto figure = Resident(who);
        ASSERT_TRUE(figure) << who;
        EXPECT_EQ(figure->currentMapName, home.mapName) << who;
        EXPECT_EQ(figure->currentPoint, home.cell) << who;
        EXPECT_EQ(CountNamed(home.name), named[home.name]) << who;
        // Each of them is in sight at its place from the first frame the map is the player's, before any walk.
        EXPECT_FALSE(figure->isHidden()) << who;
        // A figure may be drawn by either component, so each is checked only where it is present.
        if (const auto drawn = figure->GetComponent<engine::Figure>())
            EXPECT_GT(drawn->color.a, 0.9f) << who;
        if (const auto drawn = figure->GetComponent<SpriteRenderer>())
        {
            EXPECT_TRUE(drawn->Enabled()) << who;
            EXPECT_GT(drawn->color.a, 0.9f) << who;
            EXPECT_NEAR(drawn->color.r, figure->startColor.r, 1e-3f) << who << " is as dark as its area";
        }
    }
    EXPECT_TRUE(GameState::GetGlobalVariable(CastHomes::placedVariable));
}

TEST(CastOnTheMap, ACostumeAndADepartureSurviveARestartAndNobodyComesTwice)
{
    const int lived = LiveAndQuit([] {
        const auto orrin = Resident("Orrin");
        const auto bertram = Resident("Bertram");
        // ASSERT macros return void and cannot stand in a lambda that returns bool, so a missing
        // figure is reported by returning false.
        if (!orrin || !bertram || !orrin->appearancesController)
            return false;
        orrin->appearancesController->ChangeCharacterAppearanceIfNeed("Starry");
        // The story sends the steward away for good.
        bertram->DestroyObject(0.0f);
        support::StepSeconds(0.5f);
        return !Resident("Bertram");
    });
    // Without a completed first life the save would prove nothing, so the test stops here.
    ASSERT_EQ(lived, 0);

    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    const auto orrin = Resident("Orrin");
    ASSERT_TRUE(orrin);
    EXPECT_EQ(CountNamed("Orrin"), 1);
    ASSERT_TRUE(orrin->appearancesController);
    EXPECT_EQ(orrin->appearancesController->currentAppearanceName(), "Starry");
    EXPECT_TRUE(orrin->GetComponent<engine::Figure>()->IsPartShown("Starry"));
    EXPECT_FALSE(Resident("Bertram")) << "the save, not the cast's places, tells who lives on the map";
    EXPECT_EQ(CountNamed("Bertram"), 0);
    EXPECT_TRUE(Resident("Tilly"));
    EXPECT_EQ(CountNamed("Student"), 6) << "the students share a name, and the save keeps each of them";
    for (int id = 1; id <= 6; ++id)
        EXPECT_TRUE(Resident("Student#" + std::to_string(id))) << id;
}

}

namespace game
{

TEST(CastOnTheMap, AFigureSaysItsLinesOnlyWhereThePlayerCanSeeIt)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    const auto orrin = Resident("Orrin");
    ASSERT_TRUE(orrin);
    const auto garden = Controllers::stageDirector->BehavioursContainers["01_Area"];
    ASSERT_TRUE(garden);
    // Asks the area afresh at each call, so the count follows the camera. Only timeline scenes
    // count as talk; other behaviours fail the cast.
    const auto talks = [&] {
        const auto offered = garden->GetBehavioursForCharacter(orrin);
        return std::ranges::count_if(offered, [](const auto& scene) { return dynamic_cast<TimelineBehaviour*>(scene.get()); });
    };
    const auto camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    camera->Owner().SetPosition(orrin->Owner().Position() + Vec3(0, 0, -10));
    EXPECT_GT(talks(), 0);
    // Moving 40 units along both x and y takes him out of view, while the depth of -10 stays as
    // before.
    camera->Owner().SetPosition(orrin->Owner().Position() + Vec3(40, 40, -10));
    EXPECT_EQ(talks(), 0) << "no line said to nobody, its bubble pushed to the screen's edge";
    EXPECT_FALSE(garden->GetBehavioursForCharacter(orrin).empty()) << "he still strolls";
}

}

namespace game
{

TEST(CastOnTheMap, ABubbleShownWhenThePlayerChoosesAnotherLanguageSaysItsLineInThatLanguage)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    const auto orrin = Resident("Orrin");
    ASSERT_TRUE(orrin);
    // Fetches the bubble anew each time, since a later line may bring another one; no bubble reads
    // as empty text.
    const auto bubbleText = [&] {
        const auto shown = orrin->sayDialog ? orrin->sayDialog->Owner().GetComponentInChildren<engine::Text>() : nullptr;
        return shown ? shown->text : std::string();
    };
    LocaleController::instance().ChangeLanguage(Locale::en);
    // The key goes in beside the text, which is what lets the line be found again in another
    // language. Talk, used below, is given the text alone.
    orrin->SayLine("tap_orrin_1", CharacterNeighbours::BubbleLineText("tap_orrin_1"), "", false, false);
    ASSERT_EQ(bubbleText(), "The manor remembers every lamp that was ever lit in it.");
    LocaleController::instance().ChangeLanguage(Locale::de);
    EXPECT_EQ(bubbleText(), "Das Haus erinnert sich an jede Lampe, die je in ihm brannte.");

    // A text put into the bubble since is the story's own, and stays as it is.
    orrin->Talk("Hm.", "", false, false);
    LocaleController::instance().ChangeLanguage(Locale::fr);
    EXPECT_EQ(bubbleText(), "Hm.");
    // The controller is shared by the whole process, so the language is put back for tests that
    // run later.
    LocaleController::instance().ChangeLanguage(Locale::en);
}

}

namespace game
{

TEST(CastOnTheMap, EachOfTheCastAnswersATapWithALineOfItsOwn)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    LocaleController::instance().ChangeLanguage(Locale::en);
    for (const std::string name : {"Orrin", "Bertram", "Wren", "Tilly", "owl", "Glimmer"})
    {
        const auto figure = Resident(name);
        ASSERT_TRUE(figure) << name;
        // Ends whatever the figure was doing, so that the scene read after the click is the tap's
        // answer.
        figure->StopAllBehaviours();
        figure->StopAllAction(false, true, "Idle");
        std::string lower = name;
        // The keys are in lower case: "Orrin" gives "tap_orrin_1". Taking the character as
        // unsigned matters because tolower is undefined for negative values.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::vector<std::string> lines;
        for (int i = 1; i <= 3; ++i)
            lines.push_back(CharacterNeighbours::BubbleLineText("tap_" + lower + "_" + std::to_string(i)));
        // Or the first line of a tale of theirs, which begins as the tap's scene ends.
        for (const char* tale : {"_spoons_1", "_stars_1"})
            if (const std::string first = CharacterNeighbours::BubbleLineText("tap_" + lower + tale); !first.empty())
                lines.push_back(first);

        figure->OnClick();
        // Held from here on, so the wait below watches this scene even if the figure moves on to
        // another.
        const auto scene = figure->currentBehaviour();
        ASSERT_TRUE(scene) << name << " takes no notice";
        std::string said;
        ASSERT_TRUE(support::StepUntil(
            [&] {
                // Keeps the first text seen; later lines of a tale do not replace it.
                if (const auto shown =
                        figure->sayDialog ? figure->sayDialog->Owner().GetComponentInChildren<engine::Text>() : nullptr)
                    said = said.empty() ? shown->text : said;
                // A scene may end before anything was said while lines are still to be told; the
                // wait then goes on until the first of them shows.
                return !scene->IsPlaying() && (!said.empty() || !figure->tellingLines);
            },
            6))
            << name;
        // A key without a text could put an empty string among the lines, so silence is ruled out
        // separately from the search.
        EXPECT_FALSE(said.empty()) << name;
        EXPECT_NE(std::ranges::find(lines, said), lines.end()) << name << " said " << said;
    }
}

}
