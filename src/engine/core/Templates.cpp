// Reads templates and scenes. docs/assets.md describes the files.

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Layers.h"
#include "engine/core/PerRun.h"
#include "engine/core/Stage.h"
#include "engine/core/TemplateText.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {
namespace {

// The file that is loaded has depth 0, so a file that includes itself fails at the seventeenth
// nested include instead of recursing without end.
constexpr int kDeepestInclude = 16;

// A parsed file together with its text, which Origin needs to turn offsets into line numbers.
// `m_Path` has to be declared before `m_Text`, whose initialiser reads it.
class Document {
public:
    explicit Document(std::string path) : m_Path(std::move(path)), m_Text(Assets::Require(m_Path)) {
        const pugi::xml_parse_result result = m_Xml.load_buffer(m_Text.data(), m_Text.size());
        if (!result) {
            throw AssetError(fmt::format("{}: {}", Origin(result.offset), result.description()));
        }
    }

    pugi::xml_node Root() const { return m_Xml.document_element(); }

    std::string Origin(std::ptrdiff_t offset) const {
        const std::string_view before = std::string_view(m_Text).substr(0, static_cast<std::size_t>(offset));
        return fmt::format("{}:{}", m_Path, std::ranges::count(before, '\n') + 1);
    }

private:
    std::string m_Path;
    std::string m_Text;
    pugi::xml_document m_Xml;
};

// The files parsed and the templates built in one run. A map leaves its entries where they are
// when others are added, so an include may open another file while the outer one is still being
// walked.
struct Library {
    const Document& Open(std::string_view resourcePath) {
        const std::string path = std::string(resourcePath) + ".xml";
        // The file is read and parsed only if its path is new. If that throws, no entry is left
        // behind.
        return documents.try_emplace(path, path).first->second;
    }

    std::map<std::string, Document> documents;
    std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> templates;
};

/// Where an element stands: its file, and the parameters in force there.
struct Scope {
    const Document* document = nullptr;
    TemplateParameters parameters;
    int includeDepth = 0;

    std::string Origin(pugi::xml_node node) const { return document->Origin(node.offset_debug()); }
    // An attribute that is not there expands to an empty text.
    std::string Expand(pugi::xml_attribute text) const { return ExpandParameters(text.value(), parameters); }

    template <class T>
    T Read(pugi::xml_attribute text, T value = {}) const {
        ParseField(Expand(text), value);
        return value;
    }
};

/// Whether a component element makes a new component, or sets fields of one that an include brought.
enum class Components { Add, Amend };

/// Makes all objects and components first and reads the fields afterwards, so that a reference may point
/// anywhere in the file.
class Builder {
public:
    // The defaults are worked out inside Located, so that a mistake in one of them is reported
    // with the file as well. The fields come last, when all objects of the file and its includes
    // exist.
    void Build(SceneObject& root, const Document& document) {
        const Scope scope{&document, {}, 0};
        Located(document.Root(), scope,
                [&] { BuildObject(root, document.Root(), {&document, Defaults(document, scope), 0}); });
        for (const Unread& each : m_Unread) {
            Fields::Read(*each.component, each.texts, each.origin);
        }
    }

private:
    // A component whose fields are still to be read. The texts are already expanded, because the
    // scope they came from is gone by then, and each one carries its own origin.
    struct Unread {
        EngineComponent* component = nullptr;
        const ComponentType* type = nullptr;
        Fields::Texts texts;
        std::string origin;
    };

    /// Puts the element's file and line in front of whatever goes wrong in `work`.
    static void Located(pugi::xml_node node, const Scope& scope, const Action& work) {
        // Only `std::invalid_argument` is given a place; other exceptions pass through unchanged.
        try {
            work();
        } catch (const std::invalid_argument& error) {
            throw AssetError(fmt::format("{}: <{}>: {}", scope.Origin(node), node.name(), error.what()));
        }
    }

