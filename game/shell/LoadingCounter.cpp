#include "game/shell/LoadingCounter.h"

#include <algorithm>

namespace flankfist {

bool LoadingCounter::Step(float progress) {
    if (progress >= LOAD_DONE_PROGRESS) {
        _target = 100;
    } else if (_displayed >= _target) {
        // Re-read only once the shown value has caught up, so the count runs on steadily.
        _target = std::clamp(static_cast<int>(progress * 100.0f), 0, 100);
    }
    if (_displayed < _target) {
        ++_displayed;
        return true;
    }
    return false;
}

}  // namespace flankfist
