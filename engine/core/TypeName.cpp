#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    if (status != 0 || demangled == nullptr) {
        return mangled;
    }
    return demangled.get();
}

// The part after the last "::" that is not inside template arguments or parentheses, so
// "a::b::Foo<c::Bar>" gives "Foo<c::Bar>" and "(anonymous namespace)::Foo" gives "Foo".
std::string PlainName(std::string_view full) {
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return std::string(full.substr(start));
}

}  // namespace

const TypeName& TypeName::Of(std::type_index type) {
    // Node-based: references to entries survive later insertions.
    static std::unordered_map<std::type_index, TypeName> cache;
    if (const auto found = cache.find(type); found != cache.end()) {
        return found->second;
    }
    std::string full = Demangle(type.name());
    std::string plain = PlainName(full);
    return cache.emplace(type, TypeName{std::move(full), std::move(plain)}).first->second;
}

std::string TypeName::Readable(const std::type_info& type) {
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
    return Of(std::type_index(type)).full;
}

}  // namespace engine
