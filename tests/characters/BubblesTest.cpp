/*
 * Makes manor figures talk and think, then measures the bubbles that result: which animator flag
 * is set, whose bubble shows, where its box and tail lie, and when it goes. After the first test,
 * which builds bare figures, the tests run the "start" script, take figures from the stage
 * director, stop and free them, place them against the camera's view, let them speak, step time
 * and read the bubble's rectangle. How visible a bubble is comes from multiplying the alphas of
 * its enabled canvas groups. StageDirector::forceDisableBehaviours is static and shared between
 * the tests: those that turn it on do so after "start" and turn it off again at their end.
 */
#include "boot/loading/Controllers.h"
#include "characters/TestManor.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/model/CharacterScriptController.h"
#include "core/services/EventManager.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "engine/render/Camera.h"
#include "engine/routine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "playtest/script/Script.h"

#include <algorithm>
#include <any>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

// A figure's bubble: what the talk events set on its animator, speech and thought sharing one bubble, and lines said
// one after the other.

namespace game
{
namespace
{

/// Notes the animator flags that a talk sets.
class Speaker final : public CharacterBaseScriptController
{
public:
    // Records the call and does nothing else, so the test sees the flags in the order Talk set
    // them.
    void SetAnimatorParametr(const std::string& parameter, bool value) override { flags.emplace_back(parameter, value); }

