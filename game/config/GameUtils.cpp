#include "game/config/GameUtils.h"

#include "game/config/NumberText.h"
#include "game/base/MrgLog.h"

#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"

#include <charconv>
#include <cmath>

namespace flankfist {
namespace {

// The suffix of 10^k; past the table's end the largest suffix is used, so huge values still
// give a text (a larger mantissa) instead of failing.
const std::string& SuffixOf(int k) {
    const auto found = GameUtils::_numberDic.find(k);
    return found != GameUtils::_numberDic.end() ? found->second : GameUtils::_numberDic.rbegin()->second;
}

int ClampedPower(int k) {
    const int largest = GameUtils::_numberDic.rbegin()->first;
    return k > largest ? largest : k;
}

// Steps 1 and 2 of the short texts: the value to divide and its decimal exponent. The general
// text form switches to exponent form from 10^precision on; then the exponent is read from the
// text and the value is kept whole, else the exponent is the digit count of the floored value
// less one. Small values also print in exponent form ("1E-05") but, having no suffix below
// units, take the floored branch.
template <class Real>
void ValueAndExponent(Real value, int precision, Real& v, int& e) {
    const std::string text = number_text::GeneralText(value, precision);
    const std::size_t ePos = text.find('E');
    if (ePos != std::string::npos && text[ePos + 1] == '+') {
        v = value;
        e = std::stoi(text.substr(ePos + 2));
        return;
    }
    v = std::floor(value);
    e = static_cast<int>(number_text::GeneralText(v, precision).size()) - 1;
}

template <class Real>
std::string UnitText3(Real value, int precision) {
    Real v;
    int e;
    ValueAndExponent(value, precision, v, e);
    const int k = ClampedPower((e / 3) * 3);
    // 10^k in single precision, widened for the double form.
    const Real power = static_cast<Real>(static_cast<float>(std::pow(10.0, k)));
    const Real m = v / power;
    if (m == std::floor(m)) return number_text::GeneralText(m, precision) + SuffixOf(k);
    if (m >= 100) return number_text::FixedText(std::floor(m * Real(100)) / Real(100), 2) + SuffixOf(k);
    return number_text::FixedText(std::floor(m * Real(1000)) / Real(1000), 3) + SuffixOf(k);
}

}  // namespace

const std::map<int, std::string> GameUtils::_numberDic = {
    {0, ""}, {3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}, {15, "P"}, {18, "E"}, {21, "Z"}, {24, "Y"}, {27, "S"},
};

const std::map<std::string, int> GameUtils::_unitDic = {
    {"", 0}, {"K", 3}, {"M", 6}, {"B", 9}, {"T", 12}, {"P", 15}, {"E", 18}, {"Z", 21}, {"Y", 24}, {"S", 27},
};

std::string GameUtils::FloatToUnit(float value) {
    float v;
    int e;
    ValueAndExponent(value, 7, v, e);
    const int k = ClampedPower((e / 3) * 3);
    const float m = v / static_cast<float>(std::pow(10.0, k));
    if (m == std::floor(m)) return number_text::DefaultText(m) + SuffixOf(k);
    const float tenths = std::floor(m * 10.0f) / 10.0f;
    return number_text::FixedText(tenths, 1) + SuffixOf(k);
}

std::string GameUtils::DoubleToUnit3(double value) { return UnitText3(value, 15); }

std::string GameUtils::FloatToUnit3(float value) { return UnitText3(value, 7); }

float GameUtils::UnitToFloat(const std::string& valueStr) {
    std::string number = valueStr;
    int power = 0;
    if (!valueStr.empty()) {
        if (const auto found = _unitDic.find(valueStr.substr(valueStr.size() - 1)); found != _unitDic.end()) {
            number = valueStr.substr(0, valueStr.size() - 1);
            power = found->second;
        }
    }
    float parsed = 0.0f;
    const char* begin = number.data();
    if (!number.empty() && number.front() == '+') ++begin;
    const auto [end, error] = std::from_chars(begin, number.data() + number.size(), parsed);
    if (error != std::errc() || end != number.data() + number.size() || begin == end) {
        MrgLog::LogWarning("GameUtils::UnitToFloat: \"" + valueStr + "\" is not a number; read as 0");
        return 0.0f;
    }
    return parsed * static_cast<float>(std::pow(10.0, power));
}

double GameUtils::GetCurrentTime() { return std::floor(engine::WallClock::NowSeconds()); }

double GameUtils::SecondsSinceEpoch(std::chrono::system_clock::time_point now) {
    return static_cast<double>(std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count());
}

int GameUtils::RepeatIndex(int val, int max) {
    if (max < 1) return 0;
    const int remainder = val % max;
    return remainder < 0 ? remainder + max : remainder;
}

int GameUtils::GetDir(int index) { return 1 - 2 * index; }

float GameUtils::GetDir(float index) { return 1.0f - 2.0f * index; }

void GameUtils::InitTranLocal(engine::Transform& tran) {
    tran.SetLocalPosition({0.0f, 0.0f, 0.0f});
    tran.SetLocalScale({1.0f, 1.0f, 1.0f});
    tran.SetLocalRotation(0.0f);
}

}  // namespace flankfist
