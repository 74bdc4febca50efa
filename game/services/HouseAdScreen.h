#pragma once

#include <functional>
#include <string>

#include "engine/ads/house/HouseAdNetwork.h"

namespace flankfist {

// Draws the desktop house network's ads over everything else, on a canvas of its own
// ("HouseAdCanvas/HouseAdCard"):
// - an interstitial is a card naming the chapter that waits for the player, with a tip; its
//   "btn_close" appears after CLOSE_DELAY seconds and closes it;
// - a rewarded video is a card whose bar fills over VIDEO_SECONDS; "btn_skip" closes it without
//   the reward, a full bar closes it with the reward.
// Seconds are real (unscaled) frame time, so a paused game still counts them. Each card shown and
// closed is a "house_ad" trace line. Main thread only.
class HouseAdScreen final : public engine::ads::HouseAdPresenter {
public:
    static constexpr float CLOSE_DELAY = 3.0f;
    static constexpr float VIDEO_SECONDS = 5.0f;
    static inline const std::string CANVAS_NAME = "HouseAdCanvas";

    void Present(engine::ads::HouseAdKind kind, const std::string& unit,
                 std::function<void(bool completed)> closed) override;
};

}  // namespace flankfist
