/*
 * Keeps an id's last four bytes behind an ellipsis: "ab12cd" becomes "…12cd".
 */
#include "game/base/LoggedId.h"

namespace flankfist {

std::string LoggedId(std::string_view id) {
    constexpr std::size_t SHOWN = 4;
    if (id.size() <= SHOWN) return std::string(id);
    return "\u2026" + std::string(id.substr(id.size() - SHOWN));
}

}  // namespace flankfist
