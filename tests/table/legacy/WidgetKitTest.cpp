/*
 * Plays a pointer against a whole overlay of older widgets and reads back texts, states, sounds
 * and pixels. The fixture writes a shared button template, builds a controller and then the
 * overlay, whose menu passes the pointer on to buttons, sliders, lists and a round pad. Tests give
 * places in overlay units, which are turned into screen pixels. The last tests leave the widgets
 * and follow the controller and the loader from one scene to another.
 */
#include "engine/core/Input.h"
#include "engine/core/Scenes.h"
#include "engine/render/Rendering.h"
#include "support/Pictures.h"
#include "support/WorldTest.h"
#include "table/legacy/controls/KnobControls.h"
#include "table/legacy/kit/MenuEnum.h"
#include "table/legacy/kit/MySlider.h"
#include "table/legacy/loading/Loader.h"
#include "table/setup/MenuControllerGenerator.h"
#include "table/setup/Preloader.h"

namespace Game {
namespace {

using testing::ElementsAre;

// The two sprites are the looks of the button at rest (blue) and pressed or switched on (green);
// the picture test tells them apart by colour. The caption is also the button's name, so a menu
// finds it by that text.
constexpr const char* kButton = R"(<Object name="button">
  <Param name="caption" default="Button"/>
  <BoxCollider size="3 0.7 0.1"/>
  <Button3D ButtonName="${caption}" text="text" DefaultObject="off" ClickedObject="on" SendTime="0.1" up="Audio/knob"/>
  <Object name="off"><SpriteRenderer sprite="white" size="3 0.65" color="#2a5cb0"/></Object>
  <Object name="on"><SpriteRenderer sprite="white" size="3 0.65" color="#2e9c3c"/></Object>
  <Object name="text"><TextRenderer size="0.45" order="1"/></Object>
</Object>)";

/// A hundred pixels are one unit, and the origin is in the middle of the screen.
constexpr const char* kOverlay = R"(<Object name="overlay" layer="GUI">
  <MenuTouch guiCamera="camera" wall="wall" buttons="push;toggle" sliders="slider;force/slider" enums="list;chat"
             circularSliders="pad"/>
  <Object name="camera" pos="0 0 -10"><Camera size="5.4" layers="GUI" background="#0b1428"/><GuiCamera/></Object>
  <Object name="wall" pos="0 0 5"><BoxCollider size="30 20 0.1"/></Object>
  <Include src="KitButton" name="push" pos="-7 4" caption="Push"><Button3D Messengers=".. Pushed Click"/></Include>
  <Include src="KitButton" name="toggle" pos="-7 3" caption="Toggle"><Button3D isFlipFlop="true"/></Include>
  <Object name="slider" pos="-8 1">
    <Slider3D menu=".." button="knob" slideObject="knob" maxMove="4" maxValue="100" text="text" format="0"
              sendOnStart="true" moveClip="Audio/knob"/>
    <Object name="rail" pos="2 0"><SpriteRenderer sprite="white" size="4 0.1"/></Object>
    <Object name="text" pos="2 0.7"><TextRenderer size="0.45"/></Object>
    <Object name="knob">
      <BoxCollider size="0.6 0.6 0.001"/>
      <SpriteRenderer sprite="round_blue" size="0.6" order="1"/>
      <ButtonSprite spriteRenderer="." spriteUp="round_blue" spriteDown="round_green"/>
    </Object>
  </Object>
  <Object name="force" pos="-8 -1">
    <Object name="slider">
      <SliderSprite menu="../.." button="knob" slideObject="knob" ressetValue="true" hideSliderObjectThenUp="true"/>
      <Object name="knob"><BoxCollider size="0.6 0.6 0.001"/><SpriteRenderer sprite="disc" size="0.5"/><ButtonSprite/></Object>
    </Object>
    <Object name="bar" pos="0 -0.6">
      <SpriteRenderer size="4 0.3" pivot="0 0.5" color="#ffc53d" shader="Tiled"/>
      <TextureSlider pivot="." meshRender="." startValue="0.75"/>
    </Object>
  </Object>
  <Object name="pad" pos="0 -3" rot="-90 0 0">
    <BoxCollider size="4 0.001 4"/>
    <SpriteRenderer sprite="ring" size="2" plane="XZ"/>
    <CircularSlider touch="knob" cueCamera="../camera"/>
    <Object name="knob"><SpriteRenderer sprite="round_red" size="0.6" plane="XZ"/></Object>
  </Object>
  <Object name="rig">
    <Camera3DController camera3dSlider="../pad" rotator="tilt"/>
    <Object name="tilt" rot="20 0 0"/>
    <Object name="marker"><BallPivotController circularSlider="../../pad"/></Object>
  </Object>
  <Object name="list" pos="0 4">
    <Enum3D enumButton="head" buttons="item1;item2;item3" move="0 0 0" isFlipFlop="true"/>
    <Include src="KitButton" name="head"/>
    <Repeat var="i" from="1" to="3"><Include src="KitButton" name="item${i}" caption="Item ${i}"/></Repeat>
  </Object>
  <Object name="chat" pos="6 4">
    <EnumMessenger enumButton="head" buttons="sheet/phrase" MessengerWall="sheet" profileMessenger="."/>
    <ProfileMessenger myMessage="mine" otherMessage="theirs"/>
    <Include src="KitButton" name="head" caption="Chat"/>
    <Object name="sheet"><Include src="KitButton" name="phrase" pos="0 -1" caption="Good shot!"/></Object>
    <Object name="mine" pos="0 -2"><TextRenderer size="0.5"/></Object>
    <Object name="theirs" pos="0 -3"><TextRenderer size="0.5"/></Object>
  </Object>
</Object>)";

