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
}

std::shared_ptr<WaveData> StageData::checkStageOver() {
    const auto& waveIds = _chapterStageConfig->waveIds;
    if (waveIndex >= static_cast<int>(waveIds.size())) {
        over = true;
        return nullptr;
    }
    WaveConfig config = WaveConfigFor(waveIds[static_cast<std::size_t>(waveIndex)]);
    ++waveIndex;
    return std::make_shared<WaveData>(std::move(config), _chapterStageConfig, _chapterStageConfig->interval);
}

void StageData::revive() {
    const auto& waveIds = _chapterStageConfig->waveIds;
    int defeated = 0;
    for (int i = 0; i + 1 < waveIndex && i < static_cast<int>(waveIds.size()); ++i) {
        defeated += WaveConfigFor(waveIds[static_cast<std::size_t>(i)]).totalEnemyCount();
    }
    curEnemyCount = defeated;
    over = false;
}

double StageData::waveBarValue() const {
    if (totalEnemyCount <= 0) return 0;
    return static_cast<double>(curEnemyCount) / totalEnemyCount;
}

}  // namespace flankfist
