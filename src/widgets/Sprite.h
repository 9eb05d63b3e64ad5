#pragma once

#include "engine/render/Atlas.h"
#include "widgets/Widget.h"

namespace widgets {

/// A picture from an atlas. It has the picture's own size until it is given one; a picture with borders
/// is then stretched as a nine-slice.
class Sprite : public Widget {
public:
    const std::string& SpriteName() const { return m_SpriteName; }

    /// An unknown name is logged and draws nothing; an empty one just draws nothing.
    void SetSpriteName(std::string_view name);

    /// Looks for the name only in this atlas, or in all if it is null. An unknown name draws nothing.
    void SetSprite(const engine::Atlas* atlas, std::string_view name);
    bool HasPicture() const { return m_Picture != nullptr; }

    /// Goes back to the picture's own size.
    void MakePixelPerfect() { ForgetSize(); }

    /// Shows only this share, from the left. A nine-slice gets shorter; any other picture is cut off.
    void SetFillAmount(float amount);

    void Describe(engine::Fields& fields) override;

protected:
    void Fill(engine::Mesh& mesh) override;
    engine::TexturePtr MainTexture() override;
    engine::Vec2 Measure(std::optional<engine::Vec2> wanted) override;

private:
    void FindPicture();
    void FillSliced(engine::Mesh& mesh, const engine::Rect& rect) const;

    std::string m_SpriteName;
    const engine::Atlas* m_Atlas = nullptr;
    const engine::AtlasSprite* m_Picture = nullptr;
    float m_FillAmount = 1;
    float m_BorderScale = 1;
};

/// A whole texture, for backgrounds.
class Picture : public Widget {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void Fill(engine::Mesh& mesh) override;
    engine::TexturePtr MainTexture() override { return DescribedMaterial().texture; }
    engine::Vec2 Measure(std::optional<engine::Vec2> wanted) override;
    bool IsOpaque() const override { return m_Opaque; }

private:
    bool m_Cover = false; ///< Keeps the texture's shape and crops what does not fit.
    bool m_Opaque = false;
};

} // namespace widgets