    /// The parameters that `document` declares. A default may use the parameters before it.
    static TemplateParameters Defaults(const Document& document, const Scope& outer,
                                       pugi::xml_node include = {}) {
        Scope inner{&document, {}, 0};
        for (const pugi::xml_node parameter : document.Root().children("Param")) {
            const char* name = parameter.attribute("name").value();
            const pugi::xml_attribute given = include.attribute(name);
            // A value given by the include is expanded with the includer's parameters, a default
            // with those of the document itself. If w defaults to 2 and h to "${w*2}", an include
            // with w="3" gets w = 3 and h = 6. Without an include, all defaults apply.
            inner.parameters[name] =
                given ? outer.Expand(given) : inner.Expand(parameter.attribute("default"));
        }
        return inner.parameters;
    }

    // The root element of a file may itself be an Include, so one template can build on another.
    void BuildObject(SceneObject& object, pugi::xml_node node, const Scope& scope) {
        if (std::string_view(node.name()) == "Include") {
            BuildInclude(object, node, scope);
            return;
        }
        SetProperties(object, node, scope, {});
        BuildContent(object, node, scope, Components::Add);
    }

    // The included root is built into `object` itself, not into a child. The include's own
    // attributes and content follow afterwards, so they override what the file has set.
    void BuildInclude(SceneObject& object, pugi::xml_node node, const Scope& scope) {
        const std::string source = scope.Expand(node.attribute("src"));
        if (!Assets::Exists(source + ".xml") || scope.includeDepth >= kDeepestInclude) {
            throw std::invalid_argument(fmt::format("\"{}\" is missing or includes itself", source));
        }
        const Document& document = PerRun<Library>().Open(source);
        Scope inner{&document, Defaults(document, scope, node), scope.includeDepth + 1};
        Located(document.Root(), inner, [&] { BuildObject(object, document.Root(), inner); });

        // Attributes that are named in `inner.parameters` were meant for the file and are not set
        // as properties; `src` joins them only now, so the included file does not see it as a
        // parameter. A parameter called "name" therefore keeps the object's name from being set
        // here.
        inner.parameters.emplace("src", source);
        SetProperties(object, node, scope, inner.parameters);
        BuildContent(object, node, scope, Components::Amend);
    }

