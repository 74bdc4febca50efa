/*
 * Builds a battle's reward record from two amounts and a list of weapon texts. Init hands each
 * text with a single colon to ParseWeaponText, which has DecimalInteger read both halves; a
 * failure comes back as an empty optional, and Init does the logging.
 */
#include "game/config/LvRewardInfo.h"

#include "game/base/MrgLog.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace flankfist {
namespace {

// Reads a whole int, allowing spaces around it; "3x", an empty text or a number too large for int
// gives nothing.
std::optional<int> DecimalInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars does not accept a leading plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::pair<int, int>> LvRewardInfo::ParseWeaponText(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Checked here as well as in Init, because this method is public and can be called on its own.
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) return std::nullopt;
    const auto weaponId = DecimalInteger(text.substr(0, colon));
    const auto count = DecimalInteger(text.substr(colon + 1));
    if (!weaponId || !count) return std::nullopt;
    return std::pair{*weaponId, *count};
}

LvRewardInfo LvRewardInfo::Init(int gold, const std::vector<std::string>* weaponDic, int coahuilite) {
    LvRewardInfo info;
    info._gold = gold;
    if (weaponDic != nullptr) {
        for (const std::string& text : *weaponDic) {
            // A text without exactly one colon is skipped quietly; one with a colon but no two
            // numbers is a table error worth a warning.
            if (std::count(text.begin(), text.end(), ':') != 1) continue;
            const auto parsed = ParseWeaponText(text);
            if (!parsed) {
                MrgLog::LogWarning("LvReward: weapon reward \"" + text + "\" is not \"weaponId:count\"; skipped");
                continue;
            }
            // Assignment replaces: "7:2" followed by "7:5" leaves 5, not 7.
            info._weapon[parsed->first] = parsed->second;
        }
    }
    info._coahuilite = coahuilite;
    return info;
}

}  // namespace flankfist