    // Repeated calls stay as separate entries, so comparing the whole list also shows that nothing
    // was set twice.
    std::vector<std::pair<std::string, bool>> flags;
};

/// The figures named, stopped where they stand and free to talk, in that order.
void StandStill(std::initializer_list<const char*> names, std::vector<Ref<CharacterBaseScriptController>>& speakers)
{
    // Figures are appended in the order of the names, so with an empty list to begin with,
    // speakers[0] is the first one named.
    for (const char* name : names)
    {
        const auto figure = Controllers::stageDirector->GetCharacter(name);
        // A fatal assertion leaves this function alone, not the test that called it.
        // ASSERT_NO_FATAL_FAILURE round the call is what carries the stop on to the test.
        ASSERT_TRUE(figure) << name;
        figure->StopAllBehaviours();
        figure->StopAllAction(false, true, "Idle");
        figure->SetScriptPriority(ScriptsPriority::Free);
        speakers.push_back(figure);
    }
}

}

// Calls Talk directly with an event's list of elements, without the event manager, and compares
// the flags recorded. The second half of each round repeats the same talk at a lower priority and
// expects silence.
TEST(Bubbles, TheTalkEventsElementsChooseTheFlagItSetsBeforeTheFigureSpeaks)
{
    using Flags = std::vector<std::pair<std::string, bool>>;
    // One list of elements and the flags that must come of it.
    struct Case
    {
        const char* what;
        // Names the scene object and also fills the talk's second element, so the talk is
        // addressed to the figure that receives it.
        const char* name;
        // Follows the three fixed elements, so the list is 3 + extra.size() long: three with
        // nothing added, five with an emoji and a flag.
        std::vector<std::any> extra;
        Flags flags;
    };
    // With five elements the last is the flag, and the name decides where it goes: false becomes
    // isAlone for the player but Right for Bertram. An empty flag, or a list of three, four or six
    // elements, gives isAlone true. In the last row the true in fifth place does not become Right,
    // because the list has a sixth.
    const std::vector<Case> cases{
        {"an emoji alone", "Bertram", {std::string("joy")}, {{"isAlone", true}}},
        {"the player's flag", "Player", {std::string("joy"), false}, {{"isAlone", false}}},
        {"another's flag turns it", "Bertram", {std::string("joy"), false}, {{"Right", false}}},
        {"a missing flag", "Bertram", {std::string("joy"), std::any()}, {{"isAlone", true}}},
        {"no emoji nor flag", "Bertram", {}, {{"isAlone", true}}},
        {"more than five", "Bertram", {std::string("joy"), true, 3}, {{"isAlone", true}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new figure for each row, so neither recorded flags nor the priority set further down
        // carry over from the row before.
        const auto figure = SceneObject::Create(c.name)->AddComponent<Speaker>();
        // The words are wrapped in std::string because std::any keeps the exact type it is given:
        // a bare literal would be stored as const char* and a cast to std::string would not match
        // it.
        std::vector<std::any> talk{ScriptsPriority::Main, std::string(c.name), std::string("Good evening.")};
        talk.insert(talk.end(), c.extra.begin(), c.extra.end());
        figure->Talk(talk);
        EXPECT_EQ(figure->flags, c.flags);
        // A script below the one that holds the figure is not heard.
        figure->flags.clear();
        // Main now holds the figure, and the talk below comes from Background. That priority is
        // the one element changed, so the silence can be put down to it and not to the words or
        // the flags.
        figure->SetScriptPriority(ScriptsPriority::Main);
        talk[0] = ScriptsPriority::Background;
        figure->Talk(talk);
        EXPECT_TRUE(figure->flags.empty());
    }
}

// Runs its stages on one figure in one scene: a thought during speech, a thought after a thought,
// a string of lines cut short, lines named by tags, and a figure that does not speak. Each stage
// ends its bubbles before the next, since a bubble left up would change what the next one does.
TEST(Bubbles, SpeechAndThoughtShareABubbleACloudGivesWayAndLinesComeOneAfterAnother)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    StageDirector::forceDisableBehaviours = true;
    const auto bertram = Controllers::stageDirector->GetCharacter("Bertram");
    // isSpeaking is what lets a figure hear the talk events; the end of this test shows the same
    // events passing by one without it.
    ASSERT_TRUE(bertram && bertram->isSpeaking);
    bertram->StopAllBehaviours();
    bertram->SetScriptPriority(ScriptsPriority::Free);

    EventManager::Invoke("Talk", ScriptsPriority::Main, std::string("Bertram"), std::string("Tea is served."));
    // Kept to tell, after the next event, whether the figure still has this very bubble or has
    // been given another.
    const auto speech = bertram->sayDialog;
    ASSERT_TRUE(speech);
    EventManager::Invoke("Thought", ScriptsPriority::Main, std::string("Bertram"), std::string("Again?"));
    EXPECT_EQ(bertram->sayDialog, speech) << "a thought while speaking changes the speech bubble's words";
    EventManager::Invoke("EndTalk", std::string("Bertram"));
    // Time for the bubble to go: EndTalk begins its end, and the check below wants the reference
    // empty.
    support::StepSeconds(1.0f);
    EXPECT_FALSE(bertram->sayDialog);

    EventManager::Invoke("Thought", ScriptsPriority::Main, std::string("Bertram"), std::string("Hm."));
    const auto cloud = bertram->sayDialog;
    ASSERT_TRUE(cloud);
    EXPECT_NE(cloud, speech);
    // The same event as during the speech, but with a cloud up instead of a speech bubble. There
    // the bubble was kept and its words changed; here a new one must take its place.
    EventManager::Invoke("Thought", ScriptsPriority::Main, std::string("Bertram"), std::string("Hm, hm."));
    EXPECT_NE(bertram->sayDialog, cloud) << "a second thought comes in a new cloud";
    EventManager::Invoke("EndTalk", std::string("Bertram"));
    support::StepSeconds(1.0f);

    // Lines said in order, each once the one before has gone; the main script taking the figure ends them before the next.
    std::vector<std::string> said;
    // One string holds three lines, parted by bars.
    bertram->StartCoroutine(bertram->ManyTalk("One.|Two.|Three."));
    // Checked with no step in between: he must count as busy from the moment the lines are handed
    // over, before a frame has passed.
    EXPECT_TRUE(bertram->isAction);
    // The condition doubles as a sampler: it notes what is shown at each look, interferes at the
    // second line, and ends the wait once he is no longer busy. The limit of 40 stops it if he
    // stays busy.
    support::StepUntil(
        [&] {
            // Notes a text when it differs from the last one noted, so a line seen over many
            // frames counts once: One., One., Two. gives One., Two. Two equal lines in a row would
            // therefore count as one.
            if (bertram->sayDialog && (said.empty() || said.back() != bertram->shownText))
                said.push_back(bertram->shownText);
            // Takes the figure for the main script while the second line is still up. "Three."
            // must then go unsaid, which the list of two below shows.
            if (said.size() == 2 && bertram->sayDialog)
                bertram->SetScriptPriority(ScriptsPriority::Main);
            return !bertram->isAction;
        },
        40);
    EXPECT_EQ(said, (std::vector<std::string>{"One.", "Two."}));
    EXPECT_FALSE(bertram->isAction) << "free to walk again";

    // A scene's marker names the lines by their tags, each said in the player's language; a tag without a text is
    // passed over.
    said.clear();
    // Undoes the Main priority set inside the sampler above, which would otherwise still hold him
    // and end the lines that follow.
    bertram->SetScriptPriority(ScriptsPriority::Free);
    // Three tags, of which the middle one has no text, so two lines are expected and the gap must
    // not end the telling.
    bertram->StartCoroutine(bertram->SayLines("tap_bertram_spoons_1|no_such_line|tap_bertram_spoons_2"));
    support::StepUntil(
        [&] {
            if (bertram->sayDialog && (said.empty() || said.back() != bertram->shownText))
                said.push_back(bertram->shownText);
            // Being busy and being free must not overlap, or another scene could take him between
            // two lines. The failure is not fatal, so the sampling goes on to the last line.
            if (bertram->isAction && bertram->IsFree())
                ADD_FAILURE() << "free for an ambient scene while he tells his lines";
            return !bertram->isAction;
        },
        40);
    EXPECT_TRUE(bertram->IsFree());
    EXPECT_EQ(said, (std::vector<std::string>{"Button has taken four spoons this week, madam.",
                                              "Five, if one counts the one in the soup."}));
    EXPECT_EQ(bertram->scriptPriority(), ScriptsPriority::Free) << "the last bubble's end lets go of him";

    // One who does not speak hears none of the three.
    const auto mute = SceneObject::Create("Mute")->AddComponent<Speaker>();
    // Guards the checks below: they mean something only if this bare figure really does not speak.
    ASSERT_FALSE(mute->isSpeaking);
    // The events carry his own name, so the silence cannot come from their being meant for someone
    // else.
    EventManager::Invoke("Talk", ScriptsPriority::Main, std::string("Mute"), std::string("Hoo."));
    EventManager::Invoke("Thought", ScriptsPriority::Main, std::string("Mute"), std::string("Hoo?"));
    EXPECT_FALSE(mute->sayDialog);
    EXPECT_TRUE(mute->flags.empty());
    StageDirector::forceDisableBehaviours = false;
}

// Starts one tap reaction by hand, waits for its scene to end, then follows the lines that go on
// without it. Behaviours are not switched off here, unlike in the other manor tests, because the
// point is that an ambient scene could come and must not.
TEST(Bubbles, ATappedFigureMayTellATaleThatOutlastsItsSceneAndNoAmbientSceneCutsItShort)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    // Cast to the fuller controller, through which the tap reactions are reached. A failed cast is
    // caught by the assertion below.
    const auto orrin = Controllers::stageDirector->GetCharacter("Orrin").As<CharacterScriptController>();
    ASSERT_TRUE(orrin && orrin->onClickBehaviours);
    orrin->StopAllBehaviours();
    orrin->SetScriptPriority(ScriptsPriority::Free);
    // Picks the reaction by its timeline's name, so its place in the list does not matter.
    const auto tale = std::ranges::find_if(orrin->onClickBehaviours->behaviours, [](const auto& reaction) {
        return reaction->GetTimelinePrefabName() == "OrrinTapTale";
    });
    // Has to come before the iterator is followed: with no such reaction it is the end of the
    // list.
    ASSERT_NE(tale, orrin->onClickBehaviours->behaviours.end());
    (*tale)->EnqueueForCharacter(orrin);
    ASSERT_TRUE((*tale)->IsPlaying());
    // The scene must end first, within the limit, so that tellingLines below is checked when
    // nothing but the tale is left.
    ASSERT_TRUE(support::StepUntil([&] { return !(*tale)->IsPlaying(); }, 10));
    ASSERT_TRUE(orrin->tellingLines) << "the tale goes on after its scene";
    std::vector<std::string> said;
    EXPECT_TRUE(support::StepUntil(
        [&] {
            if (orrin->sayDialog && (said.empty() || said.back() != orrin->shownText))
                said.push_back(orrin->shownText);
            // Looked at in every sample until the tale ends, since a scene handed over between two
            // lines could be gone again by the end.
            if (orrin->tellingLines && orrin->currentBehaviour())
                ADD_FAILURE() << "handed an ambient scene in the middle of the tale";
            return !orrin->tellingLines;
        },
        60));
    EXPECT_EQ(said.size(), 3u) << "every line of it is told";
    EXPECT_TRUE(orrin->IsFree());
}

// Moves one speaker about the view and beyond it, letting him speak anew at each place, and
// compares how visible the bubble is with what the place should give.
TEST(Bubbles, ABubbleShowsOverItsSpeakerNearTheScreensEdgeAndNothingForOneFarOutOfView)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    StageDirector::forceDisableBehaviours = true;
    const auto bertram = Controllers::stageDirector->GetCharacter("Bertram");
    ASSERT_TRUE(bertram);
    bertram->StopAllBehaviours();
    bertram->SetScriptPriority(ScriptsPriority::Free);
    const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
    ASSERT_TRUE(camera);
    // Only the depth of this is used: the speaker is moved in the plane of the view and keeps his
    // own z.
    const Vec3 home = bertram->Owner().Position();
    const Vec3 view = camera->Owner().Position();
    // Seen through the transparency of every group that it lies in, as the screen shows it.
    const auto seen = [&] {
        // A missing bubble counts as fully transparent, so this can be asked at any moment.
        const auto bubble = bertram->sayDialog;
        if (!bubble)
            return 0.0f;
        // Groups multiply: two at 0.5 give 0.25, which the threshold of 0.5 below counts as not
        // shown although neither group is hidden by itself.
        float alpha = 1.0f;
        for (const auto& group : bubble->Owner().GetComponents<CanvasGroup>())
            if (group->Enabled())
                alpha *= group->alpha;
        return alpha;
    };
    const float height = 2 * camera->orthographicSize;
    // Each where the speaker stands against the view: in it, with its head over the top edge, and far beyond the edges.
    struct Case
    {
        // World units from the middle of the view to the speaker's position.
        Vec2 offset;
        // Whether the bubble should be visible there. It must exist in either case.
        bool shown;
    };
    // The view reaches 0.5 of its height up from the middle, so 0.45 leaves the speaker's position
    // just inside with his head above the edge, while 3.0 is far out. The last row repeats the
    // first to show that the bubble comes back after being hidden.
    const Case cases[] = {{{0.0f, 0.0f}, true},
                          {{0.0f, 0.45f * height}, true},
                          {{0.0f, 3.0f * height}, false},
                          {{-6.0f * height, 0.0f}, false},
                          {{2.0f * height, -2.0f * height}, false},
                          {{0.0f, 0.0f}, true}};
    for (const Case& c : cases)
    {
        bertram->Owner().SetPosition(Vec3(Vec2(view) + c.offset, home.z));
        // The bubble of the row before is still up, so from the second row on this talks over it.
        // With false as the third argument the line does not go by itself, so it is still there to
        // be measured.
        bertram->Talk("Tea is served in the garden.", "", false, false);
        support::StepSeconds(0.5f);
        ASSERT_TRUE(bertram->sayDialog);
        EXPECT_EQ(seen() > 0.5f, c.shown) << c.offset.x << ", " << c.offset.y;
    }
    StageDirector::forceDisableBehaviours = false;
}

}