    static void SetProperties(SceneObject& object, pugi::xml_node node, const Scope& scope,
                              const TemplateParameters& except) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!except.contains(attribute.name())) {
                SetProperty(object, attribute, scope);
            }
        }
    }

    // A name that is not known is an error, so a misspelt property or parameter does not go
    // unnoticed.
    static void SetProperty(SceneObject& object, pugi::xml_attribute attribute, const Scope& scope) {
        const std::string_view name = attribute.name();
        if (name == "name") {
            object.SetName(scope.Expand(attribute));
        } else if (name == "tag") {
            object.SetTag(scope.Expand(attribute));
        } else if (name == "active") {
            object.SetActive(scope.Read<bool>(attribute));
        } else if (name == "pos") {
            object.SetLocalPosition(scope.Read(attribute, Vec3(0)));
        } else if (name == "scale") {
            object.SetLocalScale(scope.Read(attribute, Vec3(1)));
        } else if (name == "rot") {
            // A single angle is the turn that a flat picture needs.
            const Vec3 angles = scope.Read(attribute, Vec3(0));
            object.SetLocalEuler(Split(scope.Expand(attribute), " ").size() == 1 ? Vec3(0, 0, angles.z)
                                                                                 : angles);
        } else if (name == "layer") {
            object.SetLayer(Layers::Find(scope.Expand(attribute)));
            if (object.Layer() < 0) {
                throw std::invalid_argument(fmt::format("there is no layer {}", attribute.value()));
            }
        } else {
            throw std::invalid_argument(fmt::format("there is no property or parameter {}", name));
        }
    }

    void BuildContent(SceneObject& object, pugi::xml_node parent, const Scope& scope, Components components) {
        for (const pugi::xml_node node : parent.children()) {
            // Each child is located on its own, so that an error names the child and not just its
            // parent.
            Located(node, scope, [&] { BuildElement(object, node, scope, components); });
        }
    }

    // `components` is handed on through Repeat and If, which build into the same object. A nested
    // Object starts afresh with Add, even inside an Edit.
    void BuildElement(SceneObject& object, pugi::xml_node node, const Scope& scope, Components components) {
        const std::string_view kind = node.name();
        if (kind == "Object" || kind == "Include") {
            BuildObject(*SceneObject::Create("", &object), node, scope);
        } else if (kind == "Edit") {
            BuildEdit(object, node, scope);
        } else if (kind == "Repeat") {
            BuildRepeat(object, node, scope, components);
        } else if (kind == "If") {
            const std::string test = scope.Expand(node.attribute("test"));
            // A missing or empty test, "false" and "0" skip the content; any other text lets it
            // in. "${n-1}" thus skips it when n is 1.
            if (!test.empty() && test != "false" && test != "0") {
                BuildContent(object, node, scope, components);
            }
        } else if (kind != "Param") {
            // Params were read by Defaults. Whatever else is left has to be the name of a
            // component type.
            BuildComponent(object, node, scope, components);
        }
    }

    // Reaches an object below this one by its path. The target must exist already, so an Edit has
    // to stand after the element that brings it. `path` is excepted as it is not a property.
    void BuildEdit(const SceneObject& object, pugi::xml_node node, const Scope& scope) {
        const std::string path = scope.Expand(node.attribute("path"));
        const Ref<SceneObject> target = object.Find(path);
        if (!target) {
            throw std::invalid_argument(fmt::format("there is nothing at {}", path));
        }
        SetProperties(*target, node, scope, {{"path", path}});
        BuildContent(*target, node, scope, Components::Amend);
    }

    // Both ends count: from 1 to 3 builds the content three times, and from 3 to 1 not at all. The
    // counter is set in a copy of the scope, so it hides a parameter of the same name only inside
    // the loop.
    void BuildRepeat(SceneObject& object, pugi::xml_node node, const Scope& scope, Components components) {
        Scope inner = scope;
        const int last = scope.Read<int>(node.attribute("to"));
        for (int value = scope.Read<int>(node.attribute("from")); value <= last; ++value) {
            inner.parameters[node.attribute("var").as_string("i")] = std::to_string(value);
            BuildContent(object, node, inner, components);
        }
    }

    void BuildComponent(SceneObject& object, pugi::xml_node node, const Scope& scope, Components components) {
        const ComponentType* type = FindComponentType(node.name());
        if (type == nullptr || node.first_child()) {
            throw std::invalid_argument(type == nullptr ? "there is no such component"
                                                        : "a component holds no other elements");
        }
        const std::string origin = scope.Origin(node);
        // With Add nothing ever matches, so two equal elements make two components. With Amend the
        // first component of that type on this object is taken, and if there is none, one is
        // added.
        auto unread = std::ranges::find_if(m_Unread, [&](const Unread& each) {
            return components == Components::Amend && each.type == type &&
                   each.component->sceneObject() == &object;
        });
        if (unread == m_Unread.end()) {
            unread = m_Unread.insert(unread, {object.AddComponent(*type).Get(), type, {}, origin});
        }
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // A later text replaces the earlier one for the same field and leaves the others:
            // speed="2" size="1" amended by speed="5" gives speed 5 and size 1.
            unread->texts[attribute.name()] = {scope.Expand(attribute), origin};
        }
    }

    std::vector<Unread> m_Unread;
};

} // namespace

// Gives the same object for a path throughout a run. It stays outside the world and is owned by
// the library, so callers must not destroy it. A file that is missing gives null, while one that
// is malformed throws.
Ref<SceneObject> SceneObject::Load(std::string_view resourcePath) {
    Library& library = PerRun<Library>();
    if (const auto found = library.templates.find(resourcePath); found != library.templates.end()) {
        return found->second.get();
    }
    // The object is named after the last part of the path: "Enemies/Bat" becomes "Bat". Without a
    // slash, `rfind` gives `npos`, which plus 1 is 0, so the whole path is kept.
    const std::string path(resourcePath);
    if (!Assets::Exists(path + ".xml")) {
        return nullptr;
    }
    // It is listed before it is read, so that templates may refer to one another.
    SceneObject* root =
        (library.templates[path] = PerRun<Stage>().NewObject(path.substr(path.rfind('/') + 1))).get();
    try {
        Builder().Build(*root, library.Open(path));
    } catch (...) {
        // Without this, the next call would find the half-built template in the list and return
        // it.
        library.templates.erase(path);
        throw;
    }
    return root;
}

} // namespace engine
