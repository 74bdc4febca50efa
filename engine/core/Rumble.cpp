/*
 * Keeps one process-wide player and hands it each non-empty pulse; installing an empty function
 * turns playback off.
 */
#include "engine/core/Rumble.h"

#include <utility>

namespace engine::rumble {
namespace {

Player& Installed() {
    static Player player;
    return player;
}

}  // namespace

void Install(Player player) { Installed() = std::move(player); }

void Play(const std::vector<Segment>& pulse) {
    if (Installed() && !pulse.empty()) Installed()(pulse);
}

}  // namespace engine::rumble