// Holds the overlay and the pointer gestures. Press, Drag and Release each run the world for a
// while, so the widgets have dealt with one step before the next arrives.
class WidgetKitTest : public WorldTest {
protected:
    WidgetKitTest() {
        // Has to come before Start(), since the overlay includes this template several times.
        WriteAsset("KitButton.xml", kButton);
        Start();
    }

    // Begins a fresh run and rebuilds everything in it. The controller is made before the overlay
    // so that it exists when the widgets start. A test may call this again to see what was
    // remembered; Refs taken from the old overlay must not be used afterwards.
    void Start() {
        Restart();
        Instantiate(Template(
            R"(<Object name="g"><MenuControllerGenerator controllerPrefab="@Table/Controller"/></Object>)"));
        overlay = Instantiate(Template(kOverlay));
        RunFrames(2);
    }

    // Maps overlay units to pixels on a 1920 by 1080 screen, with y upward: (-7, 3) becomes (260,
    // 840).
    static Vec2 Pixel(Vec2 place) { return place * 100.0F + Vec2(960, 540); }

    // Held for 0.2 seconds, longer than the button's SendTime of 0.1.
    void Press(Vec2 place) {
        Input::Press(Pixel(place));
        RunSeconds(0.2);
    }

    // Moves the pointer in a single jump and runs one frame; the button stays down if it was
    // pressed.
    void Drag(Vec2 place) {
        Input::Move(Pixel(place));
        RunFrames();
    }

    void Release() {
        Input::Release();
        RunSeconds(0.5);
    }

    void Click(Vec2 place) {
        Press(place);
        Release();
    }

    // A switched-off renderer reads as an empty text, so tests see what a player would and not a
    // leftover string.
    std::string Text(const char* path) const {
        const Ref<TextRenderer> text = overlay->Require<TextRenderer>(path);
        return text->IsEnabled() ? text->text : "";
    }

    Ref<SceneObject> overlay;
};

