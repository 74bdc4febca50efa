#pragma once

#include <string>
#include <typeinfo>

namespace engine::mvc {

// Readable name of a type for error messages: "int", "float", "std::string", otherwise the
// compiler's demangled name.
std::string TypeName(const std::type_info& type);

}  // namespace engine::mvc
