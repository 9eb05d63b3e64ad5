/*
 * Tests text from line breaking and colour marks up to the glyph quads that are drawn. The first
 * tests use TextLayout alone, through Wrapped or directly. The others put a Label on the screen
 * and look at its size or at the vertices of the built frame, where each character takes four.
 */
#include "engine/render/Rendering.h"
#include "engine/text/Utf8.h"
#include "support/InterfaceTest.h"
#include "widgets/Label.h"

namespace widgets {
namespace {

using namespace engine;

using TextTest = InterfaceTest;

/// The lines joined by '|'.
std::string Wrapped(std::string_view text, float width) {
    TextLayout layout;
    layout.Build(text, {.fontSize = 40, .wrapWidth = width});
    std::string lines;
    for (const TextLine& line : layout.Lines()) {
        for (const PlacedCharacter& character : layout.Characters(line)) {
            utf8::Append(lines, character.code);
        }
        lines += '|';
    }
    // Takes off the last '|'. There must be at least one line for this, and there is: empty text
    // still gives one empty line.
    lines.pop_back();
    return lines;
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenEastAsianCharactersAndAlwaysGetsOn) {
    // Marks take up no width and vanish from the result, while unknown or unfinished ones stay as
    // text. 三 would fit on the first line but moves down with 。, which may not start a line. At a
    // width of 1 each line still takes one character. Each broken byte becomes one U+FFFD.
    const struct {
        std::string_view text;
        float width;
        std::string_view lines;
    } cases[] = {
        {"pot the black", 160, "pot the|black"},
        {"[ff0000]pot[-] [B]the[/B] black", 160, "pot the|black"},
        {"a\n\nb\n", 160, "a||b|"},
        {"一二三。四", 130, "一二|三。四"},
        {"abc", 1, "a|b|c"},
        {"", 100, ""},
        {"[zz][b[-][url=x]y[/url][", 999, "[zz][by["},
        {"a\xFF\xE7", 999, "a\uFFFD\uFFFD"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Wrapped(each.text, each.width), each.lines);
    }
}

TEST_F(TextTest, ColourMarksNestAndCanBeIgnored) {
    TextLayout layout;
    // Colours form a stack: b gets green, and the [-] after it returns c to red. Inside [c] the
    // colours are ignored, so d is white. After both are closed, [80] sets just the alpha for e.
    layout.Build("[ff0000]a[00FF0080]b[-]c[c]d[/c][-][-][80]e", {});
    std::vector<std::string> colors;
    for (const PlacedCharacter& character : layout.Characters(layout.Lines().front())) {
        colors.push_back(ToHexColor(character.style.color.value_or(kWhite.WithAlpha(character.style.alpha))));
    }
    EXPECT_THAT(colors, testing::ElementsAre("FF0000FF", "00FF0080", "FF0000FF", "FFFFFFFF", "FFFFFF80"));
}

TEST_F(TextTest, LabelShrinksIntoItsBoxOrGrowsWithItsText) {
    const auto label =
        Show(R"(<Object><Label text="OK" size="200 50" fontSize="48"/></Object>)")->Require<Label>();
    EXPECT_EQ(label->Layout().Settings().fontSize, 48);

    label->SetText("Spracheinstellungen");
    EXPECT_EQ(label->Layout().Lines().size(), 1);
    for (const Vertex& vertex : Rendering::Get().BuildFrame().Geometry().vertices) {
        // The box reaches 100 to either side, with 2 units of tolerance. The long word must be
        // drawn smaller, not broken.
        EXPECT_LE(std::abs(vertex.position.x), 102);
    }

    label->SetOverflow(Label::Overflow::ResizeHeight);
    // On one line the word takes over 400 units, as checked below, so in a box 200 wide it has to
    // break into several lines.
    EXPECT_GT(label->Height(), 100);
    label->SetOverflow(Label::Overflow::ResizeFreely);
    EXPECT_GT(label->Width(), 400);
}

TEST_F(TextTest, GlyphsHaveOneTexelForEachPixelAtAnyScreenSize) {
    // The position is deliberately off the pixel grid: the glyphs must be moved onto whole pixels.
    Show(R"(<Object pos="0.3 0.7"><Label text="W球"/></Object>)");
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(2560, 1440)}) {
        Screen::Resize(size);
        const std::vector<Vertex>& corners = Rendering::Get().BuildFrame().Geometry().vertices;
        // Two characters of four corners each. Corners 4 and 6 are opposite ones of the second
        // glyph.
        ASSERT_EQ(corners.size(), 8);
        const Vec2 low = UIRoot::WorldToScreen(corners[4].position);
        const Vec2 high = UIRoot::WorldToScreen(corners[6].position);
        const Vec2 texels =
            glm::abs(corners[6].uv - corners[4].uv) * Vec2(Fonts::Get().GlyphTexture()->Size());
        // The size on screen equals the size in the glyph texture, so at 2560 by 1440 the glyph
        // must come from a larger rendering than at 1280 by 720.
        EXPECT_LT(glm::distance(high - low, texels), 0.01);
        EXPECT_LT(glm::distance(low, glm::round(low)), 0.01);
    }
}

TEST_F(TextTest, ACharacterThatNoFontHasTakesItsPlaceAndTheRestIsDrawn) {
    const auto label = Show(R"(<Object><Label text="a"/></Object>)")->Require<Label>();
    // The width of a single "a", as the measure for the three-character text below.
    const float narrow = label->Width();
    label->SetText("a\U0001FAE0b");
    // The fallback font's empty box stands in for it: three quads, and room for three characters.
    EXPECT_EQ(Rendering::Get().BuildFrame().Geometry().vertices.size(), 12);
    EXPECT_GT(label->Width(), 3 * narrow);
}

} // namespace
} // namespace widgets
