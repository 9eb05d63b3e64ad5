#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// The colouring step of drawing: a file under `Shaders/` that defines `vec4 Shade()`, as
/// docs/assets.md describes. Shaders last for the whole run and are compiled when first drawn.
struct Shader {
    /// The shader "Shaders/<name>.glsl", or null.
    static const Shader* Find(std::string_view name);

    static std::vector<const Shader*> LoadAll();

    /// The texture times the vertex colour.
    static const Shader* Default();

    std::string name;
    std::string source;
};

enum class Blend {
    Alpha,
    Additive,
    Opaque, ///< Replaces what lies beneath; much the fastest for a background.
};

class Fields;
class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How geometry is coloured. Neighbours in the drawing order share a draw call when their materials
/// differ in nothing but colour and render queue.
class Material {
public:
    static constexpr int kDefaultQueue = 3000;

    using Value = std::variant<float, Vec4, Mat4>;
    struct NamedValue {
        std::string name;
        Value value;

        friend bool operator==(const NamedValue&, const NamedValue&) = default;
    };

    /// Throws when there is no such shader.
    static MaterialPtr Create(std::string_view shaderName);

    /// For a component that has a material: "shader", "texture", "blend", "queue" and "values".
    void Describe(Fields& fields);

    const Shader* shader = nullptr; ///< Null for the default one.
    TexturePtr texture;             ///< Null for plain white.
    Color color = kWhite;           ///< Multiplied into the vertex colours.
    Blend blend = Blend::Alpha;
    int renderQueue = kDefaultQueue; ///< Lower queues are drawn first.

    /// Each sets the shader's uniform of that name: a float, a vec4 or a mat4.
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }

    /// Zero for a value that was never set.
    float GetFloat(std::string_view name) const;

    const std::vector<NamedValue>& Values() const { return m_Values; }
    bool BatchesWith(const Material& other) const;

private:
    void Set(std::string_view name, const Value& value);

    std::vector<NamedValue> m_Values;
};

} // namespace engine