namespace game
{

// Compares the two boxes on the canvas at the top edge, then at the bottom one.
TEST(Bubbles, TwoBubblesHeldAtTheSameStretchOfAnEdgeLieSideBySide)
{
    // Bertram's line and Wren's answer to a tap, their speakers both just beyond the top of the view, a step apart: the
    // two bubbles held at the edge lie beside each other, not one over the other, and each still points at its speaker.
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    StageDirector::forceDisableBehaviours = true;
    const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
    ASSERT_TRUE(camera);
    const Vec3 view = camera->Owner().Position();
    // orthographicSize is half of what the camera sees from top to bottom, so a size of 5 gives a
    // view 10 units high.
    const float height = 2 * camera->orthographicSize;
    std::vector<Ref<CharacterBaseScriptController>> speakers;
    ASSERT_NO_FATAL_FAILURE(StandStill({"Bertram", "Wren"}, speakers));
    // A bubble belongs to the head, which stands offsetVector above the figure's position. That is
    // why the top needs 0.45 of the height, still inside the edge at 0.5, while the bottom needs
    // -0.62, beyond it.
    for (const float edge : {0.45f, -0.62f})
    {
        SCOPED_TRACE(edge > 0 ? "top" : "bottom");
        for (std::size_t i = 0; i < speakers.size(); ++i)
        {
            const auto& figure = speakers[i];
            // The second figure stands 0.3 world units to the right of the first, far less than a
            // bubble's width, so two bubbles centred on their speakers' places would cover each
            // other.
            figure->Owner().SetPosition(
                Vec3(view.x + 0.3f * static_cast<float>(i), view.y + edge * height, figure->Owner().Position().z));
            figure->Talk(i == 0 ? "Tea is served in the garden, madam." : "The roses want water.", "", false, false);
        }
        support::StepSeconds(0.6f);
        std::vector<std::pair<Vec2, Vec2>> boxes;
        for (const auto& figure : speakers)
        {
            ASSERT_TRUE(figure->sayDialog) << figure->name();
            const auto rect = figure->sayDialog->Owner().GetComponent<RectTransform>();
            ASSERT_TRUE(rect);
            // Lower left corner and size. The pivot has to be taken off because it can differ from
            // bubble to bubble: at x 300 with a width of 200, a pivot of 0 gives a left side at
            // 300 and a pivot of 1 gives one at 100.
            boxes.emplace_back(rect->anchoredPosition() - rect->pivot() * rect->size(), rect->size());
        }
        const auto [a, aSize] = boxes[0];
        const auto [b, bSize] = boxes[1];
        // Two boxes are clear of each other if a gap parts them along either axis. Half a canvas
        // unit of overlap is let through: a right side at 100 and a left side at 99.6 still count
        // as apart.
        const bool apartInX = a.x + aSize.x <= b.x + 0.5f || b.x + bSize.x <= a.x + 0.5f;
        const bool apartInY = a.y + aSize.y <= b.y + 0.5f || b.y + bSize.y <= a.y + 0.5f;
        EXPECT_TRUE(apartInX || apartInY) << "at " << a.x << "," << a.y << " " << aSize.x << "x" << aSize.y << " and " << b.x
                                          << "," << b.y << " " << bSize.x << "x" << bSize.y;
        // Both bubbles were asserted above, so neither is tested for null. They must be gone
        // before the bottom pass, which measures new ones.
        for (const auto& figure : speakers)
            figure->sayDialog->Destroy();
        support::StepSeconds(0.5f);
    }
    StageDirector::forceDisableBehaviours = false;
}

}

