/*
 * Holds a stage's scaled multipliers and wave ids, and answers totals by building each wave from
 * its table row on demand and adding up what the waves report.
 */
#include "game/config/ChapterStageConfig.h"

#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"
#include "game/config/WaveConfig.h"

namespace flankfist {
namespace {

// Builds a new wave on each call; nothing is cached, so a total costs one row lookup per wave id.
WaveConfig WaveOf(int waveId) {
    WaveConfig wave;
    wave.initialize(waveId, RowById(GameJson::WaveJson, waveId));
    return wave;
}

}  // namespace

// A row rate of 1.5 with a factor of 2 gives 3.
ChapterStageConfig::ChapterStageConfig(int _id, const ChapterStruct& config, float h, float a, float d)
    : id(_id),
      chapterLevel(config.ChapterLevel),
      healthRate(static_cast<float>(config.healthRate) * h),
      attackRate(static_cast<float>(config.attackRate) * a),
      defenseRate(static_cast<float>(config.defenseRate) * d),
      waveIds(config.Wave) {}

// A wave id listed twice is counted twice, and a stage without waves gives 0.
int ChapterStageConfig::getTotalEnemyCount() const {
    int count = 0;
    for (const int waveId : waveIds) count += WaveOf(waveId).totalEnemyCount();
    return count;
}

double ChapterStageConfig::getTotalEnemyAttackCount(int heroId) const {
    double count = 0;
    for (const int waveId : waveIds) count += WaveOf(waveId).totalEnemyAttackCount(heroId);
    return count;
}

}  // namespace flankfist
