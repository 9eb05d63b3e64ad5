#pragma once

#include "engine/core/SceneObject.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <unordered_map>

/// Lets templates and scenes name a component class. Put it in the class's source file, in its namespace.
#define ENGINE_COMPONENT(Class)                                                                              \
    [[maybe_unused]] static const bool kIsRegistered##Class =                                                \
        ::engine::RegisterComponent(#Class, ::engine::ComponentTypeOf<Class>())

namespace engine {

bool RegisterComponent(std::string_view name, const ComponentType& type);
const ComponentType* FindComponentType(std::string_view name);

/// The pieces between any of `separators`, without surrounding blanks and without the empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// How a field's text is read. They throw on bad text. Add an overload beside a type of your own.
void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, double& value);
void ParseField(std::string_view text, std::string& value);
void ParseField(std::string_view text, Vec2& value);  ///< "x y"; one number stands for both.
void ParseField(std::string_view text, Vec3& value);  ///< "x y z"; "x y" leaves z; one number for all.
void ParseField(std::string_view text, Vec4& value);  ///< "x y z w"; one number for all.
void ParseField(std::string_view text, Rect& value);  ///< "x y width height"
void ParseField(std::string_view text, Color& value); ///< "#rrggbb" or "#rrggbbaa"

/// What a component's `Describe` lists its fields to. The same list reads a component from a template and
/// copies one component to another.
///
/// Beyond what `ParseField` reads, a field may be an optional, a vector (items between semicolons) or a
/// `Ref` to an object or component: a path from the component's own object ("label", "../icon", "."), from
/// the top of the file ("/Table/Cue"), or another template ("@Effects/Spark").
class Fields {
public:
    struct Text {
        std::string value;
        std::string origin; ///< "file:line"
    };

    using Texts = std::map<std::string, Text, std::less<>>;
    using Counterparts = std::unordered_map<const Object*, Object*>;

    /// Throws `AssetError` for bad text and for a text that no field takes.
    static void Read(EngineComponent& component, const Texts& texts, const std::string& origin);
    static void Copy(EngineComponent& from, EngineComponent& to, const Counterparts& counterparts);

    template <class T>
    void operator()(std::string_view name, T& field) {
        Custom(name, field, [this](std::string_view text, T& value) { Parse(text, value); });
    }

    /// A field that is one of some names: `fields.Choice("fit", m_Fit, {{"wrap", Fit::Wrap}, ...})`.
    template <class T>
    void Choice(std::string_view name, T& field,
                std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) {
        Custom(name, field, [choices](std::string_view text, T& value) {
            for (const auto& [choiceName, choice] : choices) {
                if (choiceName == text) {
                    value = choice;
                    return;
                }
            }
            Refuse("it is none of the choices");
        });
    }

    /// A field that `parse(text, field)` reads; it throws to refuse the text.
    template <class T, class Parser>
    void Custom(std::string_view name, T& field, Parser parse) {
        if (m_Mode == Mode::Read) {
            ReadText(name, [&](std::string_view text) { parse(text, field); });
        } else if (m_Mode == Mode::Collect) {
            m_Originals.push_back(static_cast<const void*>(&field));
        } else {
            field = *static_cast<const T*>(m_Originals.at(m_Copied++));
            Redirect(field);
        }
    }

    /// True while a template is being read, which is the time to check what was read.
    bool IsReading() const { return m_Mode == Mode::Read; }

    /// Refuses the template, naming the file and line of the field.
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

private:
    enum class Mode { Read, Collect, Copy };

    explicit Fields(Mode mode) : m_Mode(mode) {}

    [[noreturn]] static void Refuse(const std::string& problem);
    void ReadText(std::string_view name, const std::function<void(std::string_view)>& parse);
    Ref<SceneObject> Resolve(std::string_view path) const;

    template <class T>
    void Parse(std::string_view text, T& value) {
        ParseField(text, value);
    }

    template <class T>
    void Parse(std::string_view text, std::optional<T>& value) {
        Parse(text, value.emplace());
    }

    template <class T>
    void Parse(std::string_view text, std::vector<T>& values) {
        values.clear();
        for (const std::string_view item : Split(text, ";")) {
            Parse(item, values.emplace_back());
        }
    }

    template <class T>
    void Parse(std::string_view path, Ref<T>& target) {
        target = path.empty() ? nullptr : Resolve(path)->Require<T>();
    }

    template <class T>
    void Redirect(T& /*plainValue*/) {}

    template <class T>
    void Redirect(std::vector<Ref<T>>& targets) {
        for (Ref<T>& target : targets) {
            Redirect(target);
        }
    }

    template <class T>
    void Redirect(Ref<T>& target) {
        const auto found = m_Counterparts->find(dynamic_cast<const Object*>(target.Get()));
        if (found != m_Counterparts->end()) {
            target = dynamic_cast<T*>(found->second);
        }
    }

    Mode m_Mode;

    const EngineComponent* m_Component = nullptr;
    const Texts* m_Texts = nullptr;
    const std::string* m_Origin = nullptr;
    std::vector<std::string> m_Taken;

    std::vector<const void*> m_Originals;
    std::size_t m_Copied = 0;
    const Counterparts* m_Counterparts = nullptr;
};

} // namespace engine
