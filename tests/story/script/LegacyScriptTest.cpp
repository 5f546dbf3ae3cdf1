/*
 * Builds small XML scripts in memory, runs them as coroutines on a LuaController and checks what
 * they leave behind. Most tests have a script set a global integer and read it back, where -1
 * means that nothing has set it, so a flag at 1 proves that its action ran. The fixture gives each
 * test a new game, a controller and a mission with a fixed id. Two tests look elsewhere: one
 * counts the arguments of events on the bus, the other times waits against the game's clock.
 */
#include "core/services/EventManager.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "story/missions/MissionNode.h"
#include "story/script/XmlScript.h"
#include "support/Support.h"

#include <any>

namespace game
{
namespace
{

/// Hears the figures' commands on the bus and counts what came with each.
class Listener final : public Component
{
public:
    // Keeps one count for each event in the order of arrival, so a missing, extra or swapped event
    // shows up as well as a wrong size.
    void Heard(const EventManager::EventArguments& arguments) { sizes.push_back(static_cast<int>(arguments.size())); }

    std::vector<int> sizes;
};

// Wraps the body in the root element and gives back a copy of what the loader made, or null when
// it made nothing. The body goes in unescaped, so it must already be well-formed XML.
std::shared_ptr<XmlScript> Script(const std::string& body)
{
    auto file = std::make_shared<TextAsset>();
    file->name = "Lanterns";
    file->text = "<XmlScript>" + body + "</XmlScript>";
    const auto script = LegacyScriptLoader::LoadXML(file);
    return script ? std::make_shared<XmlScript>(*script) : nullptr;
}

std::string SetInt(const std::string& name, int value, const std::string& module = "Main",
                   const std::string& action = "set_global_int_variable")
{
    return R"(<ActionScript Module=")" + module + R"(" Action=")" + action + R"("><name>)" + name + "</name><value>" +
           std::to_string(value) + "</value></ActionScript>";
}

// The members are initialised before the constructor's body runs, so the controller and the
// mission already exist when the new game begins.
class LegacyScript : public testing::Test
{
protected:
    LegacyScript()
    {
        GameState::NewGame("");
        mission->id = 42;
    }

    // Steps the game until the script's coroutine ends, and fails if that takes over 30 seconds.
    // `prestart` picks the pass; `played` may be null.
    void Run(const std::shared_ptr<XmlScript>& script, bool prestart, const MissionNodePtr& played)
    {
        const auto run = lua->StartCoroutine(lua->DoString(script, false, played, prestart));
        ASSERT_TRUE(support::StepUntil([&] { return !run.IsRunning(); }, 30.0f));
    }

    Ref<LuaController> lua = SceneObject::Create("Story")->AddComponent<LuaController>();
    MissionNodePtr mission = std::make_shared<MissionNode>();
};

TEST_F(LegacyScript, AListRunsAtItsStageAndEachPassRunsItsOwnPart)
{
    const auto script = Script(R"(
        <ActionScriptsList CountOfAction="2"><MainActions>)" +
                               SetInt("atTwo", 1) + R"(</MainActions></ActionScriptsList>
        <ActionScriptsList><MainActions>)" +
                               SetInt("always", 1) + R"(</MainActions>
                           <PreStart>)" +
                               SetInt("before", 1) + R"(</PreStart></ActionScriptsList>
        <OnComplete>)" + SetInt("completing", 1) +
                               R"(</OnComplete>)");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->name, "Lanterns");

    mission->SetCurrentStage(1);
    // At stage 1 the list counted for 2 is passed over, while the list without a count runs its
    // main part and leaves its PreStart alone.
    Run(script, false, mission);
    EXPECT_EQ(GameState::GetIntGlobalVariable("atTwo"), -1);
    EXPECT_EQ(GameState::GetIntGlobalVariable("always"), 1);
    EXPECT_EQ(GameState::GetIntGlobalVariable("before"), -1);
    EXPECT_EQ(GameState::GetIntGlobalVariable("completing"), -1) << "the mission's on-completing flag is not set";
    EXPECT_TRUE(lua->isEnded());

    // Stage 2 now matches the first list's count, so `atTwo` staying at -1 below is due to the
    // pass and not to the stage.
    mission->SetCurrentStage(2);
    // The flag's name carries the mission's id, the 42 set by the fixture.
    GameState::SetGlobalVariable("mission_42_on_completing", true);
    lua->SetIsEnded(true);
    Run(script, true, mission);
    EXPECT_EQ(GameState::GetIntGlobalVariable("before"), 1);
    EXPECT_EQ(GameState::GetIntGlobalVariable("atTwo"), -1) << "the pass before the stage runs no main part";
    EXPECT_EQ(GameState::GetIntGlobalVariable("completing"), 1);

    // Without a mission no list is passed over.
    GameState::SetIntGlobalVariable("atTwo", -1);
    Run(script, false, nullptr);
    EXPECT_EQ(GameState::GetIntGlobalVariable("atTwo"), 1);
}

