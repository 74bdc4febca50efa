#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Vextor::Framework::Fsm {

// The names of a class as the machines use them.
//
// `full` is the demangled, namespace-qualified name ("flankfist::EnemyMove"); it is the class's part
// of a state's registry key. `plain` drops the enclosing namespaces and classes ("EnemyMove"); it is
// what traces and messages show.
//
// Two classes can only share a full name when both sit in anonymous namespaces of different files;
// the machines refuse such a pair in one machine and check the exact type on every lookup, so a
// shared name can never hand out the wrong class.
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
};

}  // namespace Vextor::Framework::Fsm
