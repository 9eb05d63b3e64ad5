/*
 * Turns the text of templates into values in component fields, and keeps the table that finds a
 * component type by its name. `Fields::Read` passes a `Fields` object to the component's
 * `Describe`; for each field listed there, `ReadText` looks up the text and runs a parser on it.
 * Parsers throw without knowing where the text came from, and `ReadText` turns that into an
 * `AssetError` with the origin. `Fields::Copy` goes through the same `Describe`, but takes values
 * straight from the other component.
 */
#include "engine/core/Fields.h"

#include "engine/core/Assets.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Local to the function so that it exists by the first registration, which `ENGINE_COMPONENT`
// makes while statics are still being initialised, in no fixed order between source files. The
// keys are views: the names must outlive the table, as string literals do.
std::map<std::string_view, const ComponentType*>& ComponentTypes() {
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

template <class T, class... Base>
void ParseNumber(std::string_view text, T& value, Base... base) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const std::from_chars_result result = std::from_chars(begin, end, value, base...);
    // The number must take up the whole text, so "12px", " 12" and an empty text are refused.
    if (result.ec != std::errc() || result.ptr != end) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is no {}", text, std::integral<T> ? "integer" : "number"));
    }
}

// With `fewest` at 2, a Vec3 given "1 2" gets x and y and keeps its z, while "5" gives 5 5 5.
template <class Vector>
void ParseVector(std::string_view text, Vector& value, std::size_t fewest) {
    const std::vector<std::string_view> numbers = Split(text, kBlanks);
    if (numbers.size() == 1) {
        ParseNumber(numbers.front(), value.x);
        value = Vector(value.x);
        return;
    }
    if (numbers.size() < fewest || numbers.size() > static_cast<std::size_t>(Vector::length())) {
        throw std::invalid_argument(fmt::format("it takes {} numbers", Vector::length()));
    }
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        ParseNumber(numbers[index], value[static_cast<int>(index)]);
    }
}

} // namespace

// Keeps the address of `type`, which must therefore stay alive; `ComponentTypeOf` returns a
// static.
bool RegisterComponent(std::string_view name, const ComponentType& type) {
    if (!ComponentTypes().emplace(name, &type).second) {
        throw std::logic_error(fmt::format("two components are registered as {}", name));
    }
    return true;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = ComponentTypes().find(name);
    return found != ComponentTypes().end() ? found->second : nullptr;
}

// The pieces are views into `text` and last no longer than its characters. With ";" as separator,
// "a; ;b" gives "a" and "b".
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        // The last piece has no separator after it, so the extra one must not go past the end.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        const std::size_t first = piece.find_first_not_of(kBlanks);
        if (first != std::string_view::npos) {
            pieces.push_back(piece.substr(first, piece.find_last_not_of(kBlanks) + 1 - first));
        }
    }
    return pieces;
}

void ParseField(std::string_view text, bool& value) {
    if (text != "true" && text != "false") {
        throw std::invalid_argument("it is neither true nor false");
    }
    value = text == "true";
}

void ParseField(std::string_view text, int& value) {
    ParseNumber(text, value);
}

void ParseField(std::string_view text, float& value) {
    ParseNumber(text, value);
}

void ParseField(std::string_view text, double& value) {
    ParseNumber(text, value);
}

void ParseField(std::string_view text, std::string& value) {
    value = text;
}

void ParseField(std::string_view text, Vec2& value) {
    ParseVector(text, value, 2);
}

void ParseField(std::string_view text, Vec3& value) {
    ParseVector(text, value, 2);
}

void ParseField(std::string_view text, Vec4& value) {
    ParseVector(text, value, 4);
}

void ParseField(std::string_view text, Rect& value) {
    Vec4 numbers(0);
    ParseField(text, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ParseField(std::string_view text, Color& value) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        throw std::invalid_argument("a colour is written #rrggbb or #rrggbbaa");
    }
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    // Seven characters make three rounds and nine make four, so "#ff8000" gives 255, 128, 0 and
    // keeps the alpha of 255.
    for (std::size_t index = 0; index < text.size() / 2; ++index) {
        ParseNumber(text.substr(1 + 2 * index, 2), bytes.at(index), 16);
    }
    value = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void Fields::Read(EngineComponent& component, const Texts& texts, const std::string& origin) {
    Fields fields(Mode::Read);
    fields.m_Component = &component;
    fields.m_Texts = &texts;
    fields.m_Origin = &origin;
    // Read here and not in `Describe`, so every component takes this field; without a text for it
    // the component is enabled.
    bool enabled = true;
    fields("enabled", enabled);
    component.SetEnabled(enabled);
    component.Describe(fields);
    for (const auto& [name, text] : texts) {
        if (std::ranges::find(fields.m_Taken, name) == fields.m_Taken.end()) {
            fields.Fail(name, "there is no such field");
        }
    }
}

// Fields are matched by position, not by name: the first `Describe` notes the addresses of the
// fields of `from`, and the second fills the nth field of `to` from the nth address. A list that
// differs between the two calls would read an address as the wrong type.
void Fields::Copy(EngineComponent& from, EngineComponent& to, const Counterparts& counterparts) {
    Fields fields(Mode::Collect);
    from.Describe(fields);
    fields.m_Mode = Mode::Copy;
    fields.m_Counterparts = &counterparts;
    to.Describe(fields);
}

// Needs the pointers that `Read` sets, so it can be called only while reading. A field without a
// text is reported at the component's own origin.
void Fields::Fail(std::string_view name, std::string_view problem) const {
    const auto found = m_Texts->find(name);
    const Text text = found != m_Texts->end() ? found->second : Text{"", *m_Origin};
    throw AssetError(fmt::format("{}: {} {}=\"{}\": {}", text.origin, TypeName(typeid(*m_Component)), name,
                                 text.value, problem));
}

void Fields::Refuse(const std::string& problem) {
    throw std::invalid_argument(problem);
}

void Fields::ReadText(std::string_view name, const std::function<void(std::string_view)>& parse) {
    const auto found = m_Texts->find(name);
    // A field that the template leaves out keeps the value it had.
    if (found == m_Texts->end()) {
        return;
    }
    m_Taken.emplace_back(name);
    try {
        parse(found->second.value);
    } catch (const std::exception& error) {
        Fail(name, error.what());
    }
}

Ref<SceneObject> Fields::Resolve(std::string_view path) const {
    Ref<SceneObject> start = m_Component->sceneObject();
    // A leading slash starts the search at the topmost parent.
    while (path.starts_with('/') && start->Parent()) {
        start = start->Parent();
    }
    Ref<SceneObject> found = path.starts_with('@') ? SceneObject::Load(path.substr(1)) : start->Find(path);
    if (!found) {
        Refuse(fmt::format("there is nothing at {}", path));
    }
    return found;
}

} // namespace engine
