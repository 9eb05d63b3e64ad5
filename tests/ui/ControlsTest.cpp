/*
 * Checks interface controls by showing them under the interface root and measuring positions,
 * widths or drawn pixels. Layout is tried at several screen shapes, the bubble in its four arrow
 * directions, and effects and greying by the colour that ends up on the screen. A colour is read
 * from a freshly captured picture, so frames must run first where a change needs them to take
 * hold. The last test checks text markup and needs no interface.
 */
#include "engine/render/Rendering.h"
#include "support/InterfaceTest.h"
#include "support/Pictures.h"
#include "ui/core/controls/BubbleText.h"
#include "ui/core/controls/ScreenAdaptUtil.h"
#include "ui/core/effects/BaseUIEffect.h"
#include "ui/core/effects/UIGrayScale.h"
#include "ui/core/text/UITextTools.h"
#include "widgets/Label.h"

namespace Game {
namespace {

class ControlsTest : public InterfaceTest {
protected:
    // Takes a point in interface units. Each call captures the whole screen anew, and y is flipped
    // because picture rows count from the top.
    static Color ColorAt(Vec2 point) {
        const glm::ivec2 pixel(UIRoot::WorldToScreen(point));
        return Rendering::Get().Capture().At(pixel.x, Screen::Height() - 1 - pixel.y);
    }
};

TEST_F(ControlsTest, LengthsStretchOnlyAlongTheAxisWithRoomToSpare) {
    // The design shape is 16:9, so the first size changes nothing. At 4:3 the height has room: 300
    // * (16/9) / (4/3) = 400. At 2340 by 1080 the width has: 960 * 2340 / 1920 = 1170.
    const struct {
        glm::ivec2 screen;
        Vec2 expected;
    } cases[] = {{{2560, 1440}, {960, 300}}, {{1440, 1080}, {960, 400}}, {{2340, 1080}, {1170, 300}}};
    // One object goes through all the sizes, so each result has to be worked out from the design
    // position and not from the one before.
    const Ref<SceneObject> object = Show(R"(<Object pos="960 300"><UIAdaptPosFromDesign/></Object>)");
    for (const auto& [screen, expected] : cases) {
        Screen::Resize(screen);
        EXPECT_LT(glm::distance(Vec2(object->LocalPosition()), expected), 0.01F);
    }
}

TEST_F(ControlsTest, TheBubbleGrowsRoundItsTextAndItsArrowTouchesTheTarget) {
    using enum BubbleText::ArrowDir;
    const auto bubble = Instantiate(SceneObject::Load("UI/Prefabs/Props/BubbleText"), root->sceneObject())
                            ->Require<BubbleText>();
    bubble->SetText("Hi");
    EXPECT_EQ(bubble->Require<Widget>("bg")->Width(), 378);

    const Vec3 target(120, -40, 0);
    for (const auto& [direction, side] :
         {std::pair(Down, "down"), {Left, "left"}, {Right, "right"}, {Up, "up"}}) {
        // The same bubble is told a new direction each time. It has to move so that the tip of the
        // arrow lands on the target while its background stays clear of it.
        bubble->SetText("A text that is far too long for one line of the smallest bubble", direction, target);
        const Ref<SceneObject> tip = bubble->Require(fmt::format("bg/{0}/arrow_{0}/pos_point_to", side));
        EXPECT_TRUE(tip->IsActiveInHierarchy());
        EXPECT_LT(glm::distance(tip->Position(), target), 0.01F) << side;
        EXPECT_FALSE(bubble->Require<Widget>("bg")->WorldRect().Contains(target));
        EXPECT_GT(bubble->Require<Widget>("bg")->Width(), bubble->Require<Label>("content")->Width());
    }
}

TEST_F(ControlsTest, TheBubbleShowsOnlyTheArrowItWasLastToldToAndIsNotToldTwice) {
    using enum BubbleText::ArrowDir;
    constexpr std::array<std::string_view, 4> kSides{"up", "down", "left", "right"};
    const auto arrow = [&](const Ref<BubbleText>& bubble, std::string_view side) {
        return bubble->Require(fmt::format("bg/{0}/arrow_{0}", side));
    };
    // The arrows shown before, as sides run together; a new bubble points up.
    const struct {
        std::string_view shownBefore;
        BubbleText::ArrowDir dir;
        std::string_view shownAfter;
    } cases[] = {{"up", Right, "right"}, {"upleft", Down, "down"}, {"", Up, ""}};
    for (const auto& [shownBefore, dir, shownAfter] : cases) {
        // A bubble remembers its last direction, so each case needs a new one.
        const auto bubble = Instantiate(SceneObject::Load("UI/Prefabs/Props/BubbleText"), root->sceneObject())
                                ->Require<BubbleText>();
        std::string shown;
        for (const std::string_view side : kSides) {
            // A plain search works on the joined names because none of the four sides contains
            // another.
            arrow(bubble, side)->SetActive(shownBefore.find(side) != std::string_view::npos);
        }
        bubble->SetArrowDir(dir);
        for (const std::string_view side : kSides) {
            shown += arrow(bubble, side)->IsActive() ? side : "";
        }
        EXPECT_EQ(shown, shownAfter) << shownBefore;
    }
}

TEST_F(ControlsTest, ParticlesAreDrawnAtTheirWidgetsDepthAndTheEffectEndsWithThem) {
    // Red lies at depth 1, the green particles at 2 and a small blue sprite at 3. The particles
    // are large enough to cover both, so the colour at a point tells which is drawn on top.
    const Ref<SceneObject> window = Show(R"(<Object layer="UI">
        <Object><Sprite sprite="white" size="400" color="#ff0000" depth="1"/></Object>
        <Object name="effect"><Widget depth="2"/><UIEffectDepth/><BaseUIEffect/>
          <Object><ParticleSystem sprite="white" burst="1" size="600" speed="0" variation="0" colors="#00ff00"/></Object>
        </Object>
        <Object pos="100 0"><Sprite sprite="white" size="50" color="#0000ff" depth="3"/></Object></Object>)");
    const Ref<BaseUIEffect> effect = window->Require<BaseUIEffect>("effect");
    RunFrames(2);
    EXPECT_THAT(ColorAt({0, 0}), IsRgb(0, 1, 0));
    EXPECT_THAT(ColorAt({100, 0}), IsRgb(0, 0, 1));

    // Below the red sprite's depth the particles disappear behind it, though they are still alive.
    effect->Require<Widget>()->SetDepth(0);
    RunFrames();
    EXPECT_THAT(ColorAt({0, 0}), IsRgb(1, 0, 0));

    RunSeconds(1.1);
    EXPECT_FALSE(effect->sceneObject()->IsActive());
    // With a longer life set, the replayed effect is still there after 1.9 seconds and gone after
    // 2.1.
    effect->SetLifeTimeMax(2);
    effect->Play();
    RunSeconds(1.9);
    EXPECT_TRUE(effect->sceneObject()->IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(effect->sceneObject()->IsActive());
}

TEST_F(ControlsTest, GreyingSparesLabelsAndCanBeUndone) {
    const Ref<SceneObject> button = Show(R"(<Object><Sprite sprite="white" size="200" color="#ff0000"/>
        <Object name="label" pos="500 0"><Label text="x"/></Object></Object>)");
    UIGrayScale::Get(button)->SetGrayScale(5);
    // Pure red turns to a grey of 0.3, its share of the brightness; a plain average would give
    // 0.33.
    EXPECT_THAT(ColorAt({0, 0}), IsRgb(0.3F, 0.3F, 0.3F));
    EXPECT_FALSE(button->Require<Label>("label")->CustomMaterial());
    UIGrayScale::Get(button)->SetGrayScale(0);
    EXPECT_THAT(ColorAt({0, 0}), IsRgb(1, 0, 0));
}

TEST(UITextTools, TheLastMarkIsTheOutermost) {
    using UITextTools::TextStyle;
    // Tags nest from the inside out: bold, then colour, then superscript. The colour is closed by
    // [-], and 0.5 becomes 80 in hex, as 127.5 is rounded up to 128.
    EXPECT_EQ(UITextTools::AddSymbols("x", TextStyle::b, nullptr, TextStyle::None, Color{1, 0, 0.5F, 1},
                                      TextStyle::sup),
              "[sup][FF0080FF][b]x[/b][-][/sup]");
}

} // namespace
} // namespace Game
