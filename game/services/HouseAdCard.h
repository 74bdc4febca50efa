#pragma once

#include <functional>

#include "engine/ads/house/HouseAdNetwork.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace flankfist {

// One house ad on the screen (HouseAdScreen builds it): counts its seconds, reveals the close
// button or fills the video bar, and on closing reports once and removes its canvas.
class HouseAdCard : public engine::Component {
public:
    engine::ads::HouseAdKind kind = engine::ads::HouseAdKind::Interstitial;
    std::function<void(bool completed)> closed;
    engine::Text* countdown = nullptr;          // interstitial: "Close in 3"
    engine::Button* closeButton = nullptr;      // interstitial
    engine::RectTransform* progress = nullptr;  // rewarded: the bar's fill
    float barWidth = 0.0f;

    // Ends the card: `completed` is what the network hears.
    void Close(bool completed);

protected:
    void Update() override;

private:
    float _seconds = 0.0f;
    bool _done = false;
};

}  // namespace flankfist
