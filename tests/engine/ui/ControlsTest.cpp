/*
 * Sends pointer, touch, scroll and key input to interface controls and checks how they answer. A
 * test builds a canvas from a JSON fragment, looks components up by object name and then feeds
 * input, mostly as short scripts. A script has run to its end before the next expectation is
 * checked, while directly queued input takes effect only with the steps that follow it.
 */
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "playtest/script/Script.h"
#include "support/TestCanvas.h"

using namespace engine;
using namespace support;

namespace
{

// A failing script marks the test as failed with the script's own message but does not stop it, so
// later expectations may fail as a consequence.
void Play(std::string_view commands)
{
    playtest::Script script;
    EXPECT_TRUE(script.Run(commands)) << script.error();
}

// Keeps callbacks as one string in order of arrival. "polled" comes from OnUpdate, so finding it
// after "down" shows that the event is delivered before the update that polls the same press.
class PointerDiary final : public Component, public PressHandler, public HoverHandler
{
public:
    void OnPointerEnter(const PointerEventData&) override { text += "enter "; }
    void OnPointerDown(const PointerEventData&) override { text += "down "; }
    void OnPointerUp(const PointerEventData&) override { text += "up "; }
    void OnPointerClick(const PointerEventData&) override { text += "click "; }
    void OnPointerExit(const PointerEventData&) override { text += "exit "; }
    void OnUpdate() override { text += Input::GetMouseButtonDown() ? "polled " : ""; }

    std::string text;
};

}

TEST(Pointer, EventsReachTheParentOfWhatIsHitBeforePollingSeesThePress)
{
    ShowCanvas(R"("Panel": {"children": {"Face": {"components": {"RectTransform": {"size": 200}, "Image": {}}}}})");
    const auto diary = FindObject("Panel")->AddComponent<PointerDiary>();

    Play("tap Face");
    EXPECT_TRUE(EventSystem::IsPointerOverInterface());
    Play("drag 960 540 100 100");
    EXPECT_FALSE(EventSystem::IsPointerOverInterface());
    // The drag begins with the pointer still over Face, hence no second "enter". It is released
    // outside the face, which gives "exit" and "up" but no "click".
    EXPECT_EQ(std::exchange(diary->text, ""), "enter down polled up click down polled exit up ");

    // Both phases are queued before a single step runs. The press must still be seen by polling,
    // and lifting the finger ends the hover, unlike releasing the mouse.
    Input::QueueTouch(1, TouchPhase::Began, {960, 540});
    Input::QueueTouch(1, TouchPhase::Ended, {960, 540});
    Loop::Step(3);
    EXPECT_EQ(diary->text, "enter down polled up click exit ");
}

TEST(Pointer, AButtonAnswersOnlyWhileItCanBeReached)
{
    // Cover's image is fully transparent, yet it still catches the click, because it stretches
    // over the button and is sorted above it.
    ShowCanvas(R"("Cover": {"components": {"RectTransform": {"anchor": "Stretch"}, "Canvas": {"sortingOrder": 1},
                                           "Image": {"color": "#00000000"}, "CanvasGroup": {}}},
                  "Group": {"components": {"CanvasGroup": {}}, "children": {"Play": {"extends": "firstrun_ui/KitButton"}}})");
    int clicks = 0;
    At<Button>("Play")->onClick.Add([&clicks] { ++clicks; });
    const auto answers = [&clicks] {
        Play("click 960 540");
        return std::exchange(clicks, 0) == 1;
    };

    EXPECT_FALSE(answers());
    At<CanvasGroup>("Cover")->blocksRaycasts = false;
    EXPECT_TRUE(answers());
    At<CanvasGroup>("Cover")->blocksRaycasts = true;
    At<Canvas>("Cover")->sortingOrder = -1;
    EXPECT_TRUE(answers());

    EventSystem::SetEnabled(false);
    EXPECT_FALSE(answers());
    EventSystem::SetEnabled(true);
    At<CanvasGroup>("Group")->interactable = false;
    EXPECT_FALSE(answers());
    At<CanvasGroup>("Group")->interactable = true;
    // Destroys the button's own parent from inside its click. The listener added first still
    // counts that click; the next click finds no button.
    At<Button>("Play")->onClick.Add([] { DestroyImmediate(FindObject("Group")); });
    EXPECT_TRUE(answers());
    EXPECT_FALSE(answers());
}

