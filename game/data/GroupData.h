#pragma once

#include <memory>
#include <vector>

#include "game/config/ChapterStageConfig.h"
#include "game/config/GroupConfig.h"

namespace flankfist {

class FoeData;
class WaveData;

// One group of a wave and its clock. The group waits until its clock reaches firstDelay, then
// releases one foe per elapsed interval (the clock restarts at each release) and is over one
// more interval after its last foe. Owned by its WaveData, which steps its clock.
class GroupData {
public:
    // `groupId` is the wave's signed entry: its sign flips the sides of the group's foes.
    GroupData(WaveData& waveData, int groupId, GroupConfig groupConfig,
              std::shared_ptr<const ChapterStageConfig> chapterStageConfig, double firstDelay);

    // Clock time the group waits before its next release: firstDelay before the first, then
    // the group's intervals in turn, the last repeating.
    double interval() const;
    // How far the clock may jump while the wave has no living foe, so that the next release
    // comes half a second later: max(0, interval - clock - 0.5).
    double nextDelay() const;
    void update(double dt) { currentDelay += dt; }
    // The foes released now (possibly none); the list is reused by the next call.
    const std::vector<std::shared_ptr<FoeData>>& checkGroupOver();
    void revive();

    WaveData& waveData() const { return *_waveData; }
    const GroupConfig& groupConfig() const { return _groupConfig; }

    bool over = false;
    int currentEnemyIndex = 0;  // spawn steps done
    double currentDelay = 0;    // seconds on the clock since the start or the last release
    double firstDelay;
    int direction;  // +1, -1, or 0 for an entry of 0
    std::vector<std::shared_ptr<FoeData>> currentEnemyDatas;

private:
    // The interval is up and a step is left: its foes. Kept out of checkGroupOver, so that the
    // frames before it and after the last pay only for the clock's test.
    const std::vector<std::shared_ptr<FoeData>>& ReleaseNext();

    WaveData* _waveData;
    GroupConfig _groupConfig;
    std::shared_ptr<const ChapterStageConfig> _chapterStageConfig;
};

}  // namespace flankfist
