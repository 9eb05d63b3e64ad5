/*
 * Checks what reaches the screen. The rendering tests place a camera above the XZ plane,
 * instantiate sprites, text or particles, and then either inspect the built frame's calls and
 * vertices or capture the picture and compare pixels. The UTF-8 tests need no world: they cover
 * the decoding and line wrapping of text.
 */
#include "engine/render/Rendering.h"

#include "engine/render/Font.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Utf8.h"
#include "support/Pictures.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

/// Looks down on the XZ plane; on a screen 100 high a unit is ten pixels.
class RenderingTest : public WorldTest {
protected:
    void SetUp() override {
        Screen::Resize({200, 100});
        camera = Instantiate(Template(R"(<Object tag="MainCamera" pos="0 10 0" rot="90 0 0">
                                           <Camera size="5" background="#0000ff"/></Object>)"))
                     ->Require<Camera>();
    }

    Ref<Camera> camera;
};

TEST_F(RenderingTest, CameraConvertsBothWaysInEitherProjection) {
    EXPECT_EQ(Camera::Main(), camera);
    // World x maps to 100 + 2 * 10, world z to 50 + 3 * 10, and the third value is the depth below
    // a camera at height 10.
    EXPECT_NEAR(glm::distance(camera->WorldToScreenPoint({2, 0, 3}), Vec3(120, 80, 10)), 0, 1e-3);
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 point(2, 1, -3);
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        const Vec4 drawn = camera->ViewProjection() * Vec4(point, 1);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 0, 1e-3);
        // Dividing by w matters in perspective; adding 1 and scaling by half the screen turns the
        // range -1 to 1 into pixels.
        EXPECT_NEAR(glm::distance((Vec2(drawn) / drawn.w + 1.0F) * Vec2(100, 50), Vec2(onScreen)), 0, 1e-2);
        // The direction has unit length, so the cross product's length is the point's distance
        // from the ray.
        EXPECT_NEAR(glm::length(glm::cross(point - ray.origin, ray.direction)), 0, 1e-3);
    }
}

