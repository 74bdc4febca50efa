#pragma once

#include <string_view>

#include "game/base/LoggedId.h"

namespace flankfist::Quenbrook {

using flankfist::LoggedId;

// A diagnostic line of the ad layer; callers write it only while the ad debug switch is on.
void AdDiagnostic(std::string_view text);

}  // namespace flankfist::Quenbrook
