#pragma once

namespace flankfist {

// Kinds of hero template the hero manager can load.
enum class PlayerType {
    None = 0,
    Knuckles = 1,
    Sword = 2,
    Max = 3,
};

}  // namespace flankfist
