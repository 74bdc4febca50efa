#include "game/fsm/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace Vextor::Framework::Fsm {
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

}  // namespace Vextor::Framework::Fsm
