/*
 * Runs a wave's groups on their clocks and gathers the foes they release. Each update first drops
 * dead foes, then chooses the time step, advances the groups and collects their releases, in that
 * order, because the step depends on whether a living foe is left.
 */
#include "game/data/WaveData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/data/FoeData.h"
#include "game/progress/GameGlobalData.h"

namespace flankfist {

WaveData::WaveData(WaveConfig waveConfig, std::shared_ptr<const ChapterStageConfig> chapterStageConfig,
                   double waveInterval)
    : _waveConfig(std::move(waveConfig)), _chapterStageConfig(std::move(chapterStageConfig)) {
    const std::size_t count = std::min(_waveConfig.groups.size(), _waveConfig.groupConfigs.size());
    groups.reserve(count);  // the groups point back at this wave; it never moves
    double start = waveInterval;
    for (std::size_t i = 0; i < count; ++i) {
        const GroupConfig& groupConfig = _waveConfig.groupConfigs[i];
        groups.emplace_back(*this, _waveConfig.groups[i], groupConfig, _chapterStageConfig, start);
        // With a start delay of 2, a first group needing 10 blows and 0.5 seconds per blow, the
        // second group starts at 2 + 10 * 0.5 = 7.
        start += groupConfig.totalAttackCount(GameGlobalData::HeroID) * _waveConfig.attackTime;
    }
}

void WaveData::forgetTheDead() {
    // A foe may be made dead (no health at all): those that joined are always looked at once.
    const std::uint64_t fallsAndRises = HealthData::fallsAndRises();
    // The counter is not kept per wave, so a change may come from a unit outside this list and
    // cost a pass that removes nothing.
    if (!_joinedUnseen && fallsAndRises == _fallsAndRisesSeen) return;
    std::erase_if(enemyDatas, [](const std::shared_ptr<FoeData>& foe) { return foe->dead(); });
    _fallsAndRisesSeen = fallsAndRises;
    _joinedUnseen = false;
}

const std::vector<std::shared_ptr<FoeData>>& WaveData::update(double dt) {
    forgetTheDead();

    double step = dt;
    if (enemyDatas.empty()) {
        double soonest = std::numeric_limits<double>::infinity();
        for (const GroupData& group : groups) {
            if (!group.over) soonest = std::min(soonest, group.nextDelay());
        }
        // With dt 0.02 and a soonest delay of 3, every group moves on by 3, which keeps their
        // spacing; a delay shorter than dt, or no group left to release, keeps the plain dt.
        if (soonest != std::numeric_limits<double>::infinity() && soonest >= dt) step = soonest;
    }
    for (GroupData& group : groups) group.update(step);

    currentEnemyDatas.clear();
    bool allOver = true;
    for (GroupData& group : groups) {
        const auto& released = group.checkGroupOver();
        if (!released.empty()) currentEnemyDatas.insert(currentEnemyDatas.end(), released.begin(), released.end());
        allOver = allOver && group.over;
    }
    over = allOver;
    if (!currentEnemyDatas.empty()) {
        enemyDatas.insert(enemyDatas.end(), currentEnemyDatas.begin(), currentEnemyDatas.end());
        _joinedUnseen = true;
    }
    return currentEnemyDatas;
}

void WaveData::revive() {
    enemyDatas.clear();
    currentEnemyDatas.clear();
    // _joinedUnseen needs no reset: the list is empty and the next release sets it.
    for (GroupData& group : groups) group.revive();
    over = false;
}

}  // namespace flankfist
