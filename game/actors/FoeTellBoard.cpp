/*
 * Keeps a list of the tells due for a look and walks it once per LateUpdate, refreshing the active
 * ones and dropping those with no reason to stay. Each tell's _listed flag mirrors its presence in
 * the list, so listing is idempotent.
 */
#include "game/actors/FoeTellBoard.h"

#include <algorithm>

#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/FoeTell.h"

namespace flankfist {

void FoeTellBoard::Join() {
    ++_tells;
    // Room for one entry per tell means List never reallocates.
    _listed.reserve(_tells);
}

void FoeTellBoard::Leave(FoeTell& tell) {
    if (tell._listed) {
        std::erase(_listed, &tell);
        tell._listed = false;
    }
    if (_tells > 0) --_tells;
}

void FoeTellBoard::List(FoeTell& tell) {
    if (tell._listed) return;
    tell._listed = true;
    _listed.push_back(&tell);
}

void FoeTellBoard::LateUpdate() {
    EnemyManager& foes = EnemyManager::Instance();
    const std::uint64_t version = foes.SpotsVersion();
    if (version != _spotsVersion) {
        _spotsVersion = version;
        for (const auto& entry : foes.EnemyDict()) {
            if (entry.second != nullptr && entry.second->tell() != nullptr) List(*entry.second->tell());
        }
    }
    const FoeTell::Moment now = FoeTell::Now(version);
    std::size_t kept = 0;
    for (FoeTell* tell : _listed) {
        const bool active = tell->isActiveAndEnabled();
        if (active) tell->Refresh(now);
        // A tell not started yet is listed again when it starts.
        if (!active || (tell->_started && tell->WatchesEveryFrame())) {
            // Kept tells move down in place, as kept never passes the read position. _listed stays
            // true during Refresh, so listing the same tell then appends nothing.
            _listed[kept++] = tell;
        } else {
            tell->_listed = false;
        }
    }
    _listed.resize(kept);
}

}  // namespace flankfist