TEST_F(LegacyScript, TheModuleMatchesExactlyAndTheWordInAnyCase)
{
    // `unknown` is not read afterwards: that line adds only that a script with such a word must
    // still come to its end within Run.
    const auto script = Script(R"(<ActionScriptsList><MainActions>)" + SetInt("lower", 1, "main") +
                               SetInt("upper", 1, "Main", "SET_GLOBAL_INT_VARIABLE") + SetInt("unknown", 1, "Main", "teleport") +
                               R"(</MainActions></ActionScriptsList>)");
    Run(script, false, nullptr);
    EXPECT_EQ(GameState::GetIntGlobalVariable("lower"), -1);
    EXPECT_EQ(GameState::GetIntGlobalVariable("upper"), 1);
}

TEST_F(LegacyScript, AnAdvertWipesNothing)
{
    // Set to a value other than the -1 of an unset variable, so that a wipe would show.
    GameState::SetIntGlobalVariable("Crystal", 9);
    GameState::saveData().SetNewGame(false);
    const auto script = Script(R"(<ActionScriptsList><MainActions>
        <ActionScript Module="Main" Action="show_ads" /></MainActions></ActionScriptsList>)");
    Run(script, false, nullptr);
    EXPECT_EQ(GameState::GetIntGlobalVariable("Crystal"), 9);
    EXPECT_FALSE(GameState::isNewGame());
}

TEST_F(LegacyScript, SettingEndStatesOnlyPassesWaitsAndKeepsNoGlobals)
{
    lua->OnlySetObects = true;
    const auto script = Script(R"(<ActionScriptsList><MainActions>
        <ActionScript Module="Map" Action="wait"><seconds>30</seconds></ActionScript>)" +
                               SetInt("kept", 1) + R"(</MainActions></ActionScriptsList>)");
    // Started without Run, whose limit of 30 seconds is as long as the scripted wait; ending
    // within one second shows that the wait was passed over.
    const auto run = lua->StartCoroutine(lua->DoString(script, false, nullptr, false));
    EXPECT_TRUE(support::StepUntil([&] { return !run.IsRunning(); }, 1.0f));
    EXPECT_EQ(GameState::GetIntGlobalVariable("kept"), -1);
}

TEST_F(LegacyScript, APlayersAnimationCarriesItsSecondsWhenTheyAreNotZeroAFiguresFromATenth)
{
    const auto listener = SceneObject::Create("Ear")->AddComponent<Listener>();
    EventManager::AddListenerArgs("PlayAnimation", listener.operator->(), &Listener::Heard);
    const auto script = Script(R"(<ActionScriptsList><MainActions>
        <ActionScript Module="Character" Action="play"><name>Wren</name><resourceName>Sweep</resourceName><seconds>0.05</seconds></ActionScript>
        <ActionScript Module="Player" Action="play"><resourceName>Wave</resourceName><seconds>0.05</seconds></ActionScript>
        <ActionScript Module="Character" Action="play"><name>Wren</name><resourceName>Sweep</resourceName><seconds>0.5</seconds></ActionScript>
        </MainActions></ActionScriptsList>)");
    Run(script, false, nullptr);
    // In script order: the figure's 0.05 is under a tenth and is left out, giving 4; the player's
    // 0.05 is not zero and is sent, giving 5; the figure's 0.5 is sent too, giving 5.
    EXPECT_EQ(listener->sizes, std::vector<int>({4, 5, 5}));
}

TEST_F(LegacyScript, AWaitCountsDownInTenthsAndStandsStillWhilePaused)
{
    // 0.25 takes three steps: 0.15, 0.05, then below zero. Taking 0.1 from 0.5 five times in float
    // arithmetic leaves a tiny positive rest, which fits a sixth step; from 1.0 nothing positive
    // is left after ten.
    const std::vector<std::pair<float, int>> cases{{0.25f, 3}, {0.5f, 6}, {1.0f, 10}};
    for (const auto& [seconds, tenths] : cases)
    {
        const float start = Time::Now();
        const auto wait = lua->StartCoroutine(lua->Wait(seconds, LuaController::mainStreamId));
        ASSERT_TRUE(support::StepUntil([&] { return !wait.IsRunning(); }, 5.0f));
        // The tolerance is under half a tenth, so one step too many or too few fails.
        EXPECT_NEAR(Time::Now() - start, tenths * 0.1f, 0.04f) << seconds;
    }
    lua->isPaused = true;
    const auto paused = lua->StartCoroutine(lua->Wait(0.2f, LuaController::mainStreamId));
    // One second is five times the wait, so a countdown that ran on during the pause would have
    // ended by now.
    support::StepSeconds(1.0f);
    EXPECT_TRUE(paused.IsRunning());
    lua->isPaused = false;
    EXPECT_TRUE(support::StepUntil([&] { return !paused.IsRunning(); }, 1.0f));
}

}
}