TEST(ScrollView, ADragScrollsInsteadOfClickingAndTheContentStaysWithinItsEnds)
{
    ShowCanvas(R"("List": {"extends": "firstrun_ui/KitList", "children": {"Content": {"children": {
        "Row": {"extends": "firstrun_ui/KitToggle", "components": {"RectTransform": {"size": [600, 900]}}}}}}})");
    const auto list = At<ScrollView>("List");
    const auto row = At<Toggle>("Row");

    Play("click 960 850");
    EXPECT_FALSE(row->isOn()) << "the row is masked there";
    // A 900 high row in a 500 high view leaves 400 to scroll. The drag covers 600, so the content
    // has to come to rest at that end, where normalizedPosition is 0.
    Play("drag 960 700 960 100\nwait 120");
    EXPECT_FALSE(row->isOn());
    EXPECT_NEAR(list->content->anchoredPosition().y, 400, 0.01f);
    EXPECT_NEAR(list->normalizedPosition().y, 0, 0.001f);

    Play("click 960 540");
    EXPECT_TRUE(row->isOn());
    Input::QueueScroll({0, 10});
    StepSeconds(2);
    EXPECT_NEAR(list->content->anchoredPosition().y, 0, 0.01f);
}

TEST(ScrollView, ContentSmallerThanItsViewRestsWhereItsPivotSaysOrInTheMiddle)
{
    // The list's view is 500 high, its content as high as its one row; the content hangs from its top.
    for (const bool centres : {false, true})
    {
        const auto shown = ShowCanvas(R"("List": {"extends": "firstrun_ui/KitList", "children": {"Content": {"children": {
            "Row": {"extends": "firstrun_ui/KitToggle", "components": {"RectTransform": {"size": [600, 200]}}}}}}})");
        const auto list = At<ScrollView>("List");
        list->centresSmallerContent = centres;
        StepSeconds(1);
        // 500 of view less 200 of row leaves 300 free; centred, the content hangs half of that,
        // 150, below the top.
        const float rest = centres ? -150.0f : 0.0f;
        EXPECT_NEAR(list->content->anchoredPosition().y, rest, 0.01f) << centres;
        Play("drag 960 540 960 300\nwait 120");
        EXPECT_NEAR(list->content->anchoredPosition().y, rest, 0.01f) << centres << ": a drag springs back";

        // Once it is larger than the view it scrolls between its ends as any content does.
        At<RectTransform>("Row")->SetSizeDelta({600, 900});
        StepSeconds(1);
        EXPECT_NEAR(list->content->anchoredPosition().y, 0, 0.01f) << centres;
        Play("drag 960 700 960 100\nwait 120");
        EXPECT_NEAR(list->content->anchoredPosition().y, 400, 0.01f) << centres;
        DestroyImmediate(shown);
    }
}

TEST(Slider, FollowsThePointerWithinItsRange)
{
    ShowCanvas(
        R"("Speed": {"extends": "firstrun_ui/KitSlider", "components": {"Slider": {"maxValue": 4, "wholeNumbers": true}}})");
    std::vector<float> values;
    At<Slider>("Speed")->onValueChanged.Add([&values](float value) { values.push_back(value); });
    // The press in the middle gives 2 of 4. The pointer then leaves the slider upwards or
    // downwards and passes its end, yet the value follows through 3 and stops at 4, each reported
    // once.
    Play("drag 960 540 1500 100");
    EXPECT_THAT(values, testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(FindObject("Handle")->LocalPosition().x, 240);
}

TEST(TextField, EditsByWholeLettersUpToItsLimitWhileItHasTheKeyboard)
{
    ShowCanvas(R"("Name": {"extends": "firstrun_ui/KitTextField", "components": {"TextField": {"characterLimit": 5}}})");
    const auto field = At<TextField>("Name");
    std::string ended;
    field->onEndEdit.Add([&ended](const std::string& text) { ended = text; });

    Play("type lost\ntap Name\ntype Алёнушка");
    EXPECT_EQ(field->text(), "Алёну");
    EXPECT_FALSE(FindObject("Placeholder"));
    // From "Алёну": Backspace leaves "Алён", the arrow and Backspace take out "ё", "é" goes in its
    // place, then Home and Delete remove "А". The click elsewhere ends the edit, so the last
    // typing is ignored.
    Play("key Backspace\nkey LeftArrow\nkey Backspace\ntype é\nkey Home\nkey Delete\nclick 10 10\ntype lost");
    EXPECT_EQ(field->text(), "лéн");
    EXPECT_EQ(ended, "лéн");
}
