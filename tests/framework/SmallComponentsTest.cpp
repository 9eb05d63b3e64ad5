/*
 * Builds small objects from XML templates in a bare world and checks what one component does to
 * its object: the camera's size, a child's position, a rotation or the text drawn on screen.
 */
#include "framework/components/SmallComponents.h"

#include "engine/render/Rendering.h"
#include "framework/components/DebugOverlays.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using SmallComponents = WorldTest;

TEST_F(SmallComponents, TheAdaptorWidensTheViewOnlyOnANarrowScreen) {
    const Ref<SceneObject> camera = Template(R"(
        <Object><Camera/><ScreenAdaptor Camera2D="." Design_width="640" Design_height="960"/></Object>)");
    camera->Require<Camera>()->orthographicSize = 4.8F;
    EXPECT_FLOAT_EQ(Instantiate(camera)->Require<Camera>()->orthographicSize, 4.8F);
    Screen::Resize({720, 1600});
    // The design is 640 / 960 = 0.667 wide for its height and this screen only 720 / 1600 = 0.45,
    // so the size grows to 4.8 * 0.667 / 0.45 = 7.11 to keep the designed width in view.
    EXPECT_NEAR(Instantiate(camera)->Require<Camera>()->orthographicSize, 7.11, 0.01);
}

TEST_F(SmallComponents, SpritesAreCentredOnWhereTheirParentStood) {
    const Ref<SceneObject> group = Instantiate(Template(R"(
        <Object pos="0 3 0">
          <Object name="wide" pos="2 0 1"><SpriteRenderer size="8 4" plane="XZ"/></Object>
          <Object name="stray" pos="90 0 0"><SpriteRenderer/></Object>
        </Object>)"));
    // The stray sprite is named as one to leave out; at x = 90 it would otherwise pull the common
    // centre far away from the wide one.
    CorrectPos::RepositionTarget(group, {group->Require("stray")});
    EXPECT_EQ(group->Require("wide")->Position(), Vec3(0, 3, 0));
}

TEST_F(SmallComponents, DuringAPauseTheSpinnerRestsAndTheFrameRateIsStillShown) {
    const Ref<SceneObject> object =
        Instantiate(Template(R"(<Object><Camera/><SimpleRotate rotateSpeed="0 90 0"/><FPS/></Object>)"));
    RunSeconds(0.5);
    // The half second before this turned the object 90 * 0.5 = 45 degrees, and it must stay there.
    // The 32 frames of 1/32 s still count as real time, which gives 32.0 frames a second.
    Time::SetScale(0);
    for (int frame = 0; frame < 32; ++frame) {
        world->RunFrame(1.0 / 32);
    }
    EXPECT_NEAR(object->LocalEuler().y, 45, 0.01);
    EXPECT_EQ(object->Require<FPS>()->Text(), "FPS: 32.0");

    const Image picture = Rendering::Get().Capture();
    float brightest = 0;
    // Takes the brightest of 100 pixels along one row near the right edge, since a single pixel
    // could fall between the strokes of the text.
    for (int x = picture.width - 100; x < picture.width; ++x) {
        brightest = std::max(brightest, picture.At(x, 14).g);
    }
    EXPECT_GT(brightest, 0.9);
}

} // namespace
} // namespace Game
