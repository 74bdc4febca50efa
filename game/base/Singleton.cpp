#include "game/base/Singleton.h"

#include <vector>

namespace flankfist {
namespace {

struct Forgets {
    std::mutex guard;
    std::vector<void (*)()> all;
};

Forgets& Registered() {
    static Forgets* const forgets = new Forgets();  // reached by managers made at any time, never destroyed
    return *forgets;
}

}  // namespace

namespace singleton_detail {

void RegisterForget(void (*forget)()) {
    Forgets& forgets = Registered();
    const std::lock_guard<std::mutex> lock(forgets.guard);
    forgets.all.push_back(forget);
}

}  // namespace singleton_detail

void ForgetSingletons() {
    Forgets& forgets = Registered();
    const std::lock_guard<std::mutex> lock(forgets.guard);
    for (void (*forget)() : forgets.all) {
        forget();
    }
}

}  // namespace flankfist
