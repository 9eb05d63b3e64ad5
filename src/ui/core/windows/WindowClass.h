#pragma once

#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <typeindex>

/// Gives a window class its template. Put it in the class's source file; a subclass needs its own.
#define UI_WINDOW(Class, templatePath)                                                                       \
    [[maybe_unused]] static const bool kHasTemplate##Class =                                                 \
        ::Game::UIResPathAttribute::Attach(typeid(Class), {templatePath})

namespace Game {

class BaseWindow;

/// The resource path of a window class's template.
struct UIResPathAttribute {
    /// For start-up only; `UI_WINDOW` calls it.
    static bool Attach(std::type_index windowClass, UIResPathAttribute attribute);

    /// Nothing if the class itself has no attribute.
    static std::optional<std::string> GetResourcePathFromAttribute(std::type_index windowClass);

    std::string path;
};

/// A window class as a value, for choosing a window at run time.
struct WindowClass {
    template <class T>
    static const WindowClass& Of() {
        static const WindowClass windowClass{
            typeid(T), []() -> std::unique_ptr<BaseWindow> { return std::make_unique<T>(); }};
        return windowClass;
    }

    std::string Name() const { return engine::TypeName(type); }

    const std::type_info& type;
    std::unique_ptr<BaseWindow> (*create)();
};

} // namespace Game