TEST_F(WidgetKitTest, TheOverlayShowsWhatThePointerDidToIt) {
    overlay->Require<Button>("toggle")->ButtonClick.Add(overlay, [](Button&) {});
    Click({-7, 3});
    // The knob starts at -8 and is pulled 3 of its 4 units, which makes 75 of 100.
    Press({-8, 1});
    Drag({-5, 1});
    Release();
    Click({0, 4});
    Click({6, 4});
    Press({-8, -1});
    Drag({-7, -1});
    Release();
    // Not released, so the picture shows the knob of the pad while it is held away from the
    // middle.
    Press({0, -3});
    Drag({1.5F, -4.5F});

    const Image picture = Rendering::Get().Capture();
    const auto colorAt = [&](Vec2 place) {
        const Vec2 pixel = Pixel(place);
        // Picture rows count down from the top while pixel y counts up from the bottom, hence the
        // flip; the -1 keeps y = 0 inside the last row.
        return picture.At(static_cast<int>(pixel.x), Screen::Height() - 1 - static_cast<int>(pixel.y));
    };
    // The picture is written to disk only when this variable names a folder; the checks below
    // don't depend on it.
    if (const char* folder = std::getenv("BILLIARDS_SHOTS")) {
        WritePng(std::filesystem::path(folder) / "older_widgets.png", picture);
    }
    EXPECT_EQ(Text("slider/text"), "75");
    // The button spans x from -8.5 to -5.5, so -8.2 samples its plain left end and misses the
    // caption in the middle.
    EXPECT_THAT(colorAt({-8.2F, 3}), IsRgb(0.18, 0.61, 0.24)) << "the toggle is on";
    EXPECT_THAT(colorAt({-8.2F, 4}), IsRgb(0.16, 0.36, 0.69)) << "the push button is up";
    // The pointer is (1.5, -1.5) away from the pad's middle, beyond its radius of 1. The knob
    // keeps that direction but stops at the rim, near (0.71, -3.71). Red has to be more than twice
    // green, which the dark background fails.
    const Color knob = colorAt(Vec2(0, -3) + Vec2(1, -1) / std::sqrt(2.0F));
    EXPECT_GT(knob.r, 2 * knob.g) << "the knob sits on the rim, toward the pointer";
    EXPECT_THAT(colorAt({0, -3}), IsRgb(0.04, 0.08, 0.16)) << "and not in the middle";
}

TEST_F(WidgetKitTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    std::vector<std::string> heard;
    overlay->Require<Menu>()->ExposeMethod("Pushed", [&] { heard.emplace_back("message"); });
    overlay->Require<Menu>()->button("Push")->ButtonClick.Add(overlay,
                                                              [&](Button&) { heard.emplace_back("event"); });
    AudioSource::Started().Add(overlay, [&](const AudioClip&) { heard.emplace_back("sound"); });

    // Two gestures that must not count: pressed on the button but released on another, then
    // pressed on empty ground and released on the button. Neither may produce a sound, a message
    // or an event.
    Press({-7, 4});
    EXPECT_TRUE(overlay->Require<Renderer>("push/on")->IsEnabled());
    Drag({-7, 3});
    Release();
    Press({-3, 0});
    Drag({-7, 4});
    Release();
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_FALSE(overlay->Require<Renderer>("push/on")->IsEnabled());

    Click({-7, 4});
    // The order is part of the check: the sound starts first, then the menu's exposed method is
    // called, then the event's listeners.
    EXPECT_THAT(heard, ElementsAre("sound", "message", "event"));

    // While the controller is paused the click is ignored, so the count stays at the three entries
    // from before.
    MenuControllerGenerator::controller()->isPaused = true;
    Click({-7, 4});
    EXPECT_EQ(heard.size(), 3U);
}

