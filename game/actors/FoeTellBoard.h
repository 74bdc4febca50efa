#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace flankfist {

class FoeTell;

// Refreshes the foes' tells once a frame, in its LateUpdate, so a tell at rest costs nothing:
// - every tell of the registry, when the spot table has moved on (a foe came, left, moved, fell
//   or rose);
// - otherwise only the tells listed: those that asked (FoeTell::Wake: a wind-up began or ended,
//   the foe's data, rim or scale changed, the tell started) and those that must look every frame
//   (FoeTell::WatchesEveryFrame), which stay listed while they must.
// A tell whose object is inactive is passed over and stays listed until it is active again. One
// per world, made by the registry with its first foe; it never allocates after a tell joined.
// Main thread only.
class FoeTellBoard final : public engine::Component {
public:
    // A new tell: the list keeps room for every tell there is.
    void Join();
    // A tell being destroyed: off the list, its room given back.
    void Leave(FoeTell& tell);
    // Puts `tell` on the list for the next LateUpdate (once).
    void List(FoeTell& tell);

protected:
    void LateUpdate() override;

private:
    std::vector<FoeTell*> _listed;
    std::size_t _tells = 0;
    std::uint64_t _spotsVersion = 0;  // the spot table's version at the last LateUpdate; 0: none
};

}  // namespace flankfist
