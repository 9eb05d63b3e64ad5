#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Text in the world, in its object's XY plane. Its colour is the material's.
class TextRenderer : public Renderer {
public:
    std::string text;
    float characterSize = 1; ///< The font's size in the object's units.
    Vec2 pivot{0.5F};        ///< The point that lies at the object's origin, from (0, 0) at the bottom left.

    void Describe(Fields& fields) override;

protected:
    void Fill(Mesh& mesh) override;

private:
    Mesh m_Letters;
};

} // namespace engine
