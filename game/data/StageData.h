#pragma once

#include <memory>
#include <vector>

#include "game/config/ChapterStageConfig.h"

namespace flankfist {

class WaveData;

// One stage being fought: hands out its waves one at a time and counts the foes defeated. Owned
// by the level controller for the length of the stage. Every wave is made from the tables when
// the stage starts, so a wave's start makes nothing in the middle of the battle. Main thread only.
class StageData {
public:
    explicit StageData(std::shared_ptr<const ChapterStageConfig> chapterStageConfig);

    // The next wave, started with the stage's interval as its start delay; nothing (and `over`
    // set) when every wave has been handed out.
    std::shared_ptr<WaveData> checkStageOver();
    // For a continue during the wave handed out last: the count goes back to the foes of the
    // waves before it, and that wave is still the current one (the next one follows it).
    void revive();

    int remainEnemyCount() const { return totalEnemyCount - curEnemyCount; }
    // Share of the stage's foes defeated; 0 for a stage without foes.
    double waveBarValue() const;

    const ChapterStageConfig& chapterStageConfig() const { return *_chapterStageConfig; }

    bool over = false;
    int waveIndex = 0;  // waves handed out so far
    int stageIndex = 0;
    int totalEnemyCount = 0;
    int curEnemyCount = 0;  // foes defeated; each foe death adds 1

private:
    std::shared_ptr<const ChapterStageConfig> _chapterStageConfig;
    // In the stage's order; each is let go of when handed out (its foes keep only a weak link to
    // it, so it ends with the level's hold on it).
    std::vector<std::shared_ptr<WaveData>> _waves;
    std::vector<int> _waveFoeCounts;
};

}  // namespace flankfist
