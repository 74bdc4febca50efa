#include "game/progress/LvRewardManager.h"

#include <limits>

#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

// A lost battle's gold: (lvId / totalLv) x FirstGold in single precision, truncated towards zero.
// Losing on the first stage passes lvId -1, for which the share would be negative and the result
// screen would take gold away; no battle costs gold, so such a share pays 0.
int FailureGold(int firstGold, int lvId, int totalLv) {
    if (totalLv <= 0) {
        MrgLog::LogError("level reward asked for a chapter of ", totalLv, " stages; paying 0");
        return 0;
    }
    const float gold = static_cast<float>(lvId) / static_cast<float>(totalLv) * static_cast<float>(firstGold);
    if (!(gold > 0)) return 0;
    if (gold >= 2147483648.0F) return std::numeric_limits<int>::max();  // keeps the conversion defined
    return static_cast<int>(gold);
}

}  // namespace

const LvRewardStruct& LvRewardManager::GetLvRewardConfig(int chapterLv) const {
    const auto& rows = GameJson::LvRewardJson;
    for (const LvRewardStruct& row : rows) {
        if (row.ID == chapterLv) return row;
    }
    MrgLog::LogError("============获取关卡奖励配置失败====chapterLv=", chapterLv);
    return rows.empty() ? EmptyRowOf<LvRewardStruct>() : rows.front();
}

LvRewardInfo LvRewardManager::GetLvReward(int chapterLv, bool first, int lvId, int totalLv) const {
    const LvRewardStruct& row = GetLvRewardConfig(chapterLv);
    if (first) return LvRewardInfo::Init(row.FirstGold, &row.FirstWeapon, row.FirstCoahuilite);
    return LvRewardInfo::Init(FailureGold(row.FirstGold, lvId, totalLv), nullptr, 0);
}

}  // namespace flankfist
