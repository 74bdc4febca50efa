/*
 * Play starts the count again from 0, and Update moves the shown figure along a curve until the
 * time is up.
 */
#include "game/ui/result/GoldCountUp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/config/GameUtils.h"

namespace flankfist {

void GoldCountUp::Play(double amount) {
    _amount = amount;
    _elapsed = 0;
    // This also keeps Update from dividing by zero seconds.
    _counting = amount > 0 && seconds > 0;
    Show(_counting ? 0.0 : amount);
}

void GoldCountUp::Update() {
    if (!_counting) return;
    _elapsed += engine::Time::unscaledDeltaTime();
    const float t = std::min(1.0f, _elapsed / seconds);
    // Halfway, 1 - 0.5 * 0.5 = 0.75, so 100 shows as 75.
    const double eased = 1.0 - (1.0 - t) * (1.0 - t);
    _counting = t < 1.0f;
    Show(_counting ? std::floor(_amount * eased) : _amount);
}

void GoldCountUp::Show(double value) const {
    if (auto* text = gameObject().GetComponent<engine::Text>()) {
        text->SetText(GameUtils::FloatToUnit(static_cast<float>(value)));
    }
}

}  // namespace flankfist
