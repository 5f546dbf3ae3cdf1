/*
 * Checks how text is broken into lines, measured, fitted and coloured. Most tests build a
 * TextLayout and ask it for line counts, sizes, carets or mesh vertices, with boxes sized by
 * PreferredSize of a sample phrase so that the expected breaks do not hang on the font's exact
 * widths. The others put a TextMesh on the Stage screen and read the pixels back. The RichText
 * tests cover the marks in a text: which are obeyed, which are shown, and how characters are
 * counted.
 */
#include "engine/render/text/TextLayout.h"
#include "Stage.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextMesh.h"

namespace engine
{

using Lettering = Stage;

namespace
{

/// The middle row of the screen as letters: 'R' for red, 'G' green, 'B' blue, '.' black, '?' anything between.
std::string AcrossTheMiddle()
{
    const Bitmap picture = Screen::Capture();
    std::string across;
    for (int x = 0; x < picture.width; ++x)
    {
        const Color pixel = picture.GetPixel(x, picture.height / 2);
        // Exact equality without a margin, so an edge pixel that is blended even slightly reads as
        // '?'.
        const auto is = [&pixel](Color color) { return pixel == color; };
        across += is({1, 0, 0}) ? 'R' : is({0, 1, 0}) ? 'G' : is({0, 0, 1}) ? 'B' : is(Color::Black()) ? '.' : '?';
    }
    return across;
}

}

TEST_F(Lettering, LinesBreakAtSpacesAndHyphensButNotAtUnbreakableSpaces)
{
    const float width = TextLayout::PreferredSize("ёлка ёлка", {}).x;
    // Spaces at a line's end take up no room, so the trailing ones add no line. An ordinary space
    // lets the '!' start the second line; the unbreakable one drags its word along, and the last
    // word then needs a third. A word wider than the box is broken inside, and bytes that are not
    // valid UTF-8 still make one line.
    const std::pair<const char*, int> cases[] = {
        {"", 1},
        {"ёлка ёлка", 1},
        {"ёлка ёлка   ", 1},
        {"<color=#2A88D0FF>ёлка</color> <i>ёлка</i>", 1},
        {"ёлка\n\nёлка", 3},
        {"ёлка ёлка ! ёлка", 2},
        {"ёлка ёлка\u202F! ёлка", 3},
        {"ёл ёлка-ёлка ёлка", 2},
        {"ёлкаёлкаёлка", 2},
        {"\xff\xd0", 1},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(TextLayout(text, {}, {0, 0, width, 500}).lineCount(), lines) << text;
    // <3> is no mark and takes up room as text, while <i> is obeyed and takes none.
    EXPECT_GT(TextLayout::PreferredSize("a<3>", {}).x, TextLayout::PreferredSize("a<i>", {}).x);
}

TEST_F(Lettering, AParagraphThatWrapsEndsInTwoWordsWhereTheyFit)
{
    const float width = TextLayout::PreferredSize("ёлка ёлка ёлка", {}).x;
    // The line that each word lies on, counted from the top.
    const auto linesOf = [width](const std::string& text) {
        const TextLayout layout(text, {}, {0, 0, width, 500});
        std::vector<float> heights;
        std::vector<int> lines;
        for (std::size_t byte = 0; byte < text.size(); ++byte)
            if (byte == 0 || text[byte - 1] == ' ' || text[byte - 1] == '\n')
            {
                const float y = layout.CaretAt(byte).y;
                // Words are visited from the top down, so a caret height that differs from the
                // last one seen means a new line.
                if (heights.empty() || heights.back() != y)
                    heights.push_back(y);
                lines.push_back(static_cast<int>(heights.size()) - 1);
            }
        return lines;
    };
    // Filling the first line would put three words there and leave the fourth alone; one is
    // brought down to it instead, which gives two and two.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"ёлка ёлка ёлка ёлка", {0, 0, 1, 1}},
        // The line before keeps two words.
        {"ёлка ёлка ёлка", {0, 0, 0}},
        {"ёлка ёлка ёлкаёлка", {0, 0, 1}},
        // The two would not fit.
        {"ёлка ёлка ёлка ёлкаёлкаёлка", {0, 0, 0, 1}},
        // A word that fills more than half its line is not alone.
        {"ёлка ёлка ёлка ёлкаёлка", {0, 0, 0, 1}},
        // A paragraph's end that a line feed made is left as it is.
        {"ёлка ёлка ёлка\nёлка", {0, 0, 0, 1}},
        {"ёлка ёлка ёлка ёлка\nёлка ёлка ёлка ёлка", {0, 0, 1, 1, 2, 2, 3, 3}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(text), lines) << text;
}

TEST_F(Lettering, ABalancedTextSharesItsWordsOutAmongAsManyLinesAsItNeeds)
{
    // Left alignment matters to startsALine: it compares a word's x with the first line's, and
    // centred lines would start at different places.
    const TextStyle greedy{.alignment = TextAnchor::UpperLeft};
    TextStyle balanced = greedy;
    balanced.balance = true;
    const auto lineOf = [](const TextLayout& layout, std::size_t byte) {
        // y falls from line to line, so the drop from the first caret in caret heights, rounded,
        // is the line's number counted from 0.
        return std::lround((layout.CaretAt(0).y - layout.CaretAt(byte).y) / layout.CaretAt(0).height);
    };
    const auto startsALine = [](const TextLayout& layout, std::size_t byte) {
        return std::abs(layout.CaretAt(byte).x - layout.CaretAt(0).x) < 0.5f;
    };

    // A card's title one word too long for a line: the greedy breaking leaves its last word alone (a word too long for
    // a paragraph's own rule to bring another down to it).
    const std::string title = "Encender el primer candelabro";
    const float width = TextLayout::PreferredSize("Encender el primer", {}).x + 2;
    // The box has no height, which does not limit the number of lines.
    const TextLayout full(title, greedy, {0, 0, width, 0});
    const TextLayout even(title, balanced, {0, 0, width, 0});
    ASSERT_EQ(full.lineCount(), 2);
    EXPECT_EQ(lineOf(full, title.find("candelabro")), 1);
    EXPECT_EQ(even.lineCount(), 2);
    EXPECT_EQ(lineOf(even, title.find("primer")), 1);
    EXPECT_TRUE(startsALine(even, title.find("primer")));
    // "Encender el" over "primer candelabro" is narrower than "Encender el primer" over the rest,
    // and two lines are equally high either way.
    EXPECT_LT(even.size().x, full.size().x);
    EXPECT_EQ(even.size().y, full.size().y);

    // Three lines stay three, a line that fits stays whole, and a word longer than the box is broken as before.
    const std::string three = "one two three four five six seven";
    const float third = TextLayout::PreferredSize("one two three four", {}).x + 2;
    EXPECT_EQ(TextLayout(three, balanced, {0, 0, third, 0}).lineCount(), TextLayout(three, greedy, {0, 0, third, 0}).lineCount());
    EXPECT_EQ(TextLayout("Encender", balanced, {0, 0, width, 0}).lineCount(), 1);
    EXPECT_EQ(TextLayout("ёлкаёлкаёлка", balanced, {0, 0, width / 4, 0}).lineCount(),
              TextLayout("ёлкаёлкаёлка", greedy, {0, 0, width / 4, 0}).lineCount());
    // Measuring within a width has to balance as well, or a box made to the measured size would
    // not match the text laid out in it.
    EXPECT_EQ(TextLayout::PreferredSize(title, balanced, width), even.size());
}

TEST_F(Lettering, FittingShrinksJustEnoughAndKeepsWordsWhole)
{
    const TextStyle style{.fontSize = 60, .bestFit = true};
    EXPECT_EQ(TextLayout("Go", style, {0, 0, 200, 200}).fontSize(), 60);

    const TextLayout fitted("Einstellungen", style, {0, 0, 200, 200});
    EXPECT_EQ(fitted.lineCount(), 1);
    // The lower bound catches shrinking too far. The upper one allows 0.2 over the box.
    EXPECT_THAT(fitted.size().x, testing::AllOf(testing::Gt(195), testing::Lt(200.2f)));
    // Nothing readable fits five units, so the size stops at the style's minimum even though the
    // text overflows.
    EXPECT_EQ(TextLayout("Einstellungen", style, {0, 0, 5, 5}).fontSize(), style.minFontSize);
}

TEST_F(Lettering, AClickOnACaretFindsItsByte)
{
    const TextLayout layout("aé\nяb", {}, {0, 0, 200, 200});
    // The letters é and я take two bytes each, so 2 and 5 lie inside a letter and are left out.
    // Byte 3 is the end of the first line and 4 the start of the second; 7 is the end of the text.
    for (const std::size_t byte : {0, 1, 3, 4, 6, 7})
        EXPECT_EQ(layout.ByteIndexAt(layout.CaretAt(byte).Center()), byte);
}

TEST_F(Lettering, ALetterStaysSharpInsideItsOutlineWhichFadesWithIt)
{
    const auto label = Add<TextMesh>();
    label->text = "<color=#FF0000>I</color>";
    label->fontSize = 150;
    label->outlineColor = blue;

    // From the left: ground, outline, letter, outline, ground, with at most two blended pixels at
    // each edge.
    EXPECT_THAT(AcrossTheMiddle(), testing::MatchesRegex(R"(\.+\?{0,2}B{11,14}\?{0,2}R{10,25}\?{0,2}B{11,14}\?{0,2}\.+)"));

    // Four times the window: four times the strokes, and the edges as sharp as ever.
    Screen::SetSize(800, 800);
    EXPECT_THAT(AcrossTheMiddle(), testing::MatchesRegex(R"(\.+\?{0,3}B{44,56}\?{0,3}R{40,100}\?{0,3}B{44,56}\?{0,3}\.+)"));

    // The outline's own colour is still opaque blue, so black in the middle shows that it takes on
    // the letter's alpha.
    label->text = "<color=#00000000>I</color>";
    EXPECT_THAT(At(0, 0), Shows(black));
}

TEST_F(Lettering, AShadowFallsBesideTheLetterAndBeneathIt)
{
    const auto label = Add<TextMesh>();
    label->text = "I";
    label->fontSize = 150;
    label->color = red;
    label->shadowColor = green;
    label->shadowOffset = {0.1f, 0};

    // Green appears on the right alone and the red is unbroken, so the shadow is shifted by its
    // offset and lies under the letter.
    EXPECT_THAT(AcrossTheMiddle(), testing::MatchesRegex(R"(\.+\?{0,2}R{10,25}\?{0,2}G{12,16}\?{0,2}\.+)"));

    label->color = red.WithAlpha(0);
    EXPECT_THAT(At(0.1f, 0), Shows(black)) << "the shadow fades with its text";
}

}

namespace engine
{

TEST(RichText, LengthsCountCharactersNotBytesNorMarks)
{
    // Marks that are obeyed count for nothing, even when they make their letters transparent. An
    // unknown colour name, an unknown tag or an end mark with nothing to close is text: the 15
    // characters of the mauve mark and one letter make 16. <lt> counts as one character, and so
    // does a carriage return with its line feed.
    const std::pair<const char*, std::size_t> cases[] = {
        {"Hello", 5},
        {"Привет, ёлка", 12},
        {"Grüße aus Köln", 14},
        {"¿Qué tal, señor?", 16},
        {"Très élégant\u202F!", 14},
        // An accent written after its letter joins it.
        {"Cafe\u0301", 4},
        {"<color=#2A88D0FF>ёлка</color> <i>ёлка</i>", 9},
        {"<alpha=#00>abc</alpha>d", 4},
        {"<color=\"red\">(1, 2)</color> <color=white>a</color>", 8},
        {"<color=\"mauve\">a", 16},
        {"a<lt>b", 3},
        {"a</color><unknown>", 18},
        {"a\r\nb", 3},
    };
    for (const auto& [text, length] : cases)
    {
        EXPECT_EQ(RichText::Length(text), length) << text;
        // The layout must agree even in an empty box: characters that do not fit still count.
        EXPECT_EQ(TextLayout(text, {}, {}).characterCount(), length) << text;
    }
}

TEST(RichText, ItalicsLeanTheLetterAboutItsMiddleAndMoveNothingElse)
{
    const auto corners = [](const std::string& text) {
        Mesh mesh;
        TextLayout(text, {}, {0, 0, 500, 100}).AddTo(mesh);
        std::vector<Vec3> positions;
        for (const Vertex& vertex : mesh.vertices)
            positions.push_back(vertex.position);
        return positions;
    };
    // Equal sizes mean that text after a slanted letter would not shift.
    EXPECT_EQ(TextLayout::PreferredSize("ab<i>l</i>", {}), TextLayout::PreferredSize("abl", {}));
    const auto plain = corners("abl");
    const auto leaning = corners("ab<i>l</i>");
    ASSERT_EQ(leaning.size(), plain.size());
    ASSERT_FALSE(plain.empty());
    // Only the marked letter moves, and only sideways: right at its top, left at its foot.
    std::size_t leanedRight = 0;
    std::size_t leanedLeft = 0;
    for (std::size_t i = 0; i < plain.size(); ++i)
    {
        EXPECT_EQ(leaning[i].y, plain[i].y) << i;
        leanedRight += leaning[i].x > plain[i].x + 1e-3f ? 1 : 0;
        leanedLeft += leaning[i].x < plain[i].x - 1e-3f ? 1 : 0;
    }
    // One letter of three is marked, so at most a third of the vertices may move.
    EXPECT_LE(leanedRight + leanedLeft, plain.size() / 3);
    EXPECT_GT(leanedRight, 0u);
    EXPECT_GT(leanedLeft, 0u);
}

TEST(RichText, AnEscapedTextShowsAsItStandsAndUnmatchedMarksShowToo)
{
    const std::string name = "<color=#FF0000>Bob</i>";
    const std::string line = "<b>" + RichText::Escape(name) + "</b>";
    // The name holds marks of its own, which must come out as plain text, while the bold marks
    // around it are obeyed and removed.
    EXPECT_EQ(RichText::Strip(line), name);
    EXPECT_EQ(RichText::Length(line), name.size());
    // The second </i> has nothing left to close, and </color> does not close a <b>, so both stay
    // in the text.
    EXPECT_EQ(RichText::Strip("<i>a</i></i><b>b</color>"), std::string("a</i>b</color>"));
    EXPECT_GT(TextLayout::PreferredSize("a</color>", {}).x, TextLayout::PreferredSize("<color=#FF0000>a</color>", {}).x);
    EXPECT_EQ(TextLayout::PreferredSize(line, {}).x, TextLayout::PreferredSize(name, {.richText = false}).x);
}

TEST_F(Lettering, NestedColoursMultiplyTheirAlphas)
{
    const auto label = Add<TextMesh>();
    label->fontSize = 150;
    // An inner colour replaces the outer one's red, green and blue, but its alpha is multiplied by
    // the outer alpha: 80 is about a half, so 80 within 80 leaves a quarter. An outer alpha of 00
    // hides whatever is nested in it.
    const std::pair<const char*, Color> cases[] = {
        {"<color=#FF0000>I</color>", red},
        {"<color=#FF0000><color=#00FF00>I</color></color>", green},
        {"<color=#00FF0080><color=#FF0000>I</color></color>", red * 0.5f},
        {"<color=#FF000080><alpha=#80>I</alpha></color>", red * 0.25f},
        {"<color=#00000000>a<color=#2A88D0FF>I</color></color>", black},
        {"<alpha=#00>I</alpha>", black},
    };
    for (const auto& [text, shown] : cases)
    {
        label->text = text;
        const Color middle = At(0, 0);
        // Multiplying the expected colours scales their alpha too, so only red, green and blue are
        // compared.
        EXPECT_THAT(Color(middle.r, middle.g, middle.b), Shows(Color(shown.r, shown.g, shown.b))) << text;
    }
}

TEST_F(Lettering, TypingDrawsTheFrontAndMovesNoLetter)
{
    const std::string text = "Ёлка <i>и</i> <color=#2A88D0FF>Café</color> зимой";
    // Too narrow for the last word, so the text wraps, and a letter placed by the typed part alone
    // could land on another line.
    const TextLayout whole(text, {}, {0, 0, TextLayout::PreferredSize("Ёлка и Café", {}).x, 500});
    ASSERT_GT(whole.lineCount(), 1);

    Mesh all;
    whole.AddTo(all);
    std::size_t drawnBefore = 0;
    for (std::size_t shown = 0; shown <= whole.characterCount(); ++shown)
    {
        Mesh typed;
        whole.AddTo(typed, shown);
        ASSERT_LE(typed.vertices.size(), all.vertices.size());
        // Not every character adds vertices, a space for one, so the count may stand still from
        // one step to the next but must not fall.
        ASSERT_GE(typed.vertices.size(), drawnBefore) << shown;
        // The typed vertices must be the first ones of the whole mesh, in the same order and
        // places.
        for (std::size_t i = 0; i < typed.vertices.size(); ++i)
            ASSERT_EQ(typed.vertices[i].position, all.vertices[i].position) << shown;
        drawnBefore = typed.vertices.size();
    }
    EXPECT_EQ(drawnBefore, all.vertices.size());

    Mesh none;
    // The loop would accept vertices at a count of 0, so that case is checked by itself.
    whole.AddTo(none, 0);
    EXPECT_TRUE(none.empty());
}

}
