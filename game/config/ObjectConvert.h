#pragma once

#include "game/config/LooseValue.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace flankfist {

// Converts loose values to typed ones. Each conversion gives `def` when the value is absent
// and also when the value cannot be converted (a text that is no number, a vector asked for as
// a number): nothing here throws.
class ObjectConvert {
public:
    ObjectConvert() = delete;

    // Suffixes of the abbreviated number text, by power of ten.
    static const std::map<int, std::string> MPDict;

    // Numbers convert with rounding to the nearest whole number (halves to even), flags as 1 or
    // 0, texts only when they hold a whole decimal number (" -12 ").
    static int toInt(const LooseValue& obj, int def = 0);
    static std::int64_t toLong(const LooseValue& obj, std::int64_t def = 0);
    // Through double, so a text such as "1.5e3" converts.
    static float toFloat(const LooseValue& obj, float def = 0.0f);
    static double toDouble(const LooseValue& obj, double def = 0.0);
    // Numbers are true when non-zero; texts "true" and "false" in any letter case.
    static bool toBool(const LooseValue& obj, bool def = false);
    // The value's default text: "True"/"False", decimal numbers (single precision with 7
    // significant digits, double with 15), vectors as "(1.0, 2.0)". Lists and maps have no text
    // form and give `def`.
    static std::string toString(const LooseValue& obj, const std::string& def = {});
    // `def` when absent; the map itself (shared) when the value is a map; otherwise absent.
    static LooseMapRef toDictionary(const LooseValue& obj, LooseMapRef def = nullptr);
    static LooseListRef toList(const LooseValue& obj, LooseListRef def = nullptr);
    static engine::Vec2 toVector2(const LooseValue& obj, engine::Vec2 def = {});
    static engine::Vec3 toVector3(const LooseValue& obj, engine::Vec3 def = {});
    static Vec4 toVector4(const LooseValue& obj, Vec4 def = {});
    static Rect toRect(const LooseValue& obj, Rect def = {});
    // `def` when absent; the list itself when the value is a list; else a new list holding it.
    static LooseListRef toObjectList(const LooseValue& obj, LooseListRef def = nullptr);
    static bool isNull(const LooseValue& obj) { return obj.IsAbsent(); }
    static void Swap(LooseValue& a, LooseValue& b);

    // The abbreviated number text of the hit and score displays: below `cut` the value rounded
    // to a whole number (99998.6 -> "99999"); from `cut` on three significant digits, cut not
    // rounded, and the suffix of the power of ten (123456 -> "123K", 1234567 -> "1.23M"; from
    // 10^27 on "AA", "AB", ...). Negative values at or above `cut` keep their sign.
    static std::string toMPString(const LooseValue& obj, double cut);
    static std::string toMPLString(const LooseValue& obj) { return toMPString(obj, 99999); }
    // toString with no default: nothing when the value is absent or has no text form.
    static std::optional<std::string> toPowerString(const LooseValue& obj);

private:
    static std::optional<double> TryDouble(const LooseValue& obj);
    static std::optional<std::int64_t> TryLong(const LooseValue& obj);
};

}  // namespace flankfist
