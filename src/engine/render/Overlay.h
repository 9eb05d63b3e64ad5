#pragma once

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"

namespace engine {

struct OverlayStyle {
    Color color = kWhite;
    float fontSize = 16; ///< In pixels.
};

/// Text drawn over everything else, written afresh for each frame; for the developers' read-outs.
///
///     Overlay::Pass().Add(this, [this](Overlay& overlay) { overlay.Label({0, 0, 200, 30}, m_Text); });
class Overlay {
public:
    /// Raised whenever a frame is drawn.
    static Event<Overlay&>& Pass();

    /// `area` is in pixels from the top left of the screen. The text wraps at its width, unless that is 0,
    /// and is never cut off. Returns the text's height.
    float Label(const Rect& area, std::string_view text, const OverlayStyle& style = {});

    /// Raises the pass and adds what it wrote.
    void AddTo(DrawList& list);

private:
    Event<Overlay&> m_Pass;
    Material m_Material;
    Mesh m_Letters;
    Mesh m_Mesh;
};

} // namespace engine
