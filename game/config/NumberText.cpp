#include "game/config/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace flankfist::number_text {
namespace {

// Every whole number below 10^15 is exact in a double.
constexpr int MAX_EXACT_DIGITS = 15;
constexpr double POWERS_OF_TEN[MAX_EXACT_DIGITS + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

std::string GeneralText(double value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    if (precision < 1) precision = 1;
    // A whole number of at most `precision` digits prints as itself: the rounding below keeps
    // every digit, and the fixed form applies. Figures and bars are mostly such numbers.
    if (precision <= MAX_EXACT_DIGITS && std::fabs(value) < POWERS_OF_TEN[precision] && value == std::trunc(value)) {
        char whole[24];
        const auto written = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(value));
        return std::string(whole, written.ptr);
    }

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
