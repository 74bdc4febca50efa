#pragma once

namespace flankfist {

// What a property row of the main screen shows; the value indexes PropertyName, the row colours
// and the row backgrounds.
enum class Property { Atk = 0, Hp = 1, Gold = 2, Mineral = 3, Max = 4 };

}  // namespace flankfist