TEST_F(RenderingTest, DrawsInOrderBlendsAndBatches) {
    // Red lies above green and so nearer to the camera, and must cover it though it comes first in
    // the template. The half-transparent white is farther away than the black but has the higher
    // order, so it is blended on top. The big sprite on the UI layer would hide everything if this
    // camera drew it.
    Instantiate(Template(R"(<Object>
        <Object pos="-5 2 3"><SpriteRenderer plane="XZ" size="2" color="#ff0000"/></Object>
        <Object pos="-5 1 3"><SpriteRenderer plane="XZ" size="4" color="#00ff00"/></Object>
        <Object pos="5 0 0"><SpriteRenderer plane="XZ" size="2" color="#ffffff80" order="1"/></Object>
        <Object pos="5 3 0"><SpriteRenderer plane="XZ" size="2" color="#000000"/></Object>
        <Object layer="UI"><SpriteRenderer plane="XZ" size="50"/></Object></Object>)"));
    EXPECT_EQ(Rendering::Get().BuildFrame().Calls().size(), 1);

    const Image picture = Rendering::Get().Capture();
    // Picture rows count from the top: z = 3 is 80 pixels up, which is row 20.
    EXPECT_THAT(picture.At(50, 20), IsRgb(1, 0, 0));
    EXPECT_THAT(picture.At(35, 20), IsRgb(0, 1, 0));
    EXPECT_THAT(picture.At(150, 50), IsRgb(0.5, 0.5, 0.5));
    EXPECT_THAT(picture.At(50, 80), IsRgb(0, 0, 1));

    Screen::Resize({400, 300});
    // A unit is now 300 / 10 = 30 pixels, so x = 5 lands at 200 + 150.
    EXPECT_THAT(Rendering::Get().Capture().At(350, 150), IsRgb(0.5, 0.5, 0.5));
}

TEST_F(RenderingTest, ShaderTakesItsValuesAndABrokenOneIsReportedOnce) {
    WriteAsset("Shaders/Tint.glsl",
               "uniform vec4 _Tint; uniform float _Gain; vec4 Shade() { return _Tint * _Gain; }");
    WriteAsset("Shaders/Broken.glsl", "vec4 Shade() { nonsense }");
    Instantiate(Template(R"(<Object>
        <SpriteRenderer plane="XZ" shader="Tint" blend="Opaque" values="_Tint=1 1 0 1; _Gain=0.5"/>
        <SpriteRenderer plane="XZ" shader="Broken"/></Object>)"));
    // Drawing twice shows that the broken shader's error is not repeated for each frame.
    Rendering::Get().Capture();
    // The shader's alpha is 0.5 as well; Opaque keeps the blue background from showing through.
    EXPECT_THAT(Rendering::Get().Capture().At(100, 50), IsRgb(0.5, 0.5, 0));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Shaders/Broken.glsl")));
}

TEST_F(RenderingTest, OverlayTextSurvivesAFullGlyphTexture) {
    Overlay::Pass().Add(camera, [](Overlay& overlay) { overlay.Label({}, "8 球", {kWhite, 60}); });
    const Image before = Rendering::Get().Capture();
    // An untouched pure blue picture has two zero bytes, red and green, in each of its 200 * 100
    // pixels.
    EXPECT_NE(std::ranges::count(before.bytes, 0), 2 * 200 * 100) << "nothing was written";
    // Large glyphs are added until the generation leaves 0, the sign that the texture filled up
    // and was begun anew. The label's own glyphs then have to be put back for the pictures to
    // match.
    for (char32_t code = U'一'; Fonts::Get().Generation() == 0; ++code) {
        Fonts::Get().Rasterise({Typeface::Heavy, 400}, code);
    }
    EXPECT_EQ(Rendering::Get().Capture().bytes, before.bytes);
}

TEST_F(RenderingTest, ParticlesBurstFreezeAndDie) {
    const auto particles =
        Instantiate(Template(R"(<Object><ParticleSystem sprite="sparkle" burst="7"/></Object>)"))
            ->Require<ParticleSystem>();
    RunFrames(2);
    particles->Pause();
    RunSeconds(2);
    // Each particle is a quad of four vertices. The two paused seconds exceed the 1.1 that end the
    // burst below, so pausing must also stop ageing.
    EXPECT_EQ(Rendering::Get().BuildFrame().Geometry().vertices.size(), 7 * 4);
    particles->Play();
    RunSeconds(1.1);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST(Utf8, DecodesWhatItEncodesAndReplacesTheRest) {
    // These take one, two, three and four bytes.
    for (const char32_t code : {U'a', U'я', U'球', U'\U0001F3B1'}) {
        std::string text;
        utf8::Append(text, code);
        std::size_t at = 0;
        EXPECT_EQ(utf8::Next(text, at), code);
        EXPECT_EQ(at, text.size());
    }
    // A stray continuation byte, an overlong form, a cut-off sequence, a surrogate, an impossible
    // lead byte and a lead byte followed by letters. One byte is consumed in each case, so
    // decoding goes on with the very next one.
    for (const std::string_view broken : {"\x80", "\xC0\x80", "\xE7\x90", "\xED\xA0\x80", "\xFF", "\xE7ww"}) {
        std::size_t at = 0;
        EXPECT_EQ(utf8::Next(broken, at), utf8::kReplacement);
        EXPECT_EQ(at, 1);
    }
}

TEST(Utf8, WrapsAtSpacesAndInsideAPathTooLongForALine) {
    // Width counts characters, not bytes: the Cyrillic line of 9 takes 17 bytes. A word that fits
    // a line of its own is never split, even at a slash. A longer one starts on the current line
    // and breaks after slashes, or anywhere if it has none. Existing line breaks stay.
    const struct {
        std::string_view text;
        std::size_t width;
        std::string_view lines;
    } cases[] = {
        {"Cue & Rail cannot run", 10, "Cue & Rail\ncannot run"},
        {"fits as it is", 13, "fits as it is"},
        {"at /usr/local/share/cue-and-rail/Data/level.json: oops", 16,
         "at /usr/local/\nshare/\ncue-and-rail/\nData/level.json:\noops"},
        {"a short/path stays whole", 12, "a short/path\nstays whole"},
        {"ёлка ёлка ёлка", 9, "ёлка ёлка\nёлка"},
        {"to 0123456789abc", 6, "to 012\n345678\n9abc"},
        {"one\ntwo three", 8, "one\ntwo\nthree"},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(utf8::Wrap(text, width), lines) << text;
    }
}

} // namespace
} // namespace engine
