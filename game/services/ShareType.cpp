/*
 * Gives each share type its name as text.
 */
#include "game/services/ShareType.h"

namespace flankfist {

std::string ShareTypeName(ShareType type) {
    switch (type) {
        case ShareType::None: return "None";
        case ShareType::NewPlaneCombine: return "NewPlaneCombine";
        case ShareType::Continue: return "Continue";
        case ShareType::Clearing: return "Clearing";
    }
    // Reached only by a value outside the enumerators: 7 cast to ShareType gives "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace flankfist
