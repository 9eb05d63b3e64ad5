/*
 * Bakes small SVG drawings and checks the pixels, the atlas index and the error texts that come
 * out. Each test has a temporary folder of its own: Draw writes sources into it, Bake runs the
 * bakery over them, and Picture and Index read the results back. The ledger lies there too, so a
 * second Bake in one test meets what the first left.
 */
#include "baker/pictures/Pictures.h"

#include "baker/pictures/Image.h"

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PicturesTest : public testing::Test {
protected:
    struct Sprite {
        int x = 0;
        int y = 0;
        // Width and height, then four borders, in sheet pixels: at scale 1.5, a 20 by 10 drawing
        // with data-border 4 2 gives 30, 15, 6, 3, 6, 3.
        std::array<int, 6> sizeAndBorder{};
    };

    PicturesTest() {
        // mkdtemp replaces the X's in place, so the pattern must be a writable string.
        std::string pattern = std::filesystem::temp_directory_path() / "pictures-XXXXXX";
        m_Folder = mkdtemp(pattern.data());
    }
    ~PicturesTest() override { std::filesystem::remove_all(m_Folder); }

    void Draw(const Path& file, std::string_view attributes, std::string_view body) const {
        const Path path = m_Folder / "in" / file;
        std::filesystem::create_directories(path.parent_path());
        WriteFile(path,
                  fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
    }

    /// What went wrong, if anything.
    std::string Bake() const try {
        Bakery bakery(m_Folder / "in", m_Folder / "out");
        AddPictures(bakery);
        // No faults join to an empty string, which is how the tests recognise success.
        return fmt::format("{}", fmt::join(bakery.Run(m_Folder / "ledger"), "\n"));
    } catch (const std::exception& error) {
        return error.what();
    }

    Image Picture(const Path& file) const { return Image::FromPng(ReadFile(m_Folder / "out" / file)); }

    std::map<std::string, Sprite> Index(const Path& file) const {
        std::istringstream text(ReadFile(m_Folder / "out" / file));
        std::string name;
        std::getline(text, name);
        EXPECT_EQ(name, "scale 1.5");
        std::map<std::string, Sprite> sprites;
        // The sprite is stored after the body has read its name, which is the rest of the line and
        // may hold spaces.
        for (Sprite sprite; text >> sprite.x >> sprite.y; sprites[name] = sprite) {
            for (int& number : sprite.sizeAndBorder) {
                text >> number;
            }
            std::getline(text >> std::ws, name);
        }
        return sprites;
    }

    Path m_Folder;
};

TEST_F(PicturesTest, VariantsBecomeSpritesThatDoNotBleedIntoEachOther) {
    Draw("UI/Atlas/Main/tile.svg", R"(width="$width" height="10" data-border="4 2")", R"(
        <variants width="20">
          <variant name="red tile" fill="#f00"/>
          <variant name="蓝" fill="#000" width="40"><rect width="40" height="10" fill="#00f"/></variant>
        </variants>
        <rect width="$width" height="10" fill="$fill"/><slot/>)");
    ASSERT_EQ(Bake(), "");

    const auto sprites = Index("UI/Atlas/Main.atlas");
    const Image sheet = Picture("UI/Atlas/Main.png");
    EXPECT_THAT(sprites.at("red tile").sizeAndBorder, ElementsAre(30, 15, 6, 3, 6, 3));
    EXPECT_THAT(sprites.at("蓝").sizeAndBorder, ElementsAre(60, 15, 6, 3, 6, 3));
    for (const auto& [name, color] :
         {std::pair{"red tile", Pixel{255, 0, 0, 255}}, {"蓝", {0, 0, 255, 255}}}) {
        const Sprite& sprite = sprites.at(name);
        // One pixel outside either corner the sheet must repeat the sprite's own colour, so that
        // smoothing at the edge picks up nothing from a neighbour.
        EXPECT_EQ(sheet.At(sprite.x - 1, sprite.y - 1), color);
        EXPECT_EQ(sheet.At(sprite.x + sprite.sizeAndBorder[0], sprite.y + sprite.sizeAndBorder[1]), color);
    }
}

TEST_F(PicturesTest, ATextureFollowsTheSharedDefinitionsAndHasNoDarkFringe) {
    Draw("Textures/room/dot.svg", R"(width="4" height="4")", R"(<use href="#dot"/>)");
    for (const auto& [fill, red] : {std::pair{"#0f0", 0}, {"#ff0", 255}}) {
        // Only the shared definitions change in the second round; dot.svg stays as it was, so
        // yellow appears only if the texture is baked again on their account.
        Draw("Art/Shapes.svg", "",
             fmt::format(R"(<defs><rect id="dot" width="2" height="2" fill="{}"/></defs>)", fill));
        ASSERT_EQ(Bake(), "");
        const Image texture = Picture("Textures/room/dot.png");
        EXPECT_EQ(texture.At(1, 1), (Pixel{static_cast<std::uint8_t>(red), 255, 0, 255}));
        // Just past the 2 pixel wide dot the texture is transparent but keeps the dot's colour,
        // since black there would darken the edge when blended.
        EXPECT_EQ(texture.At(2, 1), (Pixel{static_cast<std::uint8_t>(red), 255, 0, 0}));
    }
}

TEST_F(PicturesTest, FaultsNameTheirFile) {
    const struct {
        const char* attributes;
        const char* body;
        const char* message;
    } cases[] = {
        {R"(width="8" height="8")", "\n\n<g>", "bad.svg:3:"},
        {R"(width="8" height="8" data-border="1 2 3")", "", "bad.svg: data-border"},
        {R"(width="8" height="8" data-border="4")", "", "bad.svg: the picture needs"},
        {R"(width="$w" height="8")", R"(<variants><variant name="a"/></variants>)",
         "bad.svg: variant \"a\" gives no $w"},
        {R"(width="8" height="8")", R"(<variants><variant name="ok"/></variants>)",
         "bad.svg: the sprite \"ok\""},
        {R"(width="99999" height="8")", "", "bad.svg: rsvg-convert failed"},
        {R"(width="3000" height="8")", "", "Second: the sprites do not fit"},
    };
    // This sound drawing stays in place for every case, and its name is the one that the variant
    // "ok" in the other atlas clashes with.
    Draw("UI/Atlas/First/ok.svg", R"(width="8" height="8")", "");
    for (const auto& fault : cases) {
        Draw("UI/Atlas/Second/bad.svg", fault.attributes, fault.body);
        EXPECT_THAT(Bake(), HasSubstr(fault.message));
    }
}

} // namespace
} // namespace baker
