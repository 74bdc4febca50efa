#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/config/ChapterStageConfig.h"
#include "game/config/WaveConfig.h"
#include "game/data/GroupData.h"

namespace flankfist {

class FoeData;

// One wave being fought: its groups, each on its own clock, and the foes it has released that
// are not yet seen dead. Group i starts once the earlier groups' foes could have been beaten:
// at the start delay plus, for each earlier group, its blows needed times the wave's seconds per
// blow. While none of the wave's foes is alive the clocks jump forward, so the next foe comes
// half a second later instead of after its full interval.
//
// Made by StageData::checkStageOver and always held by a shared_ptr: released foes keep a weak
// link to their wave. Main thread only.
class WaveData : public std::enable_shared_from_this<WaveData> {
public:
    WaveData(WaveConfig waveConfig, std::shared_ptr<const ChapterStageConfig> chapterStageConfig,
             double waveInterval);
    WaveData(const WaveData&) = delete;
    WaveData& operator=(const WaveData&) = delete;

    // One level tick: the foes released during it (possibly none). The list is reused by the
    // next update; consume it at once.
    const std::vector<std::shared_ptr<FoeData>>& update(double dt);
    // Back to the wave's start, same group start times; the released foes are forgotten.
    void revive();

    const WaveConfig& waveConfig() const { return _waveConfig; }
    const std::shared_ptr<const ChapterStageConfig>& chapterStageConfig() const { return _chapterStageConfig; }

    bool over = false;  // every group has released all its foes
    std::vector<GroupData> groups;
    std::vector<std::shared_ptr<FoeData>> enemyDatas;         // released, not yet seen dead
    std::vector<std::shared_ptr<FoeData>> currentEnemyDatas;  // released by the latest update

private:
    // Drops the dead from enemyDatas, asking each foe only when one may have fallen or risen,
    // or foes joined, since the list was last looked through.
    void forgetTheDead();

    WaveConfig _waveConfig;
    std::shared_ptr<const ChapterStageConfig> _chapterStageConfig;
    std::uint64_t _fallsAndRisesSeen = 0;
    bool _joinedUnseen = true;
};

}  // namespace flankfist
