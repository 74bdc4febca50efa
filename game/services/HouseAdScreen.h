#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/ads/house/HouseAdNetwork.h"

namespace flankfist {

// Draws the desktop house network's ads over everything else, on a canvas of its own
// ("HouseAdCanvas/HouseAdCard"):
// - an interstitial is a card with the picture of the chapter that waits for the player
//   ("panel/backdrop"), its name and a tip; its "btn_close" appears after CLOSE_DELAY seconds and
//   closes it;
// - a rewarded video is a card whose bar fills over VIDEO_SECONDS; "btn_skip" closes it without
//   the reward, a full bar closes it with the reward.
// Seconds are real (unscaled) frame time, so a paused game still counts them. Each card shown and
// closed is a "house_ad" trace line. Main thread only.
class HouseAdScreen final : public engine::ads::HouseAdPresenter {
public:
    static constexpr float CLOSE_DELAY = 3.0f;
    static constexpr float VIDEO_SECONDS = 5.0f;
    static inline const std::string CANVAS_NAME = "HouseAdCanvas";

    // The picture key of a chapter's backdrop, "" for none (the card is then drawn without one).
    // The chapter table and its pictures belong to the screens above this layer, which supply it.
    using ChapterPicture = std::function<std::string(int chapter)>;

    explicit HouseAdScreen(ChapterPicture chapterPicture = {}) : _chapterPicture(std::move(chapterPicture)) {}

    void Present(engine::ads::HouseAdKind kind, const std::string& unit,
                 std::function<void(bool completed)> closed) override;

private:
    ChapterPicture _chapterPicture;
};

}  // namespace flankfist
