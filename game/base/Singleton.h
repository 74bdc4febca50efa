#pragma once

#include <atomic>
#include <mutex>

// Base of every process-wide manager: `class AudioManager : public Singleton<AudioManager>`.
//
// The instance is made on the first call of Instance(), by T's parameterless constructor, and that
// constructor runs exactly once even when several threads ask at the same moment. Managers usually
// keep their constructor private; they then declare `friend class Singleton<AudioManager>;` so that
// only this base can make one.
//
// T's constructor must not call T::Instance(): the instance does not exist yet, and re-entering its
// own initialisation would wait for itself.
//
// There is no teardown: an instance is deliberately never destroyed, so no manager can be torn down
// at exit while another one still reaches it. Anything that must reach disk (the saved game) is
// written explicitly when the application pauses or quits, never from a destructor.
namespace flankfist {

// Every manager made so far starts over: the next Instance() of each makes a fresh one, as in a
// fresh process. The instances made before are left alone, never destroyed (see above). For a
// process that plays one game after another (a simulator's worker), once a game is gone; while no
// other thread reaches a manager.
void ForgetSingletons();

namespace singleton_detail {
// Adds a manager type's forgetting to what ForgetSingletons does. Thread-safe.
void RegisterForget(void (*forget)());
}  // namespace singleton_detail

template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (T* made = _instance.load(std::memory_order_acquire)) {
            return *made;
        }
        return Make();
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // Out of line and cold, so that Instance() inlines into its callers as the bare load and test.
    [[gnu::cold, gnu::noinline]] static T& Make() {
        static std::mutex making;
        const std::lock_guard<std::mutex> lock(making);
        T* made = _instance.load(std::memory_order_relaxed);
        if (made == nullptr) {
            made = new T();
            _instance.store(made, std::memory_order_release);
            static const bool registered = (singleton_detail::RegisterForget(&Forget), true);
            (void)registered;
        }
        return *made;
    }

    static void Forget() { _instance.store(nullptr, std::memory_order_release); }

    static inline std::atomic<T*> _instance{nullptr};
};

}  // namespace flankfist