TEST_F(WidgetKitTest, TogglesAndSlidersComeBackAsTheyWereLeft) {
    overlay->Require<Button>("toggle")->ButtonClick.Add(overlay, [](Button&) {});
    Click({-7, 3});
    Press({-8, 1});
    // The pointer travels 8 units, but the knob stops at maxMove, 4.
    Drag({0, 1});
    EXPECT_EQ(Text("slider/text"), "100");
    EXPECT_FLOAT_EQ(overlay->Require("slider/knob")->LocalPosition().x, 4);
    // The knob follows the pointer's movement, not its place: from the stop at 4, going back 3
    // units leaves 1, a quarter of the way. The pointer needn't first make up what it overshot.
    Drag({-3, 1});
    EXPECT_NEAR(overlay->Require<AudioSource>("slider")->Volume(), 0.25, 0.001);
    Release();

    // A new run builds new widgets, so the toggle's state and the value 25 can only come from what
    // was stored.
    Start();
    EXPECT_TRUE(overlay->Require<Button>("toggle")->state);
    EXPECT_EQ(Text("slider/text"), "25");
}

TEST_F(WidgetKitTest, ASpriteSliderShowsItsKnobWhileDraggedAndSnapsBack) {
    const Ref<MySlider> slider = overlay->Require<MySlider>("force/slider");
    Press({-8, -1});
    // Half a unit gives half the value, as this slider has no maxMove of its own and its range is
    // 1.
    Drag({-7.5, -1});
    EXPECT_NEAR(slider->Value, 0.5, 0.01);
    EXPECT_TRUE(overlay->Require<Renderer>("force/slider/knob")->IsEnabled());
    // Letting go resets the value and hides the knob again, as the two flags in the template ask.
    Release();
    EXPECT_EQ(slider->Value, 0);
    EXPECT_FALSE(overlay->Require<Renderer>("force/slider/knob")->IsEnabled());
}

TEST_F(WidgetKitTest, AKnobStopsAtItsRimAndDrivesTheCameraAndTheMarker) {
    const Ref<CircularSlider> pad = overlay->Require<CircularSlider>("pad");
    Press({0, -3});
    // The pull of 1.8 is cut to the rim at 1.
    Drag({1.8F, -3});
    // With the frame in Drag() this makes 60 frames, one second. The tilt goes from 20 to 17.5 in
    // that time, so a full pull turns it by 2.5 degrees a second.
    RunFrames(59);
    EXPECT_NEAR(pad->displacementX, 1, 0.001);
    EXPECT_NEAR(overlay->Require("rig/tilt")->LocalEuler().x, 17.5, 0.01);
    EXPECT_NEAR(overlay->Require("rig/marker")->Position().y, 0.75, 0.001);
    // Five more seconds at that rate would reach 5 degrees, but the tilt stops at its lower limit
    // of 10.
    RunSeconds(5);
    EXPECT_NEAR(overlay->Require("rig/tilt")->LocalEuler().x, 10, 0.01);
    Drag({0, -1.5F});
    RunFrames(59);
    // One second of pull along the other axis turns the rig by -5 degrees, which reads as 355.
    EXPECT_NEAR(overlay->Require("rig")->LocalEuler().y, 355, 0.01);
    // The pad keeps the cue from turning for as long as it is held; releasing it centres the knob
    // and gives the cue back.
    EXPECT_FALSE(MenuControllerGenerator::controller()->canRotateCue);
    Release();
    EXPECT_EQ(pad->displacementZ, 0);
    EXPECT_TRUE(MenuControllerGenerator::controller()->canRotateCue);
}

TEST_F(WidgetKitTest, AListOpensTakesAChoiceAndCloses) {
    EXPECT_EQ(Text("list/head/text"), "Item 1");
    Click({0, 4});
    // Open items hang below the head in steps of 0.7, so item 3 lies at 4 - 3 * 0.7 = 1.9 and item
    // 2 at 2.6, where the next click goes.
    EXPECT_NEAR(overlay->Require("list/item3")->Position().y, 1.9, 0.001);
    Click({0, 2.6F});
    EXPECT_EQ(Text("list/head/text"), "Item 2");
    EXPECT_FALSE(overlay->Require<MenuEnum>("list")->isOpened);
    EXPECT_FALSE(overlay->Require<Button>("list/item1")->state);
    // Items of a closed list are shrunk to nothing.
    EXPECT_EQ(overlay->Require("list/item3")->LocalScale(), Vec3(0));
}

