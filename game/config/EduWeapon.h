#pragma once

#include <array>
#include <string_view>

namespace flankfist {

// Display names of the equipment vocabulary: weapon ranks and equipment slots.
class EduWeapon {
public:
    EduWeapon() = delete;

    // By rank 0..8: ordinary, fine, fine advanced, rare, rare advanced, epic, epic advanced,
    // legendary, legendary advanced.
    static constexpr std::array<std::string_view, 9> StageNames = {
        "普通", "精良", "精良高阶", "稀有", "稀有高阶", "史诗", "史诗高阶", "传奇", "传奇高阶",
    };
    // By slot 0..3: weapon, helmet, clothes, accessory.
    static constexpr std::array<std::string_view, 4> WeaponNames = {"武器", "头盔", "衣服", "配饰"};
};

}  // namespace flankfist
