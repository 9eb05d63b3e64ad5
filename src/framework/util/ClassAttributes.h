#pragma once

#include <map>
#include <stdexcept>
#include <typeindex>

namespace Game {
namespace GameUtil {

/// The classes that carry an attribute of type `A`, each with its attribute. It is complete before `main`.
template <class A>
std::map<std::type_index, A>& GetAllTypeWithAttribute() {
    static std::map<std::type_index, A> classes;
    return classes;
}

} // namespace GameUtil

/// For initialising a static beside the class. A class carries at most one attribute of a type.
template <class Class, class A>
bool AttachAttribute(A attribute) {
    if (!GameUtil::GetAllTypeWithAttribute<A>().emplace(typeid(Class), std::move(attribute)).second) {
        throw std::logic_error("a class has the same attribute twice");
    }
    return true;
}

} // namespace Game
