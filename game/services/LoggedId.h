#pragma once

#include <string>
#include <string_view>

namespace flankfist::Quenbrook {

// How an ad placement id appears in a log line: placement ids are account settings, so only their
// last four characters are written ("…c0de"); a short id (a position number) is written whole.
std::string LoggedId(std::string_view id);

// A diagnostic line of the ad layer: written only while the ad debug switch is on.
void AdDiagnostic(std::string_view text);

}  // namespace flankfist::Quenbrook
