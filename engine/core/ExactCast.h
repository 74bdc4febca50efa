#pragma once

#include <type_traits>
#include <typeinfo>

namespace engine {

// `object` as a T, or null (null for null). A final class is told by its exact type, which is
// cheaper than a dynamic_cast, above all one that fails; other classes go through dynamic_cast.
template <class T, class Base>
T* CastTo(Base* object) {
    static_assert(std::is_base_of_v<Base, T>);
    if constexpr (std::is_final_v<T>) {
        return object != nullptr && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

}  // namespace engine
