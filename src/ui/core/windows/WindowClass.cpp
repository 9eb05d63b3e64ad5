/*
 * Maps each window class to its template path, filled by static initialisers and looked up by
 * exact type.
 */
#include "ui/core/windows/WindowClass.h"

#include <map>

namespace Game {
namespace {

/// Filled before `main` and only read afterwards.
std::map<std::type_index, UIResPathAttribute>& Attributes() {
    // Local to the function, so it exists before the first `Attach`, whichever source file is
    // initialised first.
    static std::map<std::type_index, UIResPathAttribute> attributes;
    return attributes;
}

} // namespace

bool UIResPathAttribute::Attach(std::type_index windowClass, UIResPathAttribute attribute) {
    // A second attribute for the same class is dropped and gives false.
    return Attributes().emplace(windowClass, std::move(attribute)).second;
}

std::optional<std::string> UIResPathAttribute::GetResourcePathFromAttribute(std::type_index windowClass) {
    const auto found = Attributes().find(windowClass);
    if (found == Attributes().end()) {
        return std::nullopt;
    }
    return found->second.path;
}

} // namespace Game
