/*
 * Builds all waves of a stage from its wave ids at construction, then hands them out in order and
 * keeps the progress count. waveIndex drives both the hand-out and the count after a continue.
 */
#include "game/data/StageData.h"

#include <utility>

#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"
#include "game/config/WaveConfig.h"
#include "game/data/WaveData.h"

namespace flankfist {
namespace {

WaveConfig WaveConfigFor(int waveId) {
    WaveConfig config;
    config.initialize(waveId, RowById(GameJson::WaveJson, waveId));
    return config;
}

}  // namespace

StageData::StageData(std::shared_ptr<const ChapterStageConfig> chapterStageConfig)
    : _chapterStageConfig(std::move(chapterStageConfig)) {
    totalEnemyCount = _chapterStageConfig->getTotalEnemyCount();
    _waves.reserve(_chapterStageConfig->waveIds.size());
    for (const int waveId : _chapterStageConfig->waveIds) {
        WaveConfig config = WaveConfigFor(waveId);
        // Counted before config is moved into the wave, and kept apart because the wave itself is
        // given away later.
        _waveFoeCounts.push_back(config.totalEnemyCount());
        _waves.push_back(std::make_shared<WaveData>(std::move(config), _chapterStageConfig, _chapterStageConfig->interval));
    }
}

std::shared_ptr<WaveData> StageData::checkStageOver() {
    if (waveIndex >= static_cast<int>(_waves.size())) {
        over = true;
        return nullptr;
    }
    return std::move(_waves[static_cast<std::size_t>(waveIndex++)]);
}

void StageData::revive() {
    int defeated = 0;
    // The wave handed out last is left out: with waves of 5, 8 and 6 foes and waveIndex 3, the
    // count becomes 5 + 8 = 13.
    for (int i = 0; i + 1 < waveIndex && i < static_cast<int>(_waveFoeCounts.size()); ++i) {
        defeated += _waveFoeCounts[static_cast<std::size_t>(i)];
    }
    curEnemyCount = defeated;
    over = false;
}

double StageData::waveBarValue() const {
    if (totalEnemyCount <= 0) return 0;
    return static_cast<double>(curEnemyCount) / totalEnemyCount;
}

}  // namespace flankfist
