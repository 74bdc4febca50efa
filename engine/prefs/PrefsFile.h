#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The on-disk form of the preferences store: a small typed line format of our own.
//
//   flankfist-prefs<TAB>1
//   i<TAB>key<TAB>42
//   f<TAB>key<TAB>3fc00000        (the float's IEEE-754 bits, so every value comes back exactly)
//   s<TAB>key<TAB>text
//   end<TAB>3                     (entry count; a file without it is incomplete)
//
// Keys and string values are escaped: backslash, tab, newline, carriage return and the other
// control bytes become \\ \t \n \r \xHH; every other byte (UTF-8 text included) is kept as is,
// so any byte string round-trips and the file stays readable in an editor. Keys never hold a NUL
// byte (the store refuses to set one, the reader refuses a file that has one).
namespace engine::prefs {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

inline constexpr std::string_view FILE_MAGIC = "flankfist-prefs";
inline constexpr int FILE_VERSION = 1;

std::string SerializePrefs(const PrefsMap& values);

// On failure returns nothing and sets `error` to a message naming the line and what is wrong.
std::optional<PrefsMap> ParsePrefs(std::string_view text, std::string& error);

}  // namespace engine::prefs
