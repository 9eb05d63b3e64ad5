/*
 * Finds a picture by name, in one atlas or in all of them, and builds the mesh that shows it.
 * Name, atlas and picture belong together: whatever changes the first two must call FindPicture
 * before the size or the mesh is made anew. Fill then picks a plain rectangle or nine cells by the
 * picture's borders. The second widget type has no atlas and spreads the texture of its described
 * material over its rectangle.
 */
#include "widgets/Sprite.h"

#include <array>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace widgets {

using namespace engine;

ENGINE_COMPONENT(Sprite);
ENGINE_COMPONENT(Picture);

void Sprite::SetSpriteName(std::string_view name) {
    // A repeated name returns here, so an unknown one is logged once and not on each call.
    if (name == m_SpriteName) {
        return;
    }
    SetSprite(m_Atlas, name);
    if (!HasPicture() && !name.empty()) {
        Log::Error("{}: there is no sprite \"{}\"", sceneObject()->Path(), name);
    }
}

void Sprite::SetSprite(const Atlas* atlas, std::string_view name) {
    m_Atlas = atlas;
    m_SpriteName = name;
    FindPicture();
    // The size may come from the picture, so the measured one is dropped along with the mesh.
    Remeasure();
}

void Sprite::SetFillAmount(float amount) {
    if (Clamp01(amount) != m_FillAmount) {
        m_FillAmount = Clamp01(amount);
        Refill();
    }
}

void Sprite::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("sprite", m_SpriteName);
    fields("atlas", m_Atlas);
    fields("fill", m_FillAmount);
    fields("borderScale", m_BorderScale);
    // Needs both the name and the atlas, so it comes after their fields.
    FindPicture();
    if (fields.IsReading() && !HasPicture() && !m_SpriteName.empty()) {
        fields.Fail("sprite", "there is no such sprite");
    }
}

void Sprite::FindPicture() {
    m_Picture = m_Atlas != nullptr ? m_Atlas->Find(m_SpriteName) : Atlas::FindSprite(m_SpriteName);
}

void Sprite::Fill(Mesh& mesh) {
    const Vec2 shown(m_FillAmount, 1);
    // At a fill of 0.25 a sprite 200 wide gets a rectangle 50 wide from its left edge.
    const Rect rect = Rect::FromCorners(LocalRect().Min(), LocalRect().Min() + Size() * shown);
    if (!HasPicture() || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    if (m_Picture->borders == Borders{}) {
        // The texture is cut at the same share, so the part that shows is not squeezed.
        mesh.AddRect(rect, m_Picture->Uv({0, 0}), m_Picture->Uv(shown), Tint().WithAlpha(1));
    } else {
        FillSliced(mesh, rect);
    }
}

void Sprite::FillSliced(Mesh& mesh, const Rect& rect) const {
    const Borders& borders = m_Picture->borders;
    const Vec2 low(borders.left, borders.bottom);
    const Vec2 high(borders.right, borders.top);

    // Where the borders do not fit they shrink alike both ways, so that round corners stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1));
    // With 20 + 20 of border in a width of 30, room.x is 0.75 and each border is drawn at most 15
    // wide. The maximum with 1 above avoids a division by zero on an axis without borders.
    const float scale = std::min({m_BorderScale, room.x, room.y});
    const std::array<Vec2, 4> stops{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale,
                                    rect.Max()};
    // These ignore the scale, so a shrunk corner still shows the whole corner of the picture.
    const std::array<Vec2, 4> uvs{m_Picture->Uv({0, 0}), m_Picture->Uv(low / m_Picture->size),
                                  m_Picture->Uv(1.0F - high / m_Picture->size), m_Picture->Uv({1, 1})};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell =
                Rect::FromCorners({stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y});
            // A missing border, or a middle with no room left, gives cells without area.
            if (cell.width > 0 && cell.height > 0) {
                mesh.AddRect(cell, {uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y},
                             Tint().WithAlpha(1));
            }
        }
    }
}

TexturePtr Sprite::MainTexture() {
    return HasPicture() ? m_Picture->texture : nullptr;
}

Vec2 Sprite::Measure(std::optional<Vec2> wanted) {
    return HasPicture() ? wanted.value_or(m_Picture->size) : Widget::Measure(wanted);
}

void Picture::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("cover", m_Cover);
    fields("opaque", m_Opaque);
}

void Picture::Fill(Mesh& mesh) {
    const Vec2 shown = m_Cover && MainTexture() ? MainTexture()->ShareCovering(Size()) : Vec2(1);
    // The y is negated because v falls as y rises here: a share of (1, 0.5) gives (0, 0.75) at the
    // bottom left and (1, 0.25) at the top right.
    const Vec2 toCorner = Vec2(shown.x, -shown.y) / 2.0F;
    mesh.AddRect(LocalRect(), Pivot::kCenter - toCorner, Pivot::kCenter + toCorner, Tint().WithAlpha(1));
}

Vec2 Picture::Measure(std::optional<Vec2> wanted) {
    return MainTexture() ? wanted.value_or(MainTexture()->Size()) : Widget::Measure(wanted);
}

} // namespace widgets
