#pragma once

#include <string>

// Number texts in the forms the game's displays and analytics were designed around.
namespace flankfist::number_text {

// `precision` significant digits (rounded), trailing zeros dropped; fixed notation while the
// decimal exponent lies in [-4, precision), otherwise d.dddE+XX with at least two exponent
// digits: GeneralText(12345678, 7) is "1.234568E+07", GeneralText(0.5, 7) is "0.5".
// NaN gives "NaN", infinities "Infinity" and "-Infinity"; zero (of either sign) gives "0".
std::string GeneralText(double value, int precision);

// The default text of a number: 7 significant digits for single precision, 15 for double.
inline std::string DefaultText(float value) { return GeneralText(value, 7); }
inline std::string DefaultText(double value) { return GeneralText(value, 15); }

// Exactly `decimals` decimals, rounded to nearest: FixedText(1.2, 1) is "1.2".
std::string FixedText(double value, int decimals);

}  // namespace flankfist::number_text
