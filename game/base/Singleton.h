#pragma once

// Base of every process-wide manager: `class AudioManager : public Singleton<AudioManager>`.
//
// The instance is made on the first call of Instance(), by T's parameterless constructor, and that
// constructor runs exactly once even when several threads ask at the same moment (the C++ rules for
// function-local statics guard it). Managers usually keep their constructor private; they then
// declare `friend class Singleton<AudioManager>;` so that only this base can make one.
//
// T's constructor must not call T::Instance(): the instance does not exist yet, and re-entering its
// own initialisation is undefined.
//
// There is no teardown: the instance is deliberately never destroyed, so no manager can be torn down
// at exit while another one still reaches it. Anything that must reach disk (the saved game) is
// written explicitly when the application pauses or quits, never from a destructor.
namespace flankfist {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        static T* const instance = new T();
        return *instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace flankfist
