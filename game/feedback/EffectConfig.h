#pragma once

#include <cstdint>

namespace flankfist {

// Effect-action ids, as the combat code asks EffectManager for them. ATTACK3 is reserved: nothing
// is registered under it.
struct EffectConfig {
    static constexpr std::uint32_t ATTACK1 = 1;  // hit spark at the striker's anchor
    static constexpr std::uint32_t ATTACK2 = 2;  // impact at the struck unit
    static constexpr std::uint32_t ATTACK3 = 3;
};

}  // namespace flankfist
