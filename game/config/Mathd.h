#pragma once

#include <cmath>
#include <limits>

// Double-precision helpers shared by the damage, reward and formatting rules.
namespace flankfist {

class Mathd {
public:
    Mathd() = delete;

    // Not-a-number in either argument gives not-a-number.
    static double Min(double a, double b);
    static double Max(double a, double b);
    static double Ceil(double x);
    static double Floor(double x);
    static double Abs(double x);
    static double Pow(double x, double y);
    // To the nearest integer; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double Round(double x);
    // To `digits` decimals (clamped to 0..15), halves to even, by scaling with 10^digits.
    static double Round(double x, int digits);
    // x <= the smallest positive double: in effect x <= 0.
    static bool isZero(double x) { return x <= std::numeric_limits<double>::denorm_min(); }
    static bool isAbsZero(double x) { return std::fabs(x) <= std::numeric_limits<double>::denorm_min(); }
};

}  // namespace flankfist
