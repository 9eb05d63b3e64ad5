/*
 * Checks rich text from the string helpers up to the drawn picture. The first tests pass marked-up
 * strings to ZQTextUtil and SplitRichText and compare the strings that come back. The later ones
 * build a ZQImageLabel that takes its style from a child label, set its text, and read the layout
 * back from the Label and Sprite children it makes. The last one feeds it random mixtures of marks
 * and widths and checks that the number of labels stays bounded.
 */
#include "engine/render/Rendering.h"
#include "support/InterfaceTest.h"
#include "support/Pictures.h"
#include "ui/core/richtext/ZQImageLabel.h"
#include "ui/core/richtext/ZQTextUtil.h"
#include <random>

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RichTextTest : public InterfaceTest {
protected:
    /// Its rows of text are 36 high.
    Ref<ZQImageLabel> Rich(int width, std::string_view text) {
        const auto rich = Show(fmt::format(R"(<Object><Widget size="{} 10"/><ZQImageLabel label="source"/>
            <Object name="source"><Label fontSize="30"/></Object></Object>)",
                                           width))
                              ->Require<ZQImageLabel>();
        rich->SetText(text);
        return rich;
    }

    template <class T>
    static std::vector<Ref<T>> Parts(const Ref<ZQImageLabel>& rich) {
        // The styling label named "source" is not among the results: a text that is too narrow to
        // lay out is expected to give an empty list.
        return rich->sceneObject()->FindComponentsInChildren<T>();
    }

    static std::vector<std::string> Texts(const Ref<ZQImageLabel>& rich) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : Parts<Label>(rich)) {
            texts.push_back(label->Text());
        }
        return texts;
    }
};

TEST_F(RichTextTest, WrapMarksSoftBreaksAndSaysWhetherTheTextFits) {
    // The '|' stands for a break made by wrapping, while a newline from the text stays a newline.
    // Breaking inside a Latin word counts as not fitting, breaking between Chinese characters does
    // not. Cutting at maxLines still fits when the cut falls on a real newline ("one"), but not
    // when a line was too long ("hello w"). Empty text becomes one space, and a width of 0 gives
    // nothing.
    const struct {
        std::string_view text;
        float width;
        int maxLines;
        std::string_view wrapped;
        bool fits;
    } cases[] = {
        {"hello world", 85, 0, "hello|world", true},
        {"[ff0000]hello[-] world", 85, 0, "[ff0000]hello[-]|world", true},
        {"abcdefgh", 70, 0, "abcd|efgh", false},
        {"一二三四五", 70, 0, "一二|三四|五", true},
        {"one\ntwo", 500, 0, "one\ntwo", true},
        {"one\ntwo", 500, 1, "one", true},
        {"hello world", 100, 1, "hello w", false},
        {"WW", 5, 0, "|W|W", false},
        {"", 50, 0, " ", true},
        {"a", 0, 0, "", false},
    };
    for (const auto& each : cases) {
        std::string wrapped;
        const TextSettings settings{.fontSize = 30, .wrapWidth = each.width, .maxLines = each.maxLines};
        EXPECT_EQ(ZQTextUtil::LabelWrapText(settings, '|', each.text, wrapped), each.fits) << each.text;
        EXPECT_EQ(wrapped, each.wrapped);
    }
}

TEST_F(RichTextTest, OpenMarksAreFoundAndReopened) {
    // Closing marks match in either case, and a stray [/i] with nothing to close is harmless.
    EXPECT_THAT(ZQTextUtil::GetCutoffSymbols("[b]x[/B][/i][c][80][-]"), IsEmpty());
    // Two colours are open when [-] arrives. It closes the green one, so red is what gets
    // reopened, written out with its alpha, ahead of the [b].
    const auto open = ZQTextUtil::GetCutoffSymbols("[b][ff0000]red[00ff00]green[-]");
    EXPECT_EQ(ZQTextUtil::AddSymbolsStarting("rest", open), "[FF0000FF][b]rest");

    Color color;
    EXPECT_TRUE(ZQTextUtil::TryParseSymbolToColor("[00ff00]", color));
    EXPECT_EQ(color, Color(0, 1, 0, 1));
    EXPECT_FALSE(ZQTextUtil::TryParseSymbolToColor("[00gg00]", color));
}

