/*
 * Turns the --upgrades text into a plan and applies that plan to the shop's shared state. Parse
 * accepts two keywords or a list of name=level parts, and Text writes a plan back in the same
 * form. ApplyUpgradePlan either writes the fixed levels straight into PlayerUpgradeManager or adds
 * earlier rewards to GameGlobalData::gold and shops until nothing can be bought. Both ways end by
 * refreshing the hero's values.
 */
#include "game/sim/UpgradePlan.h"

#include <charconv>
#include <vector>

#include "game/actors/PlayerManager.h"
#include "game/config/GameJson.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/LvRewardManager.h"
#include "game/progress/PlayerUpgradeManager.h"

namespace flankfist {
namespace {

// Parse rejects levels above this; ApplyUpgradePlan checks no upper bound on fixed levels itself.
constexpr int MAX_LEVEL = 1000;

// Keeps empty parts: "atk=3," gives "atk=3" and "", and an empty text gives one empty part. Parse
// therefore rejects a stray comma instead of skipping it. The views point into `text`, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::optional<UpgradePlan> UpgradePlan::Parse(std::string_view text, std::string& error) {
    UpgradePlan plan;
    if (text == "none") return plan;
    if (text == "affordable") {
        plan.affordable = true;
        return plan;
    }
    bool seenAtk = false;
    bool seenHp = false;
    for (const std::string_view part : Split(text, ',')) {
        const std::size_t equals = part.find('=');
        const std::string_view name = part.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view{} : part.substr(equals + 1);
        int level = -1;
        const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), level);
        // The number must fill the whole value: "atk=3x" stops early at the x, "atk=" has no
        // digits, and "atk=-1" parses but falls below 0. A part without an equals sign fails here
        // too.
        if (equals == std::string_view::npos || failure != std::errc() || end != value.data() + value.size() ||
            level < 0 || level > MAX_LEVEL) {
            error = "--upgrades: expected atk=N,hp=N (N from 0 to " + std::to_string(MAX_LEVEL) +
                    "), \"affordable\" or \"none\", got \"" + std::string(text) + "\"";
            return std::nullopt;
        }
        // An unknown name also lands on seenHp, but the test below rejects it before the flag is
        // set. A name left out keeps level 0, so "hp=2" alone is a full plan.
        bool& seen = name == "atk" ? seenAtk : seenHp;
        if ((name != "atk" && name != "hp") || seen) {
            error = "--upgrades: \"" + std::string(name) + "\" is not atk or hp, or is given twice";
            return std::nullopt;
        }
        seen = true;
        (name == "atk" ? plan.atk : plan.hp) = level;
    }
    return plan;
}

std::string UpgradePlan::Text() const {
    if (affordable) return "affordable";
    if (atk == 0 && hp == 0) return "none";
    return "atk=" + std::to_string(atk) + ",hp=" + std::to_string(hp);
}

// The affordable branch adds to the gold already held, so a second call would pay the earlier
// rewards again.
BoughtLevels ApplyUpgradePlan(const UpgradePlan& plan, int chapter) {
    PlayerUpgradeManager& shop = PlayerUpgradeManager::Instance();
    if (!plan.affordable) {
        shop.upgradeAckTimes = plan.atk;
        shop.upgradeHpTimes = plan.hp;
    } else {
        // Chapter 3 collects the rewards of chapters 1 and 2; chapter 1 collects none and shops
        // with the starting gold alone.
        for (int earlier = 1; earlier < chapter; ++earlier) {
            const int stages = GameJson::StageCount(earlier);
            GameGlobalData::gold +=
                LvRewardManager::Instance().GetLvReward(earlier, true, stages - 1, stages).GetGold();
        }
        while (true) {
            const bool atkOpen =
                !shop.isMaxAckLv() && shop.IsUnlockAck(chapter) && shop.GetNextAckTimesCost() <= GameGlobalData::gold;
            const bool hpOpen =
                !shop.isMaxHpLv() && shop.IsUnlockHp(chapter) && shop.GetNextHpTimesCost() <= GameGlobalData::gold;
            if (!atkOpen && !hpOpen) break;
            // With 45 gold, attack at 50 and health at 40, only health is open and is bought. With
            // 60 gold both are open and health still wins, being cheaper.
            const bool buyAtk = atkOpen && (!hpOpen || shop.GetNextAckTimesCost() <= shop.GetNextHpTimesCost());
            const int result = buyAtk ? shop.CostAndUpgradeAck(chapter) : shop.CostAndUpgradeHp(chapter);
            // A refused purchase ends the loop, which could otherwise repeat the same choice
            // forever.
            if (result != PlayerUpgradeManager::BOUGHT) break;
        }
    }
    PlayerManager::Instance().RefreshVO();
    return {shop.upgradeAckTimes, shop.upgradeHpTimes};
}

}  // namespace flankfist
