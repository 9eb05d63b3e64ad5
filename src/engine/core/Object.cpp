/*
 * Makes class names readable and throws when a null `Ref` is used.
 */
#include "engine/core/Object.h"

#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first `<` leaves scopes inside template arguments alone:
    // `a::B<c::D>` gives `B<c::D>`.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowNullReference() {
    throw std::logic_error("an object was used that is absent or destroyed");
}

} // namespace engine
