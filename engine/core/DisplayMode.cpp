/*
 * Remembers the window mode and routes changes through two optional callbacks, the applier first,
 * since its answer is what gets stored and observed.
 */
#include "engine/core/DisplayMode.h"

#include <utility>

namespace engine::display {
namespace {

bool fullscreenChosen = false;

// A function-local static is built on first use, whatever the order of static initialisation.
std::function<bool(bool)>& Applier() {
    static std::function<bool(bool)> applier;
    return applier;
}

std::function<void(bool)>& Observer() {
    static std::function<void(bool)> observer;
    return observer;
}

}  // namespace

void SetFullscreen(bool fullscreen) {
    fullscreenChosen = Applier() ? Applier()(fullscreen) : fullscreen;
    if (Observer()) Observer()(fullscreenChosen);
}

bool IsFullscreen() { return fullscreenChosen; }

void SetFullscreenApplier(std::function<bool(bool fullscreen)> apply) { Applier() = std::move(apply); }

void SetFullscreenObserver(std::function<void(bool fullscreen)> observe) { Observer() = std::move(observe); }

}  // namespace engine::display
