#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

// The names of a type as the code shows them.
//
// `full` is the demangled, namespace-qualified name ("flankfist::EnemyMove"); the game's state
// machines key their states by it. `plain` drops the enclosing namespaces and classes
// ("EnemyMove"); it is what traces show. Readable() is the name for messages about values.
//
// Two classes can only share a full name when both sit in anonymous namespaces of different files;
// a user keying by full name must also check the exact type (the machines do).
struct TypeName {
    std::string full;
    std::string plain;

    // Names are worked out once per class and kept for the life of the process, so the reference
    // stays valid forever. Main thread only: the cache is not locked.
    static const TypeName& Of(std::type_index type);

    template <typename TClass>
    static const TypeName& Of() {
        return Of(std::type_index(typeid(TClass)));
    }

    // For messages: "none" for void, the common value types as code spells them ("int", "float",
    // "std::string", "const char*"), any other type by its full name.
    static std::string Readable(const std::type_info& type);
};

}  // namespace engine
