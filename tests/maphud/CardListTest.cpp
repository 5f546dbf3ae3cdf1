/*
 * Checks the layout arithmetic of the book's card lists and of its progress bar on small templates
 * written in the test, without starting the game. The list tests build a page of equal cards,
 * delete the first and step time by hand to watch the others move up. The bar test reads the text
 * and the bright part straight after each new value, with no time stepped between.
 */
#include "engine/describe/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "maphud/book/ProgressBarTasksController.h"
#include "maphud/book/ViewMenuMessageController.h"
#include "support/Support.h"

using namespace game;

namespace
{

/// A page of three cards 300 wide and 200 high, in a row or a column.
Ref<ViewMenuMessageController> Page(bool horizontal)
{
    const auto page = support::LoadTemplate(R"({"components": {"RectTransform": {"size": [1000, 600]}, "Canvas": {},
        "ViewMenuMessageController": {"content": "Content"}},
        "children": {"Content": {"components": {"RectTransform": {"anchor": "StretchLeft", "pivot": [0, 0.5]}}}}})");
    const auto view = engine::Instantiate(page)->GetComponent<ViewMenuMessageController>();
    // The direction and the content's rect are set by hand before the first card is added, as the
    // place of a card follows from both its index and the direction.
    view->isHorizontal = horizontal;
    view->rectContent = view->content->GetComponent<RectTransform>();
    const auto card =
        support::OpenPack("cards",
                          {{"Card.template.json",
                            R"({"components": {"RectTransform": {"anchor": "Left", "pivot": [0, 0.5], "size": [300, 200]}}})"}})
            ->LoadOrThrow<Template>("Card");
    for (int i = 0; i < 3; ++i)
    {
        const auto made = engine::Instantiate(card->root, view->content);
        view->AddItem(made, view->content, i, horizontal ? 300.0f : 200.0f, -1);
    }
    return view;
}

TEST(CardList, ARemovedCardLeavesAGapThatTheCardsAfterItClose)
{
    const auto row = Page(true);
    const auto first = row->cardList()[0];
    const auto others = std::vector{row->cardList()[1], row->cardList()[2]};
    EXPECT_EQ(others[1]->anchoredPosition().x, 600.0f);
    // The content is given the length of its three cards, 3 * 300 = 900, so that the deletion has
    // a known size to shrink from: 900 - 300 = 600.
    row->SetSizeContent(row->content, 900.0f);
    row->DeleteItem(first->OwnerRef(), row->content);
    // One look falls in the middle of the slide and one after it. At 0.1 s the second card must
    // still be right of 0; at 0.4 s both cards must stand exactly one card's width nearer the
    // start.
    support::StepSeconds(0.1f);
    EXPECT_GT(others[0]->anchoredPosition().x, 0.0f) << "they slide, they don't jump";
    support::StepSeconds(0.3f);
    EXPECT_EQ(others[0]->anchoredPosition().x, 0.0f);
    EXPECT_EQ(others[1]->anchoredPosition().x, 300.0f);
    EXPECT_NEAR(row->rectContent->sizeDelta().x, 600.0f, 5.0f) << "the row shrinks by a card";

    const auto column = Page(false);
    const auto below = column->cardList()[2];
    // A column grows downwards and the pivot lies at half a card's height, so the third card
    // stands at -(2 * 200 + 100) = -500. With one card gone above it, the place becomes -(200 +
    // 100) = -300.
    EXPECT_EQ(below->anchoredPosition().y, -500.0f) << "half a card below the top of its slot";
    const float height = column->rectContent->sizeDelta().y;
    column->DeleteItem(column->cardList()[0]->OwnerRef(), column->content);
    support::StepSeconds(0.4f);
    EXPECT_EQ(below->anchoredPosition().y, -300.0f);
    EXPECT_EQ(column->rectContent->sizeDelta().y, height) << "a column keeps its size";
}

TEST(CardList, TheDaysBarWritesWholePercentsAndPlacesItsBrightPart)
{
    const auto bar =
        engine::Instantiate(support::LoadTemplate(R"({"components": {"RectTransform": {"size": [1180, 76]}, "Canvas": {},
        "ProgressBarTasksController": {"progressLine": "Line", "text": "Text", "fillPart": "Line/Glint", "offsetRight": 14,
                                       "maxRightOffset": 1166, "withAnimation": true}},
        "children": {"Line": {"components": {"RectTransform": {"anchor": "Stretch"}}, "children": {"Glint": {"components": {
                     "RectTransform": {"anchor": "Left"}, "Image": {}}}}}, "Text": {"components": {"Text": {}}}}})"))
            ->GetComponent<ProgressBarTasksController>();
    const auto text = bar->Owner().Find("Text")->GetComponent<Text>();
    const auto glint = bar->Owner().Find("Line/Glint")->GetComponent<RectTransform>();
    struct Case
    {
        float percent;
        std::string shown;
        float glintX;
    };
    // The expected places fit 11.18 units for each percent, less 60: 33.4 gives 373.412 - 60 =
    // 313.412 and 100 gives 1118 - 60 = 1058. At 5 the sum would be 55.9 - 60, below zero, and the
    // bright part is held at 0.
    for (const Case& c : {Case{33.4f, "33 % ", 313.412f}, Case{100.0f, "100 % ", 1058.0f}, Case{5.0f, "5 % ", 0.0f}})
    {
        bar->SetProgress(c.percent);
        EXPECT_EQ(text->text, c.shown);
        EXPECT_NEAR(glint->anchoredPosition().x, c.glintX, 0.01f) << c.percent;
    }
}

}
