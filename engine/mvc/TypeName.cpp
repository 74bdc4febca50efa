/*
 * Names a type for messages: a table of common types is tried first, then the ABI's demangler,
 * then the raw type name.
 */
#include "engine/mvc/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine::mvc {

std::string TypeName(const std::type_info& type) {
    // The bodies the game sends, spelled as its code spells them.
    static const std::unordered_map<std::type_index, const char*> common = {
        {typeid(void), "none"},       {typeid(bool), "bool"},     {typeid(int), "int"},
        {typeid(unsigned), "unsigned"}, {typeid(long), "long"},   {typeid(long long), "long long"},
        {typeid(float), "float"},     {typeid(double), "double"}, {typeid(char), "char"},
        {typeid(std::string), "std::string"}, {typeid(const char*), "const char*"},
    };
    if (const auto it = common.find(type); it != common.end()) {
        return it->second;
    }
    int status = 0;
    // __cxa_demangle allocates its text with malloc, so the pointer is given to std::free rather
    // than delete. On failure status is non-zero and type.name() is returned instead.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace engine::mvc
