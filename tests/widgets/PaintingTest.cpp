/*
 * Checks what widgets put on the screen. Some tests capture a frame and read single pixels, others
 * count draw calls and geometry builds or compare positions after the screen changes size. World
 * coordinates have their origin in the middle of the screen, and At turns them into a pixel of the
 * captured picture.
 */
#include "engine/core/Assets.h"
#include "engine/render/Rendering.h"
#include "support/InterfaceTest.h"
#include "support/Pictures.h"
#include "widgets/Grid.h"
#include "widgets/ProgressBar.h"

namespace widgets {
namespace {

using namespace engine;

using PaintingTest = InterfaceTest;

Color At(const Image& picture, Vec2 point) {
    const glm::ivec2 pixel = UIRoot::WorldToScreen(point);
    // Screen points count up from the bottom and picture rows down from the top, so y is turned
    // over: y = 0 reads the last row.
    return picture.At(pixel.x, picture.height - 1 - pixel.y);
}

TEST_F(PaintingTest, DepthAlphaClipAndFillDecideWhatShows) {
    // The world is 1920 units wide at this shape, so one pixel covers 4 units. The points below
    // keep 10 units away from hard edges for that reason.
    Screen::Resize({480, 270});
    const auto window = Show(R"(<Object>
        <Object pos="-600 0"><Panel depth="1"/><Sprite sprite="white" size="100" color="#ff0000"/></Object>
        <Object pos="-300 0"><Widget depth="1" alpha="0.5"/><Object><Sprite sprite="white" size="100"/></Object></Object>
        <Object><Sprite sprite="white" color="#000000"/><Anchor stretch="Both"/></Object>
        <Object><Panel clip="200 200" softness="0 84"/><Object><Sprite sprite="white" size="400"/></Object></Object>
        <Object name="bar" pos="600 0"><Sprite sprite="white" size="400 50"/><ProgressBar foreground="."/></Object>
      </Object>)");
    window->Require<ProgressBar>("bar")->SetValue(0.25F);
    const Image picture = Rendering::Get().Capture();
    // The black backdrop comes later in the markup, so red shows only because its panel has the
    // greater depth.
    EXPECT_THAT(At(picture, {-600, 0}), IsRgb(1, 0, 0));
    EXPECT_THAT(At(picture, {-300, 0}), IsRgb(0.5, 0.5, 0.5));
    EXPECT_THAT(At(picture, {90, 0}), IsRgb(1, 1, 1));
    EXPECT_THAT(At(picture, {110, 0}), IsRgb(0, 0, 0));
    // The clip ends at 100 and fades over 84 units, so it is half gone at 58, the middle of the
    // pixel that 57 falls in.
    EXPECT_THAT(At(picture, {0, 57}), IsRgb(0.5, 0.5, 0.5));
    // The bar runs from 400 to 800. A quarter of it is 100, so the fill ends at 500, between these
    // two points.
    EXPECT_THAT(At(picture, {490, 0}), IsRgb(1, 1, 1));
    EXPECT_THAT(At(picture, {510, 0}), IsRgb(0, 0, 0));
}

TEST_F(PaintingTest, ButtonsShareDrawCallsUnlessTheyOverlapAndRestCostsNothing) {
    const auto window = Show(R"(<Object><Repeat from="0" to="5"><Object name="b${i}" pos="${i * 150} 0">
        <Sprite sprite="btn_green"/><Object><Label text="${i}"/></Object></Object></Repeat></Object>)");
    // One call for the six sprites and one for their labels, which is possible because no button
    // covers another.
    EXPECT_EQ(Rendering::Get().BuildFrame().Calls().size(), 2);

    const std::int64_t builds = root->GeometryBuilds();
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        Rendering::Get().BuildFrame();
    }
    EXPECT_EQ(root->GeometryBuilds(), builds);

    window->Require("b5")->SetLocalPosition(Vec3(0));
    // b5 now lies on b0, so its sprite must be drawn after the label of b0, and sprites and labels
    // can't be merged any more. Only the two widgets that moved are built again.
    EXPECT_EQ(Rendering::Get().BuildFrame().Calls().size(), 4);
    EXPECT_EQ(root->GeometryBuilds(), builds + 2);
}

TEST_F(PaintingTest, AnchorsFollowTheScreensShape) {
    const auto window =
        Show(R"(<Object><Object name="corner"><Anchor side="TopRight" offset="-10 -20"/></Object>
        <Object name="sheet"><Widget pivot="TopLeft"/><Anchor stretch="Both" margin="10"/>
          <Object name="foot"><Anchor to=".." side="Bottom"/></Object></Object></Object>)");
    // The world is at least 1920 by 1080 and grows along one side: 4:3 makes it 1440 high, a wide
    // phone screen 2340 across.
    const std::pair<glm::ivec2, Vec2> halfSizes[] = {
        {{1280, 720}, {960, 540}}, {{1440, 1080}, {960, 720}}, {{2340, 1080}, {1170, 540}}};
    for (const auto& [screen, half] : halfSizes) {
        Screen::Resize(screen);
        RunFrames();
        EXPECT_LT(glm::distance(Vec2(window->Require("corner")->Position()), half - Vec2(10, 20)), 0.01);
        // The sheet leaves a margin of 10, so its bottom edge lies 10 above that of the screen.
        EXPECT_LT(glm::distance(Vec2(window->Require("sheet/foot")->Position()), Vec2(0, 10 - half.y)), 0.01);
        EXPECT_LT(glm::distance(Vec2(UIRoot::CurrentCamera()->ScreenToWorldPoint(Vec2(screen))), half), 0.01);
    }

    // Hidden, it stays where it was; shown again, it catches up at once.
    const Ref<SceneObject> corner = window->Require("corner");
    const Vec3 hiddenAt = corner->Position();
    corner->SetActive(false);
    Screen::Resize({1280, 720});
    RunFrames();
    EXPECT_EQ(corner->Position(), hiddenAt);
    corner->SetActive(true);
    // No frame has run since the corner was switched on, so the anchor must place it during
    // activation.
    EXPECT_LT(glm::distance(Vec2(corner->Position()), Vec2(960, 540) - Vec2(10, 20)), 0.01);
}

TEST_F(PaintingTest, GridCentresItsActiveCells) {
    const auto grid = Show(R"(<Object><Grid cell="100 60" columns="2" pivot="Center"/>
        <Object active="false"/><Object name="a"/><Object/><Object name="c"/></Object>)");
    RunFrames();
    // The inactive child takes no cell, so "a" comes first and "c" third, at the start of row two.
    // Two columns of 100 and two rows of 60 around the centre put them at x = -50 and y = 30 and
    // -30.
    EXPECT_EQ(grid->Require("a")->LocalPosition(), Vec3(-50, 30, 0));
    EXPECT_EQ(grid->Require("c")->LocalPosition(), Vec3(-50, -30, 0));
}

TEST_F(PaintingTest, MissingSpriteIsAnErrorButNoCrash) {
    // A wrong name in markup throws while the template is read. Set at run time, it logs an error
    // and the sprite draws nothing.
    EXPECT_THROW(Template(R"(<Object><Sprite sprite="no such"/></Object>)"), AssetError);
    Show(R"(<Object><Sprite sprite="coin"/></Object>)")->Require<Sprite>()->SetSpriteName("no such");
    EXPECT_TRUE(Rendering::Get().BuildFrame().Calls().empty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no such")));
}

} // namespace
} // namespace widgets