TEST_F(WidgetKitTest, AChosenPhraseShowsForAWhile) {
    Click({6, 4});
    Click({6, 3});
    // The click itself ran half a second after release, so the phrase still shows then and is gone
    // 1.5 seconds later. The sheet closes as soon as the choice is made.
    EXPECT_EQ(Text("chat/mine"), "Good shot!");
    EXPECT_FALSE(overlay->Require("chat/sheet")->IsActive());
    RunSeconds(1.5);
    EXPECT_EQ(Text("chat/mine"), "");
}

TEST_F(WidgetKitTest, AMenuWithoutACameraLogsAnErrorAndTheGameGoesOn) {
    const Ref<MenuController> controller = MenuControllerGenerator::controller();
    WriteAsset("KitMenu.xml", R"(<Object name="menu"><MenuTouch/></Object>)");
    // A menu made from a template becomes a child of the GUI camera's object, which is why the
    // missing camera matters next.
    EXPECT_EQ(controller->CreatedMenuFromResources("KitMenu")->transform()->Parent(),
              overlay->Require("camera"));
    controller->guiCamera = nullptr;
    controller->CreatedMenuFromResources("KitMenu");
    Click({0, 4});
    EXPECT_FALSE(TakeErrors().empty());
    // The list still answers the click, so the failed menu didn't stop the other widgets.
    EXPECT_TRUE(overlay->Require<MenuEnum>("list")->isOpened);
}

TEST_F(WidgetKitTest, ASceneIsReachedThroughTheLoader) {
    WriteAsset("Scenes/Target.xml", "<Scene/>");
    std::vector<std::string> scenes;
    const Ref<MenuController> controller = MenuControllerGenerator::controller();
    Scenes::Loaded().Add(controller, [&](const std::string& name) { scenes.push_back(name); });
    controller->LoadLevel("Target");
    // Loading only begins here; the scenes change during the frames that follow.
    EXPECT_FALSE(controller->preloader->isDone);
    RunFrames(10);
    EXPECT_THAT(scenes, ElementsAre("Loader", "Target"));
    EXPECT_TRUE(controller->LoaderIsDoneUnload && controller->loadIsComplite &&
                controller->preloader->isDone);

    // Without a name the target is the scene at that place in the build's order.
    controller->LoadLevel(1);
    // Index 1 is the scene "_Loading", and it too is reached by way of "Loader".
    RunFrames(10);
    EXPECT_THAT(scenes, ElementsAre("Loader", "Target", "Loader", "_Loading"));
}

TEST_F(WidgetKitTest, TheLoaderReportsWhileItUnloadsAndStopsReportingBeforeItMovesOn) {
    WriteAsset("Scenes/Target.xml", "<Scene/>");
    const Ref<MenuController> controller = MenuControllerGenerator::controller();
    // The loader is created directly here, without LoadLevel(), so the name of its target has to
    // be set by hand.
    controller->levelName = "Target";
    // Kept, so that it can be asked once its own scene has gone.
    const Ref<SceneObject> holder = Instantiate(Template(R"(<Object name="loader"><Loader/></Object>)"));
    holder->KeepAcrossScenes();
    const Ref<Loader> loader = holder->Require<Loader>();
    // Looks up the loader's running routine by name. The check for true below also proves that the
    // name matches, so the later false isn't just a misspelling.
    const auto reporting = [&loader] {
        return engine::detail::HasRoutine(*loader, engine::detail::RoutineGroup::Hosted, "UpdateLoader");
    };

    RunFrames();
    EXPECT_TRUE(loader->unloadUnusedAssets);
    EXPECT_TRUE(reporting());
    // Within these frames the unloading ends, the routine stops and the target scene becomes
    // active.
    RunFrames(3);
    EXPECT_FALSE(loader->unloadUnusedAssets);
    EXPECT_FALSE(reporting());
    EXPECT_TRUE(controller->LoaderIsDoneUnload);
    EXPECT_EQ(Scenes::ActiveName(), "Target");
}

} // namespace
} // namespace Game
