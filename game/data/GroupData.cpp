/*
 * Runs one group's release schedule against a clock that its owner advances through update.
 * checkGroupOver does nothing until the current interval has passed, then either releases the next
 * step's foes or marks the group over. A release restarts the clock and moves to the next step,
 * which in turn selects the next interval.
 */
#include "game/data/GroupData.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/config/FoeConfig.h"
#include "game/data/FoeData.h"
#include "game/data/WaveData.h"

namespace flankfist {
namespace {

int SignOf(int value) { return (value > 0) - (value < 0); }

}  // namespace

GroupData::GroupData(WaveData& waveData, int groupId, GroupConfig groupConfig,
                     std::shared_ptr<const ChapterStageConfig> chapterStageConfig, double firstDelay)
    : firstDelay(firstDelay),
      // The group config's id is |groupId|, so groupId / id is the entry's sign; 0 stays 0.
      direction(SignOf(groupId)),
      _waveData(&waveData),
      _groupConfig(std::move(groupConfig)),
      _chapterStageConfig(std::move(chapterStageConfig)) {}

double GroupData::interval() const {
    if (currentEnemyIndex == 0) return firstDelay;
    const auto& intervals = _groupConfig.intervals;
    if (intervals.empty()) return 0;
    // Step 0 uses firstDelay, so the list is read one behind: with {3, 1}, step 1 waits 3, and
    // steps 2 and 3 wait 1.
    const auto index = std::min(static_cast<std::size_t>(currentEnemyIndex - 1), intervals.size() - 1);
    return intervals[index];
}

// With an interval of 4 and the clock at 1 this gives 2.5, leaving half a second to run.
double GroupData::nextDelay() const { return std::max(0.0, interval() - currentDelay - 0.5); }

const std::vector<std::shared_ptr<FoeData>>& GroupData::checkGroupOver() {
    currentEnemyDatas.clear();
    if (currentDelay < interval()) return currentEnemyDatas;
    if (currentEnemyIndex >= static_cast<int>(_groupConfig.enemyGroups.size())) {
        over = true;
        return currentEnemyDatas;
    }
    return ReleaseNext();
}

const std::vector<std::shared_ptr<FoeData>>& GroupData::ReleaseNext() {
    const auto& step = _groupConfig.enemyGroups[static_cast<std::size_t>(currentEnemyIndex)];
    for (const int entry : step) {
        // The two signs multiply: entry -7 in a group of direction -1 becomes 7, so foe 7 enters
        // with side +1.
        const int signedId = entry * direction;
        FoeConfig config;
        config.initialize(std::abs(signedId));
        currentEnemyDatas.push_back(std::make_shared<FoeData>(std::move(config), _chapterStageConfig,
                                                              _waveData->weak_from_this(),
                                                              static_cast<float>(SignOf(signedId))));
    }
    // Time beyond the interval is dropped, not carried into the next wait.
    currentDelay = 0;
    ++currentEnemyIndex;
    return currentEnemyDatas;
}

void GroupData::revive() {
    currentEnemyIndex = 0;
    currentDelay = 0;
    over = false;
}

}  // namespace flankfist
