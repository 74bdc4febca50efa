#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flankfist {

// The reward of one battle: gold, weapons by id with their counts, and the second currency.
class LvRewardInfo {
public:
    // A new record. `weaponDic` (may be null) holds texts "weaponId:count"; a text without
    // exactly one colon, or whose parts are not decimal integers, is skipped (the latter with a
    // warning); a later text for the same weapon id wins.
    static LvRewardInfo Init(int gold, const std::vector<std::string>* weaponDic, int coahuilite);

    // (weapon id, count) of a text "weaponId:count" with two decimal integers, else nothing.
    static std::optional<std::pair<int, int>> ParseWeaponText(std::string_view text);

    int GetGold() const { return _gold; }
    const std::map<int, int>& GetWeapon() const { return _weapon; }
    int GetCoahuilite() const { return _coahuilite; }

private:
    int _gold = 0;
    std::map<int, int> _weapon;
    int _coahuilite = 0;
};

}  // namespace flankfist
