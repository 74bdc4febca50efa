/*
 * Links the live clocks through _previous, so that the time is read from the newest one, or from
 * the system when there is none.
 */
#include "engine/core/WallClock.h"

#include <chrono>

#include "engine/core/Time.h"

namespace engine {
namespace {

WallClock* g_current = nullptr;

double SystemSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

WallClock::WallClock() : _previous(g_current) { g_current = this; }

WallClock::~WallClock() {
    // Clocks must go in reverse order of creation, since each keeps a plain pointer to the one
    // before.
    if (g_current == this) g_current = _previous;
}

double WallClock::NowSeconds() { return g_current ? g_current->Seconds() : SystemSeconds(); }

double SystemWallClock::Seconds() const { return SystemSeconds(); }

double GameTimeWallClock::Seconds() const { return _start + Time::unscaledTime(); }

}  // namespace engine
