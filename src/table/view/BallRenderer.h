#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "framework/Prelude.h"

namespace Game {

/// Draws a ball from above as one square, on which the shader paints a lit and turned sphere.
/// Below the cloth it shrinks and darkens, and so sinks into its pocket.
class BallRenderer : public Renderer {
public:
    /// All balls take their pictures from one atlas, and so share a draw call. Throws for an unknown name.
    void SetPicture(std::string_view name);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

protected:
    void Fill(Mesh& mesh) override;

private:
    /// From 0 on the cloth to 1 out of sight.
    float Sunk() const;

    const Atlas* m_Atlas = nullptr;
    Vec2 m_PictureCentre{0};
    float m_PocketDepth = 1;
    Ref<RigidBody> m_Body;
    Ref<SphereCollider> m_Collider;
};

} // namespace Game
