/*
 * Upper-cases the first byte of a string; an empty string comes back empty.
 */
#include "game/ui/widgets/GeneralExtensions.h"

#include <cctype>

namespace flankfist {

std::string GeneralExtensions::ToUpperInitial(std::string text) {
    if (!text.empty()) {
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, which a plain char can hold.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

}  // namespace flankfist
