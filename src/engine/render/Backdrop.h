#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Fills the view of the camera on its object with its material's texture, cropping what does not fit.
class Backdrop : public Renderer {
protected:
    void Fill(Mesh& mesh) override;
};

} // namespace engine