TEST_F(RichTextTest, SplitsIntoOnePieceForEachCharacterOrImage) {
    // Positions count characters, not bytes: 球 is at 3 and b at 4, and the string has 9
    // characters, so 9 is already past the end. A closing mark travels with the character before
    // it.
    EXPECT_EQ(ZQTextUtil::GetNextCharacter("[b]球b[/b]", 4), "b[/b]");
    EXPECT_EQ(ZQTextUtil::GetNextCharacter("[b]球b[/b]", 9), std::nullopt);
    EXPECT_THAT(ZQImageLabel::SplitRichText(""), IsEmpty());
    // Opening marks go with the character after them and closing marks with the one before. A
    // newline and a whole image tag are pieces of their own. [color2] is replaced by its hex
    // colour, and a bare [ol] is given the outline colour 000000.
    EXPECT_THAT(ZQImageLabel::SplitRichText("[color2]球\n[right]a[ol]bc[/ol][img]<2>x/y[/img]"),
                ElementsAre("[00ff00]球", "\n", "[right]a", "[ol]<000000>b", "c[/ol]", "[img]<2>x/y[/img]"));
}

TEST_F(RichTextTest, CutsTextIntoRowsKeepingSpacesAndOpenMarks) {
    // A row that starts inside open marks repeats them, so "cc" gets both colours again in
    // eight-digit form. An outlined run or an image ends the current label and a new one begins.
    // The image names "coin" and "nowhere/coin" come out as plain text, as does an unclosed [img].
    // When even the first character is wider than the row, no labels are made at all.
    const struct {
        std::string_view text;
        int width;
        std::vector<std::string> labels;
    } cases[] = {
        {"Hello\n\nWorld", 500, {"Hello", "", "World"}},
        {"aa bb cc dd ee ff", 90, {"aa bb", "cc dd", "ee ff"}},
        {"[ff0000][color2]aa bb cc", 90, {"[ff0000][00ff00]aa bb", "[FF0000FF][00FF00FF]cc"}},
        {"abc[center]def[color10]", 900, {"abc[center]def[color10]"}},
        {"[img]coin[/img][img]nowhere/coin[/img][img]x", 900, {"coin", "nowhere/coin", "[img]x"}},
        {"[ol]a[img]Common/coin[/img]b[/ol]", 900, {"a", "b[/ol]"}},
        {"[b]‱‱", 31, {"[b]‱", "[b]‱"}},
        {"aa [ol]bbbbbb[/ol]", 120, {"aa ", "", "bbbbbb"}},
        {"aa [ol]一二三四[/ol]", 120, {"aa ", "一二", "三四"}},
        {"too narrow", 30, {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Texts(Rich(each.width, each.text)), each.labels) << each.text;
    }
    // At a width of 40 each W takes a row of its own, so the layout must get through 3000 rows.
    EXPECT_EQ(Rich(40, std::string(3000, 'W'))->currentHeight(), 3000 * 36);
}

TEST_F(RichTextTest, SizesImagesAndAlignsRows) {
    // The scale of 2 draws the first image 144 high, which sets the height of the whole row: the
    // second row starts at -144 and the total is 144 + 36 = 180. The sprite name that doesn't
    // exist still takes up 50 by 30.
    const auto rich = Rich(400, "[RIGHT]a[img]<2>Common/8[/img][img]Common/none[/img]\n[ol]<ff000080>b");
    const auto labels = Parts<Label>(rich);
    const auto sprites = Parts<Sprite>(rich);
    ASSERT_EQ(sprites.size(), 2);
    EXPECT_EQ(sprites[0]->Size(), Vec2(144));
    EXPECT_EQ(sprites[1]->Size(), Vec2(50, 30));
    EXPECT_EQ(sprites[1]->WorldRect().Max().x, 400);
    EXPECT_EQ(labels.back()->transform()->LocalPosition(), Vec3(0, -144, 0));
    EXPECT_EQ(ToHexColor(labels.back()->Paint().outlineColor), "FF000080");
    EXPECT_EQ(rich->currentHeight(), 144 + 36);

    // The labels and sprites were fetched before this change, so the new style has to move the
    // existing widgets, and at once, as no frame runs in between.
    rich->SetLayoutStyle(ZQImageLabel::LayoutStyle::TextOnBottom);
    EXPECT_EQ(labels.front()->WorldRect().y, sprites[0]->WorldRect().y);
}

TEST_F(RichTextTest, IsDrawnWithItsImagesOutlinesAndAlignment) {
    constexpr float kWidth = 1000;
    constexpr float kMargin = 30;
    const auto backdrop = Show(R"(<Object><Sprite sprite="rounded" color="#1b2d52"/></Object>)");
    const auto rich = Show(R"(<Object pos="-500 300"><Widget size="1000 10"/><ZQImageLabel label="source"/>
        <Object name="source"><Label fontSize="44" color="#ffffff"/></Object></Object>)")
                          ->Require<ZQImageLabel>();
    rich->SetSpacing({1, 12});
    rich->SetText("[center][b]Tonight's table[/b]\n"
                  "[img]<0.6>Common/coin[/img] 500 coins for [img]<0.6>Common/8[/img] the black\n"
                  "[right][ol]<c0392b>Outlined in red[/ol] and [color2]green[-] at the right\n"
                  "[CENTER]A longer line that wraps onto the rows below it and stays in the middle of each "
                  "[ol]row[/ol]\n"
                  "[left]Back on the left, [color5]orange[-] [img]Common/icon_check[/img]");
    const float height = static_cast<float>(rich->currentHeight());
    // The text hangs down from y = 300, so its middle is half its height below that. A height of
    // 400 would put the backdrop at 100.
    backdrop->SetLocalPosition({0, 300 - height / 2, 0});
    backdrop->Require<Sprite>()->SetSize({kWidth + 2 * kMargin, height + 2 * kMargin});
    RunFrames();
    // The picture is written only when the environment variable names a folder. The checks below
    // run either way.
    if (const char* folder = std::getenv("BILLIARDS_SHOTS")) {
        WritePng(std::filesystem::path(folder) / "rich_label.png", Rendering::Get().Capture());
    }

    const auto labels = Parts<Label>(rich);
    // Labels come in the order of the text, so the indices below pick out certain rows. Changing
    // the wording or the marks above shifts them.
    ASSERT_EQ(labels.size(), 11);
    EXPECT_NEAR(labels[0]->WorldRect().Center().x, 0, 1) << "the title is centred";
    EXPECT_NEAR(labels[5]->WorldRect().Max().x, kWidth / 2, 1) << "the third row ends at the right";
    EXPECT_EQ(labels[10]->WorldRect().x, -kWidth / 2) << "the last row starts at the left";
    for (const Ref<Label>& label : labels) {
        // Outline is a setting of a whole label, so an outlined run has to be a label of its own,
        // and its text alone identifies it.
        const bool outlined = label->Text() == "Outlined in red" || label->Text() == "row";
        EXPECT_EQ(label->Paint().outline > 0, outlined) << label->Text();
    }
    EXPECT_THAT(Parts<Sprite>(rich), testing::SizeIs(3));
}

TEST_F(RichTextTest, ReflowsWithItsWidthAndReusesItsWidgets) {
    const auto rich = Rich(90, "aa bb cc dd");
    const int children = rich->sceneObject()->ChildCount();
    rich->Require<Widget>()->SetWidth(500);
    // A new width takes effect when a frame runs, unlike SetText and SetSpacing, whose results are
    // read straight away.
    RunFrames();
    EXPECT_THAT(Texts(rich), ElementsAre("aa bb cc dd"));
    rich->SetText("x\ny");
    // The two rows of the narrow layout are enough for "x" and "y", so no child may be added, and
    // none is removed either.
    EXPECT_EQ(rich->sceneObject()->ChildCount(), children);

    // One of the reused labels is destroyed from outside. The next layout has to notice and
    // replace it, giving 36 + 10 + 36 = 82.
    DestroyImmediately(Parts<Label>(rich).front()->sceneObject());
    rich->SetSpacing({0, 10});
    EXPECT_EQ(rich->currentHeight(), 36 + 10 + 36);
    // A copy brings its children along, so it must take them over and not add a second set. Their
    // order is left open.
    EXPECT_THAT(Texts(Instantiate(rich->sceneObject())->Require<ZQImageLabel>()),
                testing::UnorderedElementsAre("x", "y"));
}

/// Whatever the text and the width, the layout ends, and each label but a few empty ones shows something.
TEST_F(RichTextTest, AnyTextAtAnyWidthIsLaidOutInBoundedRows) {
    // The pieces are split at '|', so that character can't be one of them. Many are half of a
    // pair, which yields unclosed and stray marks.
    const std::vector<std::string_view> pieces =
        Split("a|bb|W|‱|一| |\n|[b]|[/b]|[-]|[ff0000]|[ol]|[/ol]|[ol]<00ff00>|[img]|[/img]|[sub]|[color3]|"
              "Common/coin|[center]|[right]|[img]<3>Common/8[/img]|[img]Common/none[/img]|abcdefghijkl",
              "|");
    // The seed is constant, so a failing text turns up again on the next run.
    std::mt19937 random(7);
    const auto rich = Rich(100, "");
    for (int trial = 0; trial < 1000; ++trial) {
        std::string text;
        // Between 0 and 39 pieces, so empty texts are tried too.
        for (std::uint32_t count = random() % 40; count > 0; --count) {
            text += pieces.at(random() % pieces.size());
        }
        rich->Require<Widget>()->SetWidth(static_cast<float>(random() % 300 + 1));
        rich->SetSpacing({static_cast<int>(random() % 5), static_cast<int>(random() % 5)});
        rich->SetText(text);
        // The bound is in bytes: a text of 5 bytes may give up to 12 labels. The extra 2 leaves
        // room when the text is empty.
        EXPECT_LE(Parts<Label>(rich).size(), 2 * text.size() + 2) << text;
    }
}

} // namespace
} // namespace Game
