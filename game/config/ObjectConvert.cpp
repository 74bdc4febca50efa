/*
 * Converts loosely typed values to concrete types and to display texts. TryLong and TryDouble do
 * the numeric reading and report failure as an empty optional; the numeric converters build on
 * them and put the caller's default in its place. Vectors and rectangles convert only from their
 * own type, while lists and maps are returned as shared handles, so changes made through a result
 * reach the source value. toMPString shortens a number to about three digits plus a suffix, and
 * toPowerString is toString limited to values that are neither absent nor containers.
 */
#include "game/config/ObjectConvert.h"

#include "game/config/Mathd.h"
#include "game/config/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>

namespace flankfist {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes a leading minus but not a plus.
std::string_view WithoutPlus(std::string_view text) {
    // The plus stays when a minus follows or when it stands alone, so "+-5" and "+" still fail to
    // parse instead of passing as "-5" or an empty text.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = WithoutPlus(Trimmed(text));
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" fails, and so does "1.5" when T is an integer type.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "(1.0, 2.0)", or with labels "(x:1.00, y:2.00)": the text form of vectors and rectangles.
std::string Parenthesised(std::initializer_list<float> values, std::initializer_list<const char*> labels = {},
                          int decimals = 1) {
    std::string text = "(";
    auto label = labels.begin();
    for (const float value : values) {
        // Anything beyond the opening bracket means a value has already been written, so a
        // separator is due.
        if (text.size() > 1) text.append(", ");
        if (label != labels.end()) text.append(*label++);
        text.append(number_text::FixedText(value, decimals));
    }
    return text.append(")");
}

// The suffix for 10^k: the table's letters up to 10^24, then "AA", "AB", ... one per power of
// a thousand, continuing "BA" after "AZ".
std::string Suffix(int k) {
    if (const auto found = ObjectConvert::MPDict.find(k); found != ObjectConvert::MPDict.end()) return found->second;
    // k is a multiple of 3 here. 27 gives d = 0 and "AA", 30 gives "AB", and 105 gives d = 26 and
    // "BA". The largest double, near 10^308, has k = 306 and d = 93, which is "DP", so the first
    // letter stays in range.
    const int d = (k - 27) / 3;
    return std::string{static_cast<char>('A' + d / 26), static_cast<char>('A' + d % 26)};
}

}  // namespace

// Suffix counts its letter pairs from 27, the power after the last entry here; an added entry for
// 27 would hide "AA".
const std::map<int, std::string> ObjectConvert::MPDict = {
    {0, ""}, {3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}, {15, "P"}, {18, "E"}, {21, "Z"}, {24, "Y"},
};

std::optional<std::int64_t> ObjectConvert::TryLong(const LooseValue& obj) {
    if (const bool* v = obj.As<bool>()) return *v ? 1 : 0;
    if (const std::int64_t* v = obj.As<std::int64_t>()) return *v;
    std::optional<double> number;
    if (const float* v = obj.As<float>()) number = *v;
    if (const double* v = obj.As<double>()) number = *v;
    if (number) {
        // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The range is tested
        // before the cast, because casting an out-of-range or non-finite double to an integer is
        // undefined.
        const double rounded = Mathd::Round(*number);
        // 2^63 is the first double past the 64-bit range.
        if (!std::isfinite(rounded) || rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(rounded);
    }
    // Text is read as an integer and not rounded: the number 1.5 converts to 2, but the text "1.5"
    // gives nothing.
    if (const std::string* v = obj.As<std::string>()) return ParseWhole<std::int64_t>(*v);
    return std::nullopt;
}

std::optional<double> ObjectConvert::TryDouble(const LooseValue& obj) {
    if (const bool* v = obj.As<bool>()) return *v ? 1.0 : 0.0;
    if (const std::int64_t* v = obj.As<std::int64_t>()) return static_cast<double>(*v);
    if (const float* v = obj.As<float>()) return *v;
    if (const double* v = obj.As<double>()) return *v;
    if (const std::string* v = obj.As<std::string>()) return ParseWhole<double>(*v);
    return std::nullopt;
}

int ObjectConvert::toInt(const LooseValue& obj, int def) {
    const auto v = TryLong(obj);
    // A value that fits 64 bits but not int gives the default; it is not clamped or wrapped.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(*v);
}

std::int64_t ObjectConvert::toLong(const LooseValue& obj, std::int64_t def) { return TryLong(obj).value_or(def); }

float ObjectConvert::toFloat(const LooseValue& obj, float def) {
    const auto v = TryDouble(obj);
    return v ? static_cast<float>(*v) : def;
}

double ObjectConvert::toDouble(const LooseValue& obj, double def) { return TryDouble(obj).value_or(def); }

bool ObjectConvert::toBool(const LooseValue& obj, bool def) {
    if (const bool* v = obj.As<bool>()) return *v;
    // Texts count only as "true" or "false", in any letter case and with outer whitespace ignored;
    // "1" gives the default, although the number 1 is true.
    if (const std::string* v = obj.As<std::string>()) {
        std::string lower(Trimmed(*v));
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "true") return true;
        if (lower == "false") return false;
        return def;
    }
    if (const auto number = TryDouble(obj)) return *number != 0.0;
    return def;
}

std::string ObjectConvert::toString(const LooseValue& obj, const std::string& def) {
    if (const bool* v = obj.As<bool>()) return *v ? "True" : "False";
    if (const std::int64_t* v = obj.As<std::int64_t>()) return std::to_string(*v);
    if (const float* v = obj.As<float>()) return number_text::DefaultText(*v);
    if (const double* v = obj.As<double>()) return number_text::DefaultText(*v);
    if (const std::string* v = obj.As<std::string>()) return *v;
    if (const auto* v = obj.As<engine::Vec2>()) return Parenthesised({v->x, v->y});
    if (const auto* v = obj.As<engine::Vec3>()) return Parenthesised({v->x, v->y, v->z});
    if (const auto* v = obj.As<Vec4>()) return Parenthesised({v->x, v->y, v->z, v->w});
    if (const auto* v = obj.As<Rect>()) {
        // The labels are matched to the values by position, so both lists must keep the same
        // order.
        return Parenthesised({v->x, v->y, v->width, v->height}, {"x:", "y:", "width:", "height:"}, 2);
    }
    return def;
}

LooseMapRef ObjectConvert::toDictionary(const LooseValue& obj, LooseMapRef def) {
    if (obj.IsAbsent()) return def;
    const LooseMapRef* map = obj.As<LooseMapRef>();
    // The default stands in for an absent value only; a value of another type gives a null handle,
    // which callers have to expect.
    return map ? *map : nullptr;
}

LooseListRef ObjectConvert::toList(const LooseValue& obj, LooseListRef def) {
    if (obj.IsAbsent()) return def;
    const LooseListRef* list = obj.As<LooseListRef>();
    return list ? *list : nullptr;
}

engine::Vec2 ObjectConvert::toVector2(const LooseValue& obj, engine::Vec2 def) {
    const auto* v = obj.As<engine::Vec2>();
    return v ? *v : def;
}

engine::Vec3 ObjectConvert::toVector3(const LooseValue& obj, engine::Vec3 def) {
    const auto* v = obj.As<engine::Vec3>();
    return v ? *v : def;
}

Vec4 ObjectConvert::toVector4(const LooseValue& obj, Vec4 def) {
    const auto* v = obj.As<Vec4>();
    return v ? *v : def;
}

Rect ObjectConvert::toRect(const LooseValue& obj, Rect def) {
    const auto* v = obj.As<Rect>();
    return v ? *v : def;
}

LooseListRef ObjectConvert::toObjectList(const LooseValue& obj, LooseListRef def) {
    if (obj.IsAbsent()) return def;
    if (const LooseListRef* list = obj.As<LooseListRef>()) return *list;
    // A single value that is not a list becomes a new list holding just that value, so callers can
    // loop over either.
    return std::make_shared<LooseList>(LooseList{obj});
}

void ObjectConvert::Swap(LooseValue& a, LooseValue& b) { std::swap(a, b); }

std::string ObjectConvert::toMPString(const LooseValue& obj, double cut) {
    const double a = toDouble(obj, 0.0);
    if (!std::isfinite(a)) return number_text::DefaultText(a);
    // Below `cut` the number prints whole and without a suffix. With a positive cut this covers
    // every negative number.
    if (a < cut) {
        const double whole = Mathd::Round(a);
        // Rounding -0.3 gives negative zero, which would print as "-0"; the test replaces it with
        // plain zero.
        return number_text::FixedText(whole == 0 ? 0.0 : whole, 0);
    }
    const double magnitude = std::fabs(a);
    // log10 of 0 is minus infinity, which cannot be cast to int, so zero takes exponent 0.
    const int e = magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
    // Below 1 there is no smaller suffix: such values are shown against 10^0.
    const int k = e < 0 ? 0 : (e / 3) * 3;
    // For 12345, e is 4 and k is 3, so m is 12.345 and the result is "12.3K".
    const double m = magnitude / std::pow(10.0, k);

    // The digits are cut from the text, not by flooring the number: the double nearest 1.15 lies
    // slightly below it, yet prints as "1.15" at 15 digits and keeps its last digit.
    std::string text = number_text::DefaultText(m);
    // A magnitude below 0.0001 prints in exponent form, which has no plain digits to split at the
    // point, so it is written again in fixed form.
    if (text.find('E') != std::string::npos) text = number_text::FixedText(m, 15);
    const std::size_t point = text.find('.');
    const std::string integerPart = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // Three significant digits, cut: 1.2345 -> 1.23, 12.34 -> 12.3, 123.9 -> 123.
    if (integerPart.size() == 1) text = integerPart + "." + (fraction + "00").substr(0, 2);
    else if (integerPart.size() == 2) text = integerPart + "." + (fraction + "0").substr(0, 1);
    else text = integerPart;
    // The digits came from the magnitude, so the sign is put back here.
    return (a < 0 ? "-" : "") + text + Suffix(k);
}

std::optional<std::string> ObjectConvert::toPowerString(const LooseValue& obj) {
    if (obj.IsAbsent() || obj.As<LooseListRef>() || obj.As<LooseMapRef>()) return std::nullopt;
    // The types let through each have their own branch in toString, so its default text is not
    // reached from here.
    return toString(obj);
}

}  // namespace flankfist
