#pragma once

#include "game/config/LvRewardInfo.h"
#include "game/config/TableRows.h"
#include "game/base/Singleton.h"

namespace flankfist {

// The gold (and, unused by the game, weapons and ore) a battle pays, from the chapter's row of the
// "LvReward" table. Main thread only.
class LvRewardManager : public Singleton<LvRewardManager> {
public:
    // `chapterLv`: the chapter number; `first`: the chapter was completed; `lvId`: 0-based index
    // of the last stage cleared (-1 for none); `totalLv`: the chapter's stage count. A completed
    // chapter pays the row's first-clear reward; a lost battle pays the share
    // lvId / totalLv of its gold (single precision, truncated), and never less than 0.
    LvRewardInfo GetLvReward(int chapterLv, bool first, int lvId, int totalLv) const;

private:
    friend class Singleton<LvRewardManager>;
    LvRewardManager() = default;

    // The row whose ID is `chapterLv`; the first row (with an error logged) when there is none.
    const LvRewardStruct& GetLvRewardConfig(int chapterLv) const;
};

}  // namespace flankfist