namespace game
{

// Three placings first, then the timing of a line that has to wait, then the same for a thought.
// The order of speaking matters throughout: the first to speak keeps the place, and the later
// bubble turns or waits.
TEST(Bubbles, BubblesSaidAtOnceInTheManorKeepClearOfOneAnother)
{
    // Bertram's line first, then Wren's, a step to one side of him: hers turns to the other side of her head when that
    // side is free, and otherwise waits unseen, her reading time held, until his has gone. A thought waits so too.
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    StageDirector::forceDisableBehaviours = true;
    const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
    ASSERT_TRUE(camera);
    const Vec3 view = camera->Owner().Position();
    std::vector<Ref<CharacterBaseScriptController>> speakers;
    ASSERT_NO_FATAL_FAILURE(StandStill({"Bertram", "Wren"}, speakers));
    const auto& bertram = speakers[0];
    const auto& wren = speakers[1];
    // Half visible is the limit, so a bubble that is just coming in or nearly gone counts as
    // unseen. The 0.6 steps before the checks leave time for it to settle.
    const auto seen = [](const Ref<CharacterBaseScriptController>& figure) {
        if (!figure->sayDialog)
            return false;
        float alpha = 1.0f;
        for (const auto& group : figure->sayDialog->Owner().GetComponents<CanvasGroup>())
            if (group->Enabled())
                alpha *= group->alpha;
        return alpha > 0.5f;
    };
    // Needs a bubble to be up, as it follows sayDialog without a test.
    const auto box = [](const Ref<CharacterBaseScriptController>& figure) {
        const auto rect = figure->sayDialog->Owner().GetComponent<RectTransform>();
        return std::pair{rect->anchoredPosition() - rect->pivot() * rect->size(), rect->size()};
    };
    // No overlap is forgiven here, unlike in the test at the screen's edge; boxes that just touch
    // still pass.
    const auto apart = [&] {
        const auto [a, aSize] = box(bertram);
        const auto [b, bSize] = box(wren);
        return a.x + aSize.x <= b.x || b.x + bSize.x <= a.x || a.y + aSize.y <= b.y || b.y + bSize.y <= a.y;
    };
    // The place is given from a point one unit below the middle of the view, which leaves more
    // room above the heads.
    const auto stand = [&](const Ref<CharacterBaseScriptController>& figure, Vec2 at) {
        figure->Owner().SetPosition(Vec3(view.x + at.x, view.y - 1.0f + at.y, figure->Owner().Position().z));
    };
    // Ends whatever is still up and waits it out, so that the next talk starts with no bubble in
    // its way. A figure may have none left, hence the test.
    const auto hush = [&] {
        for (const auto& figure : speakers)
            if (figure->sayDialog)
                figure->sayDialog->Destroy();
        support::StepSeconds(0.5f);
    };

    struct Case
    {
        const char* what;
        // Counted from Bertram's place, not from the middle of the view.
        Vec2 wrenAt;
        // False means that her bubble exists but stays transparent.
        bool wrenSeen;
    };
    // The bubbles are some seven units wide and two high.
    const Case cases[] = {{"she stands on his left: her bubble turns to her left", {-1.0f, 0.0f}, true},
                          {"she stands on his right: her bubble waits", {1.0f, 0.0f}, false},
                          {"she stands well above him: each where it would be", {1.0f, 4.0f}, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        stand(bertram, {-1.5f, 0.0f});
        stand(wren, Vec2(-1.5f, 0.0f) + c.wrenAt);
        bertram->Talk("Tea is served in the garden, madam.", "", false, false);
        // His bubble must be up before she speaks, since the one said first keeps its place.
        support::StepSeconds(0.3f);
        wren->Talk("The roses want water.", "", false, false);
        support::StepSeconds(0.6f);
        // Her bubble is there even while it waits: waiting shows in its transparency, not in a
        // missing sayDialog.
        ASSERT_TRUE(bertram->sayDialog && wren->sayDialog);
        EXPECT_TRUE(seen(bertram)) << "the first said keeps its place";
        EXPECT_EQ(seen(wren), c.wrenSeen);
        if (c.wrenSeen)
            EXPECT_TRUE(apart());
        // Being apart could also come from moving up or down, so for the first row her right side
        // must end at or before his left one.
        if (c.wrenAt.x < 0)
            EXPECT_LE(box(wren).first.x + box(wren).second.x, box(bertram).first.x) << "hers lies wholly left of his";
        hush();
    }

    // A line that goes by itself is read for its whole time once it shows; a thought waits as a line does.
    stand(bertram, {-1.5f, 0.0f});
    stand(wren, {-0.5f, 0.0f});
    bertram->Talk("Tea is served in the garden, madam.", "", false, false);
    support::StepSeconds(0.3f);
    // True as the third argument makes the line go by itself after its reading time, which this
    // part measures.
    wren->Talk("The roses want water.", "", true, false);
    // Asked with the very words she says, as the time is worked out from the text.
    const float reading = TalkWindowController::GetTimeTalk("The roses want water.");
    // Longer than her whole reading time, spent while his bubble is in the way. If her time ran
    // while she was hidden, the bubble would be gone by now.
    support::StepSeconds(reading + 1.0f);
    ASSERT_TRUE(wren->sayDialog) << "her time does not run while she waits";
    EXPECT_FALSE(seen(wren));
    bertram->sayDialog->Destroy();
    // Covers the end of his bubble and the appearing of hers.
    support::StepSeconds(0.6f);
    EXPECT_TRUE(seen(wren)) << "she speaks once his bubble has gone";
    // Her reading time once more, with a second to spare for the bubble to fade. It has been on
    // show for part of the 0.6 already.
    support::StepSeconds(reading + 1.0f);
    EXPECT_FALSE(wren->sayDialog) << "and her bubble goes after its reading time";

    bertram->Talk("Tea is served in the garden, madam.", "", false, false);
    support::StepSeconds(0.3f);
    // Even with no words a thought brings up a bubble, as the assertion below requires.
    wren->Thought("");
    support::StepSeconds(0.6f);
    ASSERT_TRUE(wren->sayDialog);
    EXPECT_FALSE(seen(wren)) << "her thought waits for his line";
    bertram->sayDialog->Destroy();
    support::StepSeconds(0.6f);
    EXPECT_TRUE(seen(wren));
    hush();
    StageDirector::forceDisableBehaviours = false;
}

// Measures one undisturbed bubble first and takes its lower left corner as the fixed point. The
// rest is compared with that corner: which side the box takes, where the tail ends up, and what
// stays in place as the box swells and shrinks.
TEST(Bubbles, AFreeBubbleGrowsToTheLeftRatherThanOverTheFaceOfWhoStandsAtItsRight)
{
    // Bertram speaks; Wren stands where his bubble would grow, up and to the right of his head, then on its left, then on
    // both sides. The bubble takes the side whose way is clear, keeps to the right when neither is, and never hides her
    // face when it could have kept clear of it.
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    StageDirector::forceDisableBehaviours = true;
    const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
    ASSERT_TRUE(camera);
    const Vec3 view = camera->Owner().Position();
    std::vector<Ref<CharacterBaseScriptController>> figures;
    for (const char* name : {"Bertram", "Wren", "Tilly"})
    {
        const auto figure = Controllers::stageDirector->GetCharacter(name);
        ASSERT_TRUE(figure) << name;
        figure->StopAllBehaviours();
        figure->StopAllAction(false, true, "Idle");
        figure->SetScriptPriority(ScriptsPriority::Free);
        figures.push_back(figure);
    }
    const auto& bertram = figures[0];
    // Takes a place in the world and leaves the figure's depth as it is.
    const auto place = [&](const Ref<CharacterBaseScriptController>& figure, Vec2 at) {
        figure->Owner().SetPosition(Vec3(at, figure->Owner().Position().z));
    };
    // Everyone else well out of the way.
    place(figures[1], Vec2(view) + Vec2(40.0f, 40.0f));
    place(figures[2], Vec2(view) + Vec2(-40.0f, 40.0f));
    place(bertram, Vec2(view));
    bertram->Talk("Tea is served in the garden, madam.", "", false, false);
    support::StepSeconds(0.6f);
    ASSERT_TRUE(bertram->sayDialog);
    // Belongs to this one bubble. The rows below move the others about without speaking anew, so
    // it stays valid until the bubble is destroyed.
    const auto rect = bertram->sayDialog->Owner().GetComponent<RectTransform>();
    ASSERT_TRUE(rect && rect->Owner().Parent());
    const auto canvasRect = rect->Owner().Parent()->GetComponent<RectTransform>();
    ASSERT_TRUE(canvasRect);
    // Canvas units to world units, the canvas's middle at the camera's.
    const float perUnit = 2 * camera->orthographicSize / canvasRect->size().y;
    // The size is taken once and used for the rows below, where the words stay the same.
    const Vec2 box = rect->size();
    const auto lowerLeft = [&] { return rect->anchoredPosition() - rect->pivot() * rect->size(); };
    // Where the box starts when nobody is in the way. It grows to the right from here, so this
    // corner is also the one by the tail.
    const Vec2 corner = lowerLeft();
    const auto worldOf = [&](Vec2 canvasPoint) { return Vec2(view) + canvasPoint * perUnit; };
    // A figure whose head point lies a third of the way into the box on that side.
    const auto headAt = [&](const Ref<CharacterBaseScriptController>& figure, float side) {
        // Half the box's width to the given side and three tenths of its height up. For a box of
        // 300 by 100, side 1 gives 150 to the right and 30 up, well inside the box as it lies;
        // side -1 gives 150 to the left, inside the box it would have if turned.
        const Vec2 head = corner + Vec2(side * box.x * 0.5f, box.y * 0.3f);
        // The head stands offsetVector from the figure's position, so it is taken off to bring the
        // head, not the feet, to the point.
        place(figure, worldOf(head) - Vec2(figure->offsetVector));
    };
    // Turning left moves the lower left corner by a whole width, so the limit lies halfway: with a
    // width of 300 the corner sits near 0 or near -300 from the start, and -150 parts the two.
    const auto growsRight = [&] { return lowerLeft().x > corner.x - box.x * 0.5f; };
    EXPECT_TRUE(growsRight()) << "alone";
    struct Case
    {
        const char* what;
        // The side on which she blocks the way: 1 for the right, -1 for the left. Zero would leave
        // her where the row before put her.
        float wren;
        // Counted in the same way, except that zero sends her out of the way.
        float tilly;
        bool right;
    };
    // The rows follow on from each other with the same bubble up, so they also check that it turns
    // while shown: left, back to the right, left again, and right once both sides are taken.
    const Case cases[] = {{"Wren at the right", 1, 0, false},
                          {"Wren at the left", -1, 0, true},
                          {"Wren at the right again", 1, 0, false},
                          {"Wren at the right, Tilly at the left", 1, -1, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.wren != 0)
            headAt(figures[1], c.wren);
        if (c.tilly != 0)
            headAt(figures[2], c.tilly);
        else
            place(figures[2], Vec2(view) + Vec2(-40.0f, 40.0f));
        support::StepSeconds(0.2f);
        EXPECT_EQ(growsRight(), c.right) << lowerLeft().x << " from " << corner.x;
        // The tail still points at Bertram's head from the near lower corner.
        const float tailAt = lowerLeft().x + (growsRight() ? 0.0f : box.x);
        // A box grown to the right has its tail at the left end, one grown to the left at the
        // right end. Either way that end must stay within one canvas unit of the first corner, or
        // the bubble would have moved off his head.
        EXPECT_NEAR(tailAt, corner.x, 1.0f);
    }
    // Said anew on either side, a bubble grows out of its tail at his head, not from its far corner, and shrinks back into it.
    for (const bool right : {false, true})
    {
        SCOPED_TRACE(right ? "growing to the right" : "growing to the left");
        bertram->sayDialog->Destroy();
        // The old bubble must be wholly gone, or the talk below would not start a new one from
        // nothing.
        support::StepSeconds(0.5f);
        place(figures[2], Vec2(view) + Vec2(-40.0f, 40.0f));
        if (right)
            place(figures[1], Vec2(view) + Vec2(40.0f, 40.0f));
        else
            headAt(figures[1], 1);
        bertram->Talk("Tea is served in the garden, madam.", "", false, false);
        ASSERT_TRUE(bertram->sayDialog);
        // Fetched anew, since the rectangle used above went with its bubble.
        const auto shown = bertram->sayDialog->Owner().GetComponent<RectTransform>();
        int growing = 0;
        // Up to sixty frames of a sixtieth of a second: the first thirty watch the bubble grow,
        // the rest watch it go.
        for (int frame = 0; frame < 60; ++frame)
        {
            if (frame == 30)
                bertram->sayDialog->Destroy();
            support::StepSeconds(1.0f / 60.0f);
            // The step may have taken the last of the bubble with it, so this comes before its
            // rectangle is read.
            if (!bertram->sayDialog)
                break;
            const float scale = shown->Owner().LocalScale().x;
            // Only the frames in mid-swing are measured. Close to full size the corner is right
            // whatever point the box grows from, and close to nothing there is hardly a box to
            // measure.
            if (scale <= 0.05f || scale >= 0.95f)
                continue;
            ++growing;
            // The box's lower edge as drawn, at the scale it has reached.
            const auto corners = shown->GetWorldCorners();
            // World corners are brought into the canvas's own units, so they can be compared with
            // the corner measured at the start. Index 0 is the lower left and 3 the lower right.
            const Vec2 lowLeft(canvasRect->Owner().InverseTransformPoint(corners[0]));
            const Vec2 lowRight(canvasRect->Owner().InverseTransformPoint(corners[3]));
            // The end by the tail must hold still. A box 300 wide that swelled from its middle
            // would have this end 75 units off at half scale, far beyond the two allowed.
            EXPECT_NEAR(right ? lowLeft.x : lowRight.x, corner.x, 2.0f) << "at the scale of " << scale;
            EXPECT_NEAR(lowLeft.y, corner.y, 2.0f) << "at the scale of " << scale;
        }
        // Without this the checks above could pass by never running, if the bubble simply appeared
        // at full size.
        EXPECT_GT(growing, 4) << "the bubble is seen growing and going";
    }
    support::StepSeconds(0.5f);
    StageDirector::forceDisableBehaviours = false;
}

}

namespace game
{

// Goes through four kinds of bubble at 32 places each, in two screen shapes, and holds the corners
// of the drawn parts against the canvas and the top bar.
TEST(Bubbles, EveryBubbleStaysWhollyOnTheScreenWhereverItsSpeakerStands)
{
    // A line, a thought and a student's picture, their speakers led across the view and along its edges, at 16:9 and at
    // 4:3: whatever of a bubble shows (its box, its tail, its puffs, its words) lies inside the screen, a little in from
    // its sides, and below the map's counters and buttons across its top, which would hide it.
    for (const char* size : {"size 1280 720", "size 1024 768"})
    {
        SCOPED_TRACE(size);
        playtest::Script script;
        // The size is set before the start, so the manor is built for this screen shape.
        ASSERT_TRUE(script.Run(size)) << script.error();
        ASSERT_TRUE(script.Run("start")) << script.error();
        StageDirector::forceDisableBehaviours = true;
        const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
        ASSERT_TRUE(camera);
        const Vec3 view = camera->Owner().Position();
        const float height = 2 * camera->orthographicSize;
        const float width = height * camera->aspect();
        std::vector<Ref<CharacterBaseScriptController>> figures;
        for (const char* name : {"Bertram", "Wren", "Tilly", "Student"})
        {
            const auto figure = Controllers::stageDirector->GetCharacter(name);
            ASSERT_TRUE(figure) << name;
            figure->StopAllBehaviours();
            figure->StopAllAction(false, true, "Idle");
            figure->SetScriptPriority(ScriptsPriority::Free);
            // Parked 80 units away on both axes; a figure comes back into view when it is its turn
            // to speak.
            figure->Owner().SetPosition(Vec3(Vec2(view) + Vec2(80.0f, 80.0f), figure->Owner().Position().z));
            figures.push_back(figure);
        }
        // The foot of the counters and buttons across the top, in the world of the canvases.
        float barFoot = std::numeric_limits<float>::max();
        // The lowest corner of the four elements becomes the limit for bubbles. Starting from the
        // largest float lets the first corner replace it.
        const auto& bar = Controllers::topUiButtonsController;
        ASSERT_TRUE(bar);
        for (const auto& element : {bar->heartTable, bar->coinTable, bar->crystalTable, bar->settingsButton})
        {
            // A hidden element could set a limit for something the player does not see, so all
            // four must be on show.
            ASSERT_TRUE(element && element->visible);
            for (const Vec3& corner : element->Owner().GetComponent<RectTransform>()->GetWorldCorners())
                barFoot = std::min(barFoot, corner.y);
        }
        // Takes the bubble itself, so unlike the sampling in the other tests it needs no answer
        // for a missing one.
        const auto shownAlpha = [](const TalkWindowController& bubble) {
            float alpha = 1.0f;
            for (const auto& group : bubble.Owner().GetComponents<CanvasGroup>())
                if (group->Enabled())
                    alpha *= group->alpha;
            return alpha;
        };
        struct Case
        {
            const char* what;
            // Makes the given figure say its piece. The speaker is chosen later, in the loop.
            std::function<void(CharacterBaseScriptController&)> say;
        };
        const Case cases[] = {
            {"a long line",
             [](auto& figure) { figure.Talk("A fish! A big golden one, under the lily pads!", "", false, false); }},
            {"a short line", [](auto& figure) { figure.Talk("Hoo!", "", false, false); }},
            {"a thought", [](auto& figure) { figure.Thought(""); }},
            {"a student's picture", [](auto& figure) { figure.Talk("", "joy", false, false); }},
        };
        for (const Case& c : cases)
        {
            // The speaker follows from the label, so a new label for that row needs the same
            // change here. string_view compares the letters, where comparing two bare literals
            // would compare pointers.
            const bool student = std::string_view(c.what) == "a student's picture";
            const auto& speaker = student ? figures[3] : figures[0];
            // Shares of the view's width and height from its middle, where 0.5 is the edge: 0.53
            // puts the speaker a little beyond the right side.
            for (const float across : {-0.5f, -0.35f, 0.0f, 0.25f, 0.38f, 0.45f, 0.5f, 0.53f})
                for (const float up : {-0.45f, 0.0f, 0.3f, 0.45f})
                {
                    SCOPED_TRACE(::testing::Message() << c.what << " at " << across << ", " << up);
                    // Half the head's offset is taken off, so the given point falls midway between
                    // the figure's position and its head.
                    speaker->Owner().SetPosition(Vec3(view.x + across * width,
                                                      view.y + up * height - speaker->offsetVector.y * 0.5f,
                                                      speaker->Owner().Position().z));
                    c.say(*speaker);
                    support::StepSeconds(0.6f);
                    const auto bubble = speaker->sayDialog;
                    // A student out of sight says nothing.
                    ASSERT_TRUE(bubble || (student && across > 0.5f));
                    if (!bubble)
                        continue;
                    // A bubble that is waiting or hidden covers nothing, and where its box lies
                    // does not matter.
                    if (shownAlpha(*bubble) > 0.01f)
                    {
                        const auto canvasRect = bubble->Owner().Parent()->GetComponent<RectTransform>();
                        const auto canvas = canvasRect->GetWorldCorners();
                        const Vec2 canvasSize = canvasRect->size();
                        for (const auto& part : bubble->Owner().GetComponentsInChildren<RectTransform>())
                        {
                            // Rectangles that merely group others draw nothing and may lie
                            // anywhere; an image or a text is what the player sees.
                            const bool drawn = part->GetComponent<Image>() || part->GetComponent<Text>();
                            if (!drawn || part->size().x <= 0)
                                continue;
                            const auto corners = part->GetWorldCorners();
                            for (const Vec3& corner : corners)
                            {
                                // A bubble may reach past the top or the bottom by the clear margin round its
                                // drawing; from the sides it keeps a little room, and never stands flush against one.
                                const float unit = (canvas[2].x - canvas[0].x) / canvasSize.x;
                                // Sizes are set in canvas units and turned into world units here.
                                // On a canvas 1280 wide that spans 12.8 in the world, a unit is
                                // 0.01, so the slack is 0.06 and the room at the sides 0.1.
                                const float slack = 6.0f * unit;
                                const float room = 10.0f * unit;
                                // The sides are stricter than the top and bottom: here the room is
                                // added inwards, while the checks on y let a part reach out by the
                                // slack.
                                EXPECT_GE(corner.x, canvas[0].x + room) << part->Owner().Name() << " by the left edge";
                                EXPECT_LE(corner.x, canvas[2].x - room) << part->Owner().Name() << " by the right edge";
                                EXPECT_GE(corner.y, canvas[0].y - slack) << part->Owner().Name();
                                EXPECT_LE(corner.y, canvas[2].y + slack) << part->Owner().Name();
                                EXPECT_LE(corner.y, barFoot + slack) << part->Owner().Name() << " under the counters";
                            }
                        }
                    }
                    // Ended at each place, so the next line is placed from the start and not moved
                    // over from the last one.
                    bubble->Destroy();
                    support::StepSeconds(0.4f);
                }
        }
        StageDirector::forceDisableBehaviours = false;
    }
}

}

namespace game
{

// Takes the area of both buttons, then lets two speakers talk at places along the foot and checks
// that no drawn image of a bubble crosses either button.
TEST(Bubbles, ABubbleOverTheMapsFootRisesAboveItsButtons)
{
    // Speakers led along the foot of the view, over the task book's button at the left and the play button at the right:
    // a line and a student's picture show above the buttons, not behind them.
    for (const char* size : {"size 1280 720", "size 1024 768"})
    {
        SCOPED_TRACE(size);
        playtest::Script script;
        ASSERT_TRUE(script.Run(size)) << script.error();
        ASSERT_TRUE(script.Run("start")) << script.error();
        StageDirector::forceDisableBehaviours = true;
        const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
        ASSERT_TRUE(camera);
        const Vec3 view = camera->Owner().Position();
        const float height = 2 * camera->orthographicSize;
        const float width = height * camera->aspect();
        std::vector<std::pair<Vec2, Vec2>> buttons;
        for (const auto& button : {Controllers::locationMap()->playButton, Controllers::locationMap()->taskButton})
        {
            ASSERT_TRUE(button && button->visible);
            // The two start the wrong way round, low at the largest value and high at the lowest,
            // so the first corner sets both. A button with no images would keep this reversed box,
            // which nothing can cross.
            Vec2 low(std::numeric_limits<float>::max());
            Vec2 high(std::numeric_limits<float>::lowest());
            // The images under the button are joined into one box, since a picture on it may stick
            // out past its own frame.
            for (const auto& image : button->Owner().GetComponentsInChildren<Image>())
                for (const Vec3& corner : image->GetComponent<RectTransform>()->GetWorldCorners())
                {
                    low = glm::min(low, Vec2(corner));
                    high = glm::max(high, Vec2(corner));
                }
            buttons.emplace_back(low, high);
        }
        // Counts the bubbles really measured, as places without one are passed over.
        int shown = 0;
        for (const char* name : {"Bertram", "Student"})
        {
            const auto speaker = Controllers::stageDirector->GetCharacter(name);
            ASSERT_TRUE(speaker) << name;
            speaker->StopAllBehaviours();
            speaker->StopAllAction(false, true, "Idle");
            speaker->SetScriptPriority(ScriptsPriority::Free);
            // Five places across and four up make 20 for each figure. The first two heights put
            // the speaker's position below the foot of the view or close to it.
            for (const float across : {-0.45f, -0.38f, 0.3f, 0.38f, 0.45f})
                for (const float up : {-0.52f, -0.47f, -0.42f, -0.37f})
                {
                    SCOPED_TRACE(::testing::Message() << name << " at " << across << ", " << up);
                    speaker->Owner().SetPosition(
                        Vec3(view.x + across * width, view.y + up * height, speaker->Owner().Position().z));
                    // With no words the student's bubble carries the picture alone; Bertram's has
                    // both words and emoji.
                    speaker->Talk(std::string_view(name) == "Student" ? "" : "Mind the carpet, if you please.", "joy", false,
                                  false);
                    support::StepSeconds(0.6f);
                    const auto bubble = speaker->sayDialog;
                    if (!bubble)
                        continue;
                    ++shown;
                    for (const auto& image : bubble->Owner().GetComponentsInChildren<Image>())
                    {
                        // Images that are switched off or have no width are not drawn, so they
                        // cannot be hidden behind a button.
                        if (!image->Enabled() || image->GetComponent<RectTransform>()->size().x <= 0)
                            continue;
                        const auto corners = image->GetComponent<RectTransform>()->GetWorldCorners();
                        // Two boxes cross when they overlap on both axes. Corner 0 is the lower
                        // left and 2 the upper right, and the comparisons are strict, so a bubble
                        // resting exactly on a button's top edge passes.
                        for (const auto& [low, high] : buttons)
                            EXPECT_FALSE(corners[0].x < high.x && low.x < corners[2].x && corners[0].y < high.y &&
                                         low.y < corners[2].y)
                                << image->Owner().Name() << " behind a button";
                    }
                    bubble->Destroy();
                    support::StepSeconds(0.4f);
                }
        }
        // Out of 40 places more than ten must have given a bubble, or the checks above would prove
        // little.
        EXPECT_GT(shown, 10);
        StageDirector::forceDisableBehaviours = false;
    }
}

// Ends a bubble that is fully up and watches its contents in every frame until its group has faded
// out, once for a line and once for a thought.
TEST(Bubbles, AGoingBubbleFadesWithItsWordsAndItsPicture)
{
    // Its words (or the picture of a thought) show for as long as any of the bubble does, fading with it, never leaving a
    // blank box to shrink away.
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    StageDirector::forceDisableBehaviours = true;
    const auto bertram = Controllers::stageDirector->GetCharacter("Bertram");
    ASSERT_TRUE(bertram);
    bertram->StopAllBehaviours();
    bertram->StopAllAction(false, true, "Idle");
    bertram->SetScriptPriority(ScriptsPriority::Free);
    const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
    ASSERT_TRUE(camera);
    bertram->Owner().SetPosition(Vec3(Vec2(camera->Owner().Position()), bertram->Owner().Position().z));
    for (const bool thought : {false, true})
    {
        SCOPED_TRACE(thought ? "a thought" : "a line");
        if (thought)
            bertram->Thought("");
        else
            bertram->Talk("Tea is served in the garden.", "", true, false);
        support::StepSeconds(0.6f);
        const auto bubble = bertram->sayDialog;
        ASSERT_TRUE(bubble);
        // The group on the bubble itself, whose alpha carries the fade.
        const auto group = bubble->GetComponent<CanvasGroup>();
        ASSERT_TRUE(group);
        const auto text = bubble->Owner().Find("Text");
        const auto picture = bubble->Owner().Find("CloudMain/Picture");
        // A line needs its text and a thought its picture; the other one is allowed to be missing.
        ASSERT_TRUE(thought ? bool(picture) : bool(text));
        bubble->Destroy();
        int shownFrames = 0;
        // Destroy starts the fade and does not remove the bubble at once, so its owner can still
        // be reached here. The reference turns empty when the object goes, and that is how the
        // loop below notices.
        const Ref<SceneObject> owner = bubble->OwnerRef();
        support::StepUntil(
            [&] {
                // The owner is asked first: once it is gone, the group must not be read.
                if (!owner || group->alpha <= 0.0f)
                    return true;
                ++shownFrames;
                // The picture keeps its own alpha of 1 and leaves the fading to the group. Fading
                // both would multiply, giving 0.25 at the halfway point and an empty cloud near
                // the end.
                if (thought)
                    EXPECT_FLOAT_EQ(picture->GetComponent<Image>()->color.a, 1.0f) << "with the cloud at " << group->alpha;
                else
                    EXPECT_TRUE(text->GetComponent<Text>()->Enabled()) << "with the box at " << group->alpha;
                return false;
            },
            2.0f);
        // A bubble that vanished at once would pass the loop without a single check, so a handful
        // of frames is required.
        EXPECT_GT(shownFrames, 5) << "it fades over some frames";
        support::StepSeconds(0.3f);
    }
    StageDirector::forceDisableBehaviours = false;
}

}

namespace game
{

// Unlike the manor test above, nobody gets a head start: both lines are said before time moves,
// and the boxes are compared in every frame, not only once they have settled.
TEST(Bubbles, TwoFiguresSideBySideGivenLinesAtOnceNeverShowOneBubbleOverTheOther)
{
    // Bertram and Wren a step apart, their lines said in the same frame, as the garden's scenes hand them out: at the
    // screen's middle, by its edges, and with one walking past the other, no frame shows both bubbles crossing.
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    StageDirector::forceDisableBehaviours = true;
    const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
    ASSERT_TRUE(camera);
    const Vec3 view = camera->Owner().Position();
    const float height = 2 * camera->orthographicSize;
    std::vector<Ref<CharacterBaseScriptController>> speakers;
    ASSERT_NO_FATAL_FAILURE(StandStill({"Bertram", "Wren"}, speakers));
    const auto seen = [](const Ref<CharacterBaseScriptController>& figure) {
        if (!figure->sayDialog)
            return false;
        float alpha = 1.0f;
        for (const auto& group : figure->sayDialog->Owner().GetComponents<CanvasGroup>())
            if (group->Enabled())
                alpha *= group->alpha;
        // Much lower than the limit of one half used above, because even a faint bubble lying over
        // another would be seen.
        return alpha > 0.01f;
    };
    const auto box = [](const Ref<CharacterBaseScriptController>& figure) {
        const auto rect = figure->sayDialog->Owner().GetComponent<RectTransform>();
        return std::pair{rect->anchoredPosition() - rect->pivot() * rect->size(), rect->size()};
    };
    struct Case
    {
        const char* what;
        // Both places are counted in screen heights from the middle of the view, sideways too. In
        // a 16:9 view the side edge lies about 0.89 away, so 0.8 is close to it but still inside.
        Vec2 bertramAt;
        Vec2 wrenAt;
        /// How far Wren walks a second, in screen heights.
        float wrenWalks;
    };
    // The distance between the two is a tenth of the screen's height in the first four rows. The
    // fifth puts one at the edge with the other a little way in, and the last sets Wren walking.
    const Case cases[] = {{"at the middle", {0.0f, -0.2f}, {0.1f, -0.2f}, 0.0f},
                          {"by the right edge", {0.7f, -0.2f}, {0.8f, -0.2f}, 0.0f},
                          {"by the left edge", {-0.8f, -0.2f}, {-0.7f, -0.2f}, 0.0f},
                          {"under the top bar", {0.0f, 0.42f}, {0.1f, 0.42f}, 0.0f},
                          {"one at the right edge, one free beside", {0.55f, -0.2f}, {0.85f, -0.2f}, 0.0f},
                          {"she walks past him", {0.0f, -0.2f}, {-0.6f, -0.2f}, 0.3f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto stand = [&](const Ref<CharacterBaseScriptController>& figure, Vec2 at) {
            figure->Owner().SetPosition(Vec3(view.x + at.x * height, view.y + at.y * height, figure->Owner().Position().z));
        };
        stand(speakers[0], c.bertramAt);
        stand(speakers[1], c.wrenAt);
        // No step comes between the two calls, so both bubbles are placed in the same frame.
        speakers[0]->Talk("Now where did I leave my spectacles?", "", false, false);
        speakers[1]->Talk("Look, my lantern found a firefly!", "", false, false);
        Vec2 wren = c.wrenAt;
        int crossings = 0;
        int framesBoth = 0;
        // The condition answers false throughout, so the full four seconds are watched and the
        // work is done by its side effects.
        support::StepUntil(
            [&] {
                // At 0.3 a second she covers 1.2 heights in four seconds, from -0.6 to 0.6, and
                // passes Bertram at 0 about halfway. In the other rows the speed is zero and she
                // is simply put back in place.
                wren.x += c.wrenWalks * Time::Delta();
                stand(speakers[1], wren);
                // One bubble hidden while the other speaks is a proper way out, so such frames are
                // not counted.
                if (!seen(speakers[0]) || !seen(speakers[1]))
                    return false;
                ++framesBoth;
                const auto [a, aSize] = box(speakers[0]);
                const auto [b, bSize] = box(speakers[1]);
                // Strict on both axes: boxes that merely touch are not a crossing.
                if (a.x < b.x + bSize.x && b.x < a.x + aSize.x && a.y < b.y + bSize.y && b.y < a.y + aSize.y)
                    ++crossings;
                return false;
            },
            4.0f);
        EXPECT_EQ(crossings, 0) << "of " << framesBoth << " frames showing both";
        // Hiding both bubbles would also avoid crossings, so one must still be showing at the end.
        EXPECT_TRUE(seen(speakers[0]) || seen(speakers[1])) << "one of them still speaks";
        for (const auto& figure : speakers)
            if (figure->sayDialog)
                figure->sayDialog->Destroy();
        support::StepSeconds(0.5f);
    }
    StageDirector::forceDisableBehaviours = false;
}

}

namespace game
{

// Looks at each frame of a camera move instead of the settled state. The first half glides towards
// or away from a speaker near an edge, the second half zooms at the same time.
TEST(Bubbles, ABubbleStaysOnTheScreenInEveryPictureWhileTheCameraGlides)
{
    // A speaker by an edge of the view, and the camera gliding in towards it or away: in every picture, whatever of the
    // bubble shows lies inside the screen, its tail too, which follows the speaker along the box.
    playtest::Script script;
    ASSERT_TRUE(script.Run("size 1280 720")) << script.error();
    ASSERT_TRUE(script.Run("start")) << script.error();
    StageDirector::forceDisableBehaviours = true;
    const auto bertram = Controllers::stageDirector->GetCharacter("Bertram");
    ASSERT_TRUE(bertram);
    bertram->StopAllBehaviours();
    bertram->StopAllAction(false, true, "Idle");
    bertram->SetScriptPriority(ScriptsPriority::Free);
    const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
    ASSERT_TRUE(camera && Controllers::cameraController);
    const Vec3 view = camera->Owner().Position();
    const float height = 2 * camera->orthographicSize;
    const float width = height * camera->aspect();
    // Gives the name of the first drawn part found past the edge, or an empty string if there is
    // none. The name ends up in the failure, which tells a stray tail from a stray box.
    const auto outside = [](const TalkWindowController& bubble) {
        float alpha = 1.0f;
        for (const auto& group : bubble.Owner().GetComponents<CanvasGroup>())
            if (group->Enabled())
                alpha *= group->alpha;
        // A bubble that cannot be seen is not held to the edges.
        if (alpha < 0.01f)
            return std::string();
        const auto canvasRect = bubble.Owner().Parent()->GetComponent<RectTransform>();
        const auto canvas = canvasRect->GetWorldCorners();
        // A bubble may reach past the edge by the clear margin round its drawing.
        const float slack = 6.0f * (canvas[2].x - canvas[0].x) / canvasRect->size().x;
        for (const auto& part : bubble.Owner().GetComponentsInChildren<RectTransform>())
        {
            if (!(part->GetComponent<Image>() || part->GetComponent<Text>()) || part->size().x <= 0)
                continue;
            for (const Vec3& corner : part->GetWorldCorners())
                if (corner.x < canvas[0].x - slack || corner.x > canvas[2].x + slack || corner.y < canvas[0].y - slack ||
                    corner.y > canvas[2].y + slack)
                    return part->Owner().Name();
        }
        return std::string();
    };
    // Shares of the view's width and height, with the edge at 0.5. Each is tried with the camera
    // moving towards the speaker and away, ten glides in all.
    for (const Vec2& by : {Vec2(0.47f, 0.0f), Vec2(0.478f, 0.0f), Vec2(-0.47f, 0.0f), Vec2(0.0f, 0.42f), Vec2(0.0f, -0.42f)})
        for (const float glide : {1.0f, -1.0f})
        {
            SCOPED_TRACE(::testing::Message()
                         << "by " << by.x << ", " << by.y << (glide > 0 ? ", gliding in" : ", gliding away"));
            const Vec3 from = camera->Owner().Position();
            bertram->Owner().SetPosition(Vec3(Vec2(from) + Vec2(by.x * width, by.y * height - bertram->offsetVector.y * 0.5f),
                                              bertram->Owner().Position().z));
            bertram->Talk("Tea is served in the garden, and the cake is still warm.", "", false, false);
            support::StepSeconds(0.5f);
            ASSERT_TRUE(bertram->sayDialog);
            // The camera travels six tenths of the way to the speaker, or as far the other way. In
            // a view 16 wide, 0.47 puts him 7.52 from the middle; gliding in leaves him about 3
            // away, gliding off about 12, well past the side at 8.
            Controllers::cameraController->MoveTo(from + glide * Vec3(by.x * width * 0.6f, by.y * height * 0.6f, 0.0f), 0.85f);
            // Sixty frames make one second, which outlasts the glide of 0.85, so the moment the
            // camera stops is covered too.
            for (int frame = 0; frame < 60 && bertram->sayDialog; ++frame)
            {
                support::StepSeconds(1.0f / 60);
                const std::string out = outside(*bertram->sayDialog);
                // Fatal, so the first bad frame is reported and not a long run of those after it.
                ASSERT_EQ(out, "") << "past the screen's edge in picture " << frame;
            }
            if (bertram->sayDialog)
                bertram->sayDialog->Destroy();
            support::StepSeconds(1.5f);
            // The next glide starts from wherever the camera stands, so it has to be back in the
            // middle, where the shares of the view hold.
            camera->Owner().SetPosition(view);
            support::StepSeconds(0.3f);
        }
    // A line said as the camera comes in on its speaker, zooming as it glides (a scene's opening shot): the bubble
    // swells, and grows with the zoom, on the screen from its first picture.
    const float size = camera->orthographicSize;
    for (const float across : {0.3f, 0.38f, -0.38f})
        for (const int zoom : {60, 100})
        {
            SCOPED_TRACE(::testing::Message() << "by " << across << ", zooming to " << zoom);
            const Vec3 from = camera->Owner().Position();
            bertram->Owner().SetPosition(
                Vec3(Vec2(from) + Vec2(across * width, -bertram->offsetVector.y * 0.5f), bertram->Owner().Position().z));
            // The move takes 1.2 seconds and he speaks 0.2 seconds into it, so his bubble swells
            // while the view is still sliding and changing size.
            Controllers::cameraController->MoveAndZoomTo(from + Vec3(across * width * 0.2f, 0.0f, 0.0f), zoom, 1.2f);
            support::StepSeconds(0.2f);
            bertram->Talk("Tea is served in the garden, and the cake is still warm.", "", false, false);
            // Two seconds of frames, about one of them after the camera has come to rest.
            for (int frame = 0; frame < 120 && bertram->sayDialog; ++frame)
            {
                support::StepSeconds(1.0f / 60);
                // The bubble may have ended during the step just taken, so it is asked again
                // before it is followed.
                ASSERT_TRUE(bertram->sayDialog);
                const std::string out = outside(*bertram->sayDialog);
                ASSERT_EQ(out, "") << "past the screen's edge in picture " << frame;
            }
            if (bertram->sayDialog)
                bertram->sayDialog->Destroy();
            support::StepSeconds(1.5f);
            camera->Owner().SetPosition(view);
            // The zoom changed this, and the width used to place the speaker was worked out from
            // the first size, so it has to be put back along with the position.
            camera->orthographicSize = size;
            support::StepSeconds(0.5f);
        }
    StageDirector::forceDisableBehaviours = false;
}

}

namespace game
{

// Follows one bubble through a rise and a descent, noting the height at each change of side and
// checking in every frame that the box and the tail agree with the side it reports.
TEST(Bubbles, ABubbleGoesUnderTheHeadOfASpeakerNearTheTopAndBackOverItAsTheSpeakerComesDown)
{
    // A speaker led up from the middle of the view to just under its top edge and down again, a little each picture, at
    // 16:9 and at 4:3, away from the sides and by the right edge: the bubble stands over the head, its tail under it, until there
    // is no room above; then under the head, its tail up at it, and over it again on the way down. Each turns once each way, a
    // margin apart, and the tail never points up past the head.
    for (const char* size : {"size 1280 720", "size 1024 768"})
    {
        SCOPED_TRACE(size);
        playtest::Script script;
        ASSERT_TRUE(script.Run(size)) << script.error();
        ASSERT_TRUE(script.Run("start")) << script.error();
        StageDirector::forceDisableBehaviours = true;
        std::vector<Ref<CharacterBaseScriptController>> speakers;
        StandStill({"Bertram"}, speakers);
        const auto& bertram = speakers.front();
        const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
        ASSERT_TRUE(camera);
        const Vec3 view = camera->Owner().Position();
        const float height = 2 * camera->orthographicSize;
        const float width = height * camera->aspect();
        // Clear of the sides, and so near the right edge that the edge holds the box to the left of the head.
        for (const float across : {-0.2f, 0.45f})
        {
            SCOPED_TRACE(::testing::Message() << "across " << across);
            // The whole of the head's offset is taken off, so the given height is that of the
            // head: 0 is the middle of the view and 0.5 its top edge.
            const auto standAt = [&](float up) {
                bertram->Owner().SetPosition(
                    Vec3(view.x + across * width, view.y + up * height - bertram->offsetVector.y, bertram->Owner().Position().z));
            };
            standAt(0.0f);
            bertram->Talk("Tea is served in the garden, and the cake is still warm.", "", false, false);
            support::StepSeconds(0.5f);
            using Tail = TalkWindowController::PointerPosition;
            // The three positions where the tail leaves the box upwards, which fits a box under
            // the head and no other.
            const auto tailUp = [](Tail tail) {
                return tail == Tail::TopLeft || tail == Tail::TopRight || tail == Tail::TopEdge;
            };
            // The head's height at each change of side, in order: first the way up, then the way
            // down.
            std::vector<float> turnedAt;
            bool under = false;
            std::vector<float> path;
            // Steps of 0.005 of the view, roughly a hundred each way. Ending the rise at 0.49
            // keeps the head just inside the top edge.
            for (float up = 0.0f; up < 0.49f; up += 0.005f)
                path.push_back(up);
            for (float up = 0.49f; up > -0.01f; up -= 0.005f)
                path.push_back(up);
            for (const float up : path)
            {
                standAt(up);
                // A single frame for each step, so the box and the tail have to follow at once and
                // may not lag behind the speaker.
                support::StepSeconds(1.0f / 60);
                const auto bubble = bertram->sayDialog;
                ASSERT_TRUE(bubble);
                // Compared with the frame before. The bubble starts over the head, so the first
                // entry is the move to under it.
                if (bubble->underHead() != under)
                    turnedAt.push_back(up);
                under = bubble->underHead();
                // The box's top and the head, as heights on the screen from its foot.
                const auto canvas = bubble->Owner().Parent()->GetComponent<RectTransform>()->GetWorldCorners();
                const auto box = bubble->Owner().GetComponent<RectTransform>()->GetWorldCorners();
                // The share of the canvas's height at which the box's top lies: on a canvas from
                // -5 to 5, a top at 2 gives 0.7. The viewport height of the head below runs from 0
                // to 1 in the same way, so the two can be compared.
                const float top = (box[1].y - canvas[0].y) / (canvas[1].y - canvas[0].y);
                const float head = camera->WorldToViewportPoint(bertram->Owner().Position() + bertram->offsetVector).y;
                SCOPED_TRACE(::testing::Message() << "the head at " << up << " of the view over its middle");
                // The tail must turn in the same frame as the box, or it would point away from the
                // head.
                EXPECT_EQ(tailUp(bubble->tail()), under);
                if (under)
                    EXPECT_LE(top, head) << "the box under the head";
                else
                    EXPECT_GE(top, head) << "the box's top over the head";
            }
            // Fatal, because the two entries are read by index below. More than two would mean
            // that the bubble flickered between the sides.
            ASSERT_EQ(turnedAt.size(), 2u) << ::testing::PrintToString(turnedAt)
                                           << ": once under the head on the way up, once back over it on the way down";
            EXPECT_GT(turnedAt[0], 0.1f);
            // If it went under at 0.40, it may come back only below 0.395. With one limit for both
            // ways, a speaker standing right at it would make the bubble jump to and fro.
            EXPECT_GT(turnedAt[0], turnedAt[1] + 0.005f) << "back over the head a margin lower than it went under";
            EXPECT_FALSE(under);
            bertram->sayDialog->Destroy();
            support::StepSeconds(0.5f);
        }
        StageDirector::forceDisableBehaviours = false;
    }
}

}
