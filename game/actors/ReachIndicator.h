#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/ComponentRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/actors/FrontCandidates.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerVo.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace flankfist {

// Two zones on the floor, one each side of the hero, as deep as a blow to that side can reach
// (the blow's own reach plus the wind-up's closing-in). A zone lights while a strike to its side
// would land now — Player::StrikeWouldLand, the very tests the blow makes — and stays a faint strip
// otherwise. It hangs under the hero's health bar, so it shows exactly while the bar does (in
// battle, alive). Reads the hero, never changes it. Worked out again only on a frame in which
// something it reads changed, the foes' changes told by the registry's spot table; so it is for
// LateUpdate, where no foe moves, falls or leaves.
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

    // Everything the zones are worked out from: the foes (the registry, their places and lives,
    // told by the spot table's version), the front foes' footprints, the hero's place, turn,
    // footprint, bar and blow, and the frame's time step the wind-up is followed at.
    struct Inputs {
        std::uint64_t foes = 0;
        engine::Vec2 rightSize{};
        engine::Vec2 leftSize{};
        engine::Vec3 heroAt{};
        engine::Vec3 heroScale{};
        engine::Vec2 heroSize{};
        engine::Vec3 barAt{};
        engine::Vec3 barScale{};
        PlayerVo vo{};
        float dt = 0;
        bool operator==(const Inputs&) const = default;
        // The zones' places and sizes are worked out from these alone: the same to the bit, the
        // same places and sizes (a 0 turned -0 still lays them out again).
        bool SameShape(const Inputs& other) const;
    };
    Inputs InputsNow() const;
    // Lights each zone as a strike to its side would land; its places and sizes are laid out
    // again only when `reshaped`, its colours when that or its light changed.
    void LayOut(bool reshaped);

    engine::ComponentRef<Player> _hero;
    std::array<engine::SpriteRenderer*, 2> _zones{};
    std::array<engine::SpriteRenderer*, 2> _edges{};
    std::array<bool, 2> _lit{};
    FrontCandidates _candidates;   // as last found, at _inputs->heroAt.y
    Player::FrontTargets _fronts;  // as last found, valid while _inputs->foes is the table's version
    std::optional<Inputs> _inputs;  // as last laid out; none before the first time
};

}  // namespace flankfist
