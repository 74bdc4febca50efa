#pragma once

#include <string>

namespace flankfist {

// What a share is for; CallbackHandler matches the share's outcome to it.
enum class ShareType : int { None = 0, NewPlaneCombine = 1, Continue = 2, Clearing = 3 };

// "None", "NewPlaneCombine", "Continue", "Clearing".
std::string ShareTypeName(ShareType type);

}  // namespace flankfist
