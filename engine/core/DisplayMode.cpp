#include "engine/core/DisplayMode.h"

#include <utility>

namespace engine::display {
namespace {

bool fullscreenChosen = false;
std::function<void(bool)>& Applier() {
    static std::function<void(bool)> applier;
    return applier;
}

}  // namespace

void SetFullscreen(bool fullscreen) {
    fullscreenChosen = fullscreen;
    if (Applier()) Applier()(fullscreen);
}

bool IsFullscreen() { return fullscreenChosen; }

void SetFullscreenApplier(std::function<void(bool fullscreen)> apply) { Applier() = std::move(apply); }

}  // namespace engine::display
