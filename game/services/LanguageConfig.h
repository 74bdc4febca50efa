#pragma once

#include <array>

namespace flankfist {

// The interface's player-facing texts, exactly as the player reads them.
struct LanguageConfig {
    // Titles of the main screen's two pages, by page index.
    static constexpr std::array<const char*, 2> TabTitl = {"SECTION", "CAPCITY"};
    static constexpr const char* NoEnoughGold = "No Enough Gold";
    static constexpr const char* NotUnlocl = "Not unlock";
    static constexpr const char* MaxLevel = "Max Level";
    static constexpr const char* ComingSoon = "Coming Soon";
};

}  // namespace flankfist
