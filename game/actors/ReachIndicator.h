#pragma once

#include <array>
#include <memory>

#include "engine/core/ComponentRef.h"
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace flankfist {

class Player;

// Two zones on the floor, one each side of the hero, as deep as a blow to that side can reach
// (the blow's own reach plus the wind-up's closing-in). A zone lights while a strike to its side
// would land now — Player::StrikeWouldLand, the very tests the blow makes — and stays a faint strip
// otherwise. It hangs under the hero's health bar, so it shows exactly while the bar does (in
// battle, alive). Reads the hero, never changes it.
class ReachIndicator final : public engine::Component {
public:
    // The indicator of `hero`, on an object of its own under the hero's health bar; none for a
    // hero without a bar.
    static ReachIndicator* Attach(Player& hero);

    // Whether the zone on side `dir` (-1 left, +1 right) was lit by the last frame it showed.
    bool lit(int dir) const { return _lit[Side(dir)]; }

protected:
    void LateUpdate() override;

private:
    static std::size_t Side(int dir) { return dir < 0 ? 0 : 1; }

    engine::ComponentRef<Player> _hero;
    std::array<engine::SpriteRenderer*, 2> _zones{};
    std::array<engine::SpriteRenderer*, 2> _edges{};
    std::array<bool, 2> _lit{};
};

}  // namespace flankfist
