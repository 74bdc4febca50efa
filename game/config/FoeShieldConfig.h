#pragma once

namespace flankfist {

enum class FoeShieldType { None = 0, Health = 1, Count = 2 };

struct FoeShieldConfig {
    double count = 0;
    FoeShieldType type = FoeShieldType::None;
    int id = 0;

    // From the "FoeBasic" row with ID `key`: no shield for an amount of 0 or less; a count
    // shield when "shield_type" is exactly "count"; a health shield for any other type text.
    void initialize(int key);
};

}  // namespace flankfist
