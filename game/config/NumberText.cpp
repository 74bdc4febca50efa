#include "game/config/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace flankfist::number_text {

std::string GeneralText(double value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    if (precision < 1) precision = 1;

    // "%.*e" does the rounding to `precision` digits; the digits and exponent are rearranged below.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    const std::string scientific = buffer;
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i) {
        if (scientific[i] != '.') digits += scientific[i];
    }
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < precision) {
        if (exponent >= 0) {
            const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                text.append(digits).append(integerDigits - digits.size(), '0');
            } else {
                text.append(digits, 0, integerDigits).append(".").append(digits, integerDigits);
            }
        } else {
            text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        }
        return text;
    }
    text.append(digits, 0, 1);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + exponentText;
}

std::string FixedText(double value, int decimals) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : decimals, value);
    return buffer;
}

}  // namespace flankfist::number_text
