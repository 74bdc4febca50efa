/*
 * Ties the alternatives of Value to Kind and gives each kind a name, an empty value and a log
 * text. KindOf relies on both being declared in the same order, which the static_asserts check by
 * count and at chosen positions. KindName, ZeroOf and Describe list the alternatives by hand, so a
 * new kind has to be added to each of them.
 */
#include "engine/native/NativeValue.h"

#include <string_view>
#include <type_traits>

namespace engine::native {
namespace {

template <class T>
std::string Join(const std::vector<T>& items, std::string_view suffix) {
    // The items 0 and 20 with the suffix "L" give "[0L, 20L]"; an empty array gives "[]".
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += std::to_string(items[i]);
        text += suffix;
    }
    return text + "]";
}

// Kind must follow Value's alternatives one for one.
static_assert(std::variant_size_v<Value> == static_cast<std::size_t>(Kind::StringArray) + 1);
// Long is index 2 and IntArray index 7. Moving either in the enum or the variant alone stops the
// build here instead of mislabelling values at run time.
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(Kind::Long), Value>, std::int64_t>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(Kind::IntArray), Value>,
                             std::vector<std::int32_t>>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(Kind::Object), Value>, ObjectHandle>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(Kind::StringArray), Value>,
                             std::vector<std::string>>);

}  // namespace

// The variant's index is the kind: a float is held at index 3, which is Kind::Float.
Kind KindOf(const Value& value) { return static_cast<Kind>(value.index()); }

const char* KindName(Kind kind) {
    // There is no default case, so compilers that warn about unhandled enumerators can point out a
    // kind added later.
    switch (kind) {
        case Kind::None: return "none";
        case Kind::Int: return "int";
        case Kind::Long: return "long";
        case Kind::Float: return "float";
        case Kind::Bool: return "bool";
        case Kind::String: return "string";
        case Kind::LongArray: return "long[]";
        case Kind::IntArray: return "int[]";
        case Kind::Object: return "object";
        case Kind::StringArray: return "string[]";
    }
    return "unknown";
}

Value ZeroOf(Kind kind) {
    // The type of each returned expression picks the alternative, so it must be exact: a plain 0
    // in the Long case would produce an Int.
    switch (kind) {
        case Kind::None: return std::monostate{};
        case Kind::Int: return std::int32_t{0};
        case Kind::Long: return std::int64_t{0};
        case Kind::Float: return 0.0f;
        case Kind::Bool: return false;
        case Kind::String: return std::string{};
        case Kind::LongArray: return std::vector<std::int64_t>{};
        case Kind::IntArray: return std::vector<std::int32_t>{};
        case Kind::Object: return ObjectHandle{};
        case Kind::StringArray: return std::vector<std::string>{};
    }
    return std::monostate{};
}

std::string Describe(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // The suffixes keep kinds apart in logs: 20 is an Int and 20L a Long. Floats get the
            // six decimals of std::to_string, so 1.5 becomes "1.500000f".
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "none";
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return std::to_string(v) + "L";
            } else if constexpr (std::is_same_v<T, float>) {
                return std::to_string(v) + "f";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return "\"" + v + "\"";
            } else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) {
                return Join(v, "L");
            } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
                return Join(v, "");
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                // Join relies on std::to_string, which does not take strings, so this array is put
                // together here, with quotes around each item.
                std::string text = "[";
                for (std::size_t i = 0; i < v.size(); ++i) text += (i > 0 ? ", \"" : "\"") + v[i] + "\"";
                return text + "]";
            } else {
                // ObjectHandle is what remains. A new alternative without its own branch lands
                // here and fails to compile unless it has a suitable id.
                return "object#" + std::to_string(v.id);
            }
        },
        value);
}

}  // namespace engine::native
