#include "boot/loading/Controllers.h"
#include "core/util/StringFunctions.h"
#include "cutscenes/frames/BlackOutController.h"
#include "engine/describe/Description.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "playtest/script/Script.h"
#include "playtest/script/StoryWalk.h"
#include "state/PlayingData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"
#include "story/runner/CutsceneTransition.h"
#include "story/runner/RewindSettings.h"
#include "support/Support.h"

#include <algorithm>

using namespace game;

namespace
{

/// Notes the title that the black-out shows, and its size, as it shows.
class TitleWatch final : public engine::Component
{
public:
    static void Describe(engine::Description<TitleWatch>&) {}
    void OnUpdate() override
    {
        for (const auto& blackOut : engine::FindComponents<BlackOutController>(true))
            if (blackOut->blackOutText && blackOut->blackOutText->Owner().ActiveInHierarchy() &&
                !blackOut->blackOutText->text.empty())
            {
                const auto& text = blackOut->blackOutText;
                if (title != text->text)
                {
                    // Each line as wide as it is laid out alone, the title put back before it is drawn.
                    title = text->text;
                    widestLine = 0.0f;
                    for (const std::string& line : StringFunctions::Split(title, '\n'))
                    {
                        text->text = line;
                        widestLine = std::max(widestLine, text->preferredWidth());
                    }
                    text->text = title;
                    width = text->rectTransform().size().x;
                }
                size = text->fontSize;
            }
    }
    static inline std::string title;
    static inline float size = 0.0f;
    static inline float widestLine = 0.0f;
    static inline float width = 0.0f;
};

}

template class engine::Registered<TitleWatch>;

struct TitleCase
{
    const char* language;
    const char* firstLine;
    /// The size that the title is set at: the transition's own, or smaller where the day's name is too wide for it.
    bool smaller;
};

class DayTitle : public testing::TestWithParam<TitleCase>
{
};

/// The passage into the next day shows the day's title over the black-out at the size its transition gives.
TEST_P(DayTitle, TheNextDaysTitleShowsOverTheBlackOutAtItsTransitionsSize)
{
    playtest::Script script;
    const auto play = [&](const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); };
    play(std::string("size 1280 720\nstart\nlanguage ") + GetParam().language + "\nwait 30");
    const auto day = MissionList::GetDayMission(1, nullptr);
    const auto next = MissionList::GetAllChapters().front()->days.at(1);
    ASSERT_TRUE(next.transitionInfo && !next.transitionInfo->blackoutTextLocaleTag.empty());
    auto settings = std::make_shared<RewindSettings>();
    settings->skip = TypesOfSkip::Instantly;
    settings->behaviour = StagesPlayBehaviour::PlayUncompletedStages;
    settings->secondsToWaitAfterRewind = 0.0f;
    ASSERT_TRUE(Controllers::lua->RewindTo(nullptr, day.back(), settings, nullptr));
    ASSERT_TRUE(support::StepUntil([] { return !LuaController::IsRewind() && playtest::StoryIsIdle(); }, 60.0f));
    PlayingData::instance().SetCrystals(10);

    const auto watch = engine::SceneObject::Create("TitleWatch");
    watch->AddComponent<TitleWatch>();
    play("wait 30\nclosewindows\ntask " + std::to_string(day.back()->GetID()) + "\nplaythrough Ada\nwait 600");
    EXPECT_EQ(MissionList::GetDay(), next.number);
    EXPECT_FALSE(TitleWatch::title.empty()) << "no title over the black-out";
    EXPECT_EQ(next.transitionInfo->blackoutTextSize, 120);
    if (GetParam().smaller)
        EXPECT_LT(TitleWatch::size, 120.0f);
    else
        EXPECT_EQ(TitleWatch::size, 120.0f);

    // Too wide for one line, it shows the day's number over the day's name, each line whole and within the box: a name
    // too wide even alone is set smaller rather than broken.
    EXPECT_EQ(TitleWatch::title.substr(0, TitleWatch::title.find('\n')), GetParam().firstLine) << TitleWatch::title;
    EXPECT_LE(TitleWatch::widestLine, TitleWatch::width) << TitleWatch::title;
}

INSTANTIATE_TEST_SUITE_P(EachLength, DayTitle, testing::Values(TitleCase{"en", "Day 2.", false}, TitleCase{"de", "Tag 2.", true}),
                         [](const auto& info) { return std::string(info.param.language); });
