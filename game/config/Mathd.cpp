#include "game/config/Mathd.h"

#include <cmath>
#include <limits>

namespace flankfist {

double Mathd::Min(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
    return a < b ? a : b;
}

double Mathd::Max(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
    return a > b ? a : b;
}

double Mathd::Ceil(double x) { return std::ceil(x); }
double Mathd::Floor(double x) { return std::floor(x); }
double Mathd::Abs(double x) { return std::fabs(x); }
double Mathd::Pow(double x, double y) { return std::pow(x, y); }

double Mathd::Round(double x) {
    // std::round sends halves away from zero; a half goes to the even neighbour instead.
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

double Mathd::Round(double x, int digits) {
    if (digits < 0) digits = 0;
    if (digits > 15) digits = 15;
    // Past 1e16 every double is already whole; scaling would only lose it.
    if (!(std::fabs(x) < 1e16)) return x;
    const double power10 = std::pow(10.0, digits);
    return Round(x * power10) / power10;
}


}  // namespace flankfist
