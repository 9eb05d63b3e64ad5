/*
 * Looks up shaders by name and keeps the values that a material hands to them. Shader::Find reads
 * a source when it is first asked for and then returns the same object for the whole run, so
 * BatchesWith can compare shaders by address. RequireShader turns a missing shader into an
 * exception for callers that cannot go on without it. Values sit in a short list searched by name,
 * filled by the setters or, through Describe, from text.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

// A map never moves its entries, so the pointers that Find hands out stay valid while more shaders
// are loaded.
struct LoadedShaders {
    std::map<std::string, Shader, std::less<>> byName;
};

const Shader* RequireShader(std::string_view name) {
    const Shader* shader = Shader::Find(name);
    if (shader == nullptr) {
        throw std::runtime_error(fmt::format("there is no shader \"{}\"", name));
    }
    return shader;
}

/// One number, or four.
Material::Value ParseValue(std::string_view text) {
    Vec4 numbers{0};
    ParseField(text, numbers);
    // A space makes it a vector: "0.5" becomes a float and "0 1 0 0" a Vec4. The kind matters
    // later, as GetFloat does not read vectors.
    return text.find(' ') == std::string_view::npos ? Material::Value(numbers.x) : numbers;
}

/// "_Alpha=1; _Light=0 1 0 0"
void ParseValues(std::string_view text, std::vector<Material::NamedValue>& values) {
    for (const std::string_view item : Split(text, ";")) {
        const std::vector<std::string_view> sides = Split(item, "=");
        if (sides.size() != 2) {
            throw std::invalid_argument("expected name=value");
        }
        values.push_back({std::string(sides[0]), ParseValue(sides[1])});
    }
}

} // namespace

const Shader* Shader::Find(std::string_view name) {
    auto& loaded = PerRun<LoadedShaders>().byName;
    if (const auto known = loaded.find(name); known != loaded.end()) {
        return &known->second;
    }
    const std::optional<std::string> source = Assets::Read(fmt::format("Shaders/{}.glsl", name));
    // A missing file is not remembered, so the next request for it looks again.
    return source ? &loaded.emplace(name, Shader{std::string(name), *source}).first->second : nullptr;
}

std::vector<const Shader*> Shader::LoadAll() {
    constexpr std::string_view kFolder = "Shaders/";
    std::vector<const Shader*> all;
    for (const std::string& path : Assets::List(kFolder, ".glsl")) {
        // Find puts the folder in front of the name again, so it is cut off here.
        all.push_back(RequireShader(path.substr(kFolder.size())));
    }
    return all;
}

const Shader* Shader::Default() {
    return RequireShader("Default");
}

MaterialPtr Material::Create(std::string_view shaderName) {
    auto material = std::make_shared<Material>();
    material->shader = RequireShader(shaderName);
    return material;
}

void Material::Describe(Fields& fields) {
    fields.Custom("shader", shader, [](std::string_view name, const Shader*& value) {
        value = name.empty() ? nullptr : RequireShader(name);
    });
    fields("texture", texture);
    fields.Choice("blend", blend,
                  {{"Alpha", Blend::Alpha}, {"Additive", Blend::Additive}, {"Opaque", Blend::Opaque}});
    fields("queue", renderQueue);
    fields.Custom("values", m_Values, ParseValues);
}

float Material::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(m_Values, name, &NamedValue::name);
    // A vector or matrix of that name yields null here and so counts as 0, like a value that was
    // never set.
    const float* value = found == m_Values.end() ? nullptr : std::get_if<float>(&found->value);
    return value != nullptr ? *value : 0;
}

// The values are compared in order, so two materials given the same values in a different order do
// not share a draw call.
bool Material::BatchesWith(const Material& other) const {
    return shader == other.shader && texture == other.texture && blend == other.blend &&
           m_Values == other.m_Values;
}

void Material::Set(std::string_view name, const Value& value) {
    const auto found = std::ranges::find(m_Values, name, &NamedValue::name);
    if (found == m_Values.end()) {
        m_Values.push_back({std::string(name), value});
    } else {
        // Overwriting in place keeps the list's order, which BatchesWith depends on, and may
        // change the value's type.
        found->value = value;
    }
}

} // namespace engine
