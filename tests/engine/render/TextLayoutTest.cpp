#include "engine/render/text/TextLayout.h"
#include "Stage.h"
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
        const auto is = [&pixel](Color color) { return pixel == color; };
        across += is({1, 0, 0}) ? 'R' : is({0, 1, 0}) ? 'G' : is({0, 0, 1}) ? 'B' : is(Color::Black()) ? '.' : '?';
    }
    return across;
}

}

TEST_F(Lettering, LinesBreakAtSpacesAndHyphensButNotAtUnbreakableSpaces)
{
    const float width = TextLayout::PreferredSize("ёлка ёлка", {}).x;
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
    EXPECT_GT(TextLayout::PreferredSize("a<3>", {}).x, TextLayout::PreferredSize("a<i>", {}).x);
}

TEST_F(Lettering, FittingShrinksJustEnoughAndKeepsWordsWhole)
{
    const TextStyle style{.fontSize = 60, .bestFit = true};
    EXPECT_EQ(TextLayout("Go", style, {0, 0, 200, 200}).fontSize(), 60);

    const TextLayout fitted("Einstellungen", style, {0, 0, 200, 200});
    EXPECT_EQ(fitted.lineCount(), 1);
    EXPECT_THAT(fitted.size().x, testing::AllOf(testing::Gt(195), testing::Lt(200.2f)));
    EXPECT_EQ(TextLayout("Einstellungen", style, {0, 0, 5, 5}).fontSize(), style.minFontSize);
}

TEST_F(Lettering, AClickOnACaretFindsItsByte)
{
    const TextLayout layout("aé\nяb", {}, {0, 0, 200, 200});
    for (const std::size_t byte : {0, 1, 3, 4, 6, 7})
        EXPECT_EQ(layout.ByteIndexAt(layout.CaretAt(byte).Center()), byte);
}

TEST_F(Lettering, ALetterStaysSharpInsideItsOutlineWhichFadesWithIt)
{
    const auto label = Add<TextMesh>();
    label->text = "<color=#FF0000>I</color>";
    label->fontSize = 150;
    label->outlineColor = blue;

    EXPECT_THAT(AcrossTheMiddle(), testing::MatchesRegex(R"(\.+\?{0,2}B{11,14}\?{0,2}R{10,25}\?{0,2}B{11,14}\?{0,2}\.+)"));

    // Four times the window: four times the strokes, and the edges as sharp as ever.
    Screen::SetSize(800, 800);
    EXPECT_THAT(AcrossTheMiddle(), testing::MatchesRegex(R"(\.+\?{0,3}B{44,56}\?{0,3}R{40,100}\?{0,3}B{44,56}\?{0,3}\.+)"));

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

    EXPECT_THAT(AcrossTheMiddle(), testing::MatchesRegex(R"(\.+\?{0,2}R{10,25}\?{0,2}G{12,16}\?{0,2}\.+)"));

    label->color = red.WithAlpha(0);
    EXPECT_THAT(At(0.1f, 0), Shows(black)) << "the shadow fades with its text";
}

}
