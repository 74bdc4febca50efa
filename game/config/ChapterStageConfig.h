#pragma once

#include "game/config/TableRows.h"

#include <vector>

namespace flankfist {

// One stage of a chapter, from its "Chapter" row, with the multipliers the stage applies to
// every foe. Shared read-only by the stage, its waves, groups and foes.
class ChapterStageConfig {
public:
    // `_id` is the stage index within the chapter. Each rate is the row's value in single
    // precision times the matching factor (h, a, d), also in single precision.
    ChapterStageConfig(int _id, const ChapterStruct& config, float h, float a, float d);

    // Foes in all the stage's waves, each wave built from its row (the first wave row when its
    // id is missing).
    int getTotalEnemyCount() const;
    double getTotalEnemyAttackCount(int heroId) const;

    int id;
    int chapterLevel;
    float healthRate;
    float attackRate;
    float defenseRate;
    float interval = 0.1f;  // seconds before a wave's first group
    std::vector<int> waveIds;
};

}  // namespace flankfist
