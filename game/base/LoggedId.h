#pragma once

#include <string>
#include <string_view>

namespace flankfist {

// How an account id (an ad placement) appears in a log or trace line: only its last four
// characters ("…c0de"); a short id (a position number) is written whole.
std::string LoggedId(std::string_view id);

}  // namespace flankfist
