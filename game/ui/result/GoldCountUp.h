#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace flankfist {

// Counts a paid amount up on the text of its own object: from 0 to the amount over `seconds` of
// real time (easing out, so the last digits settle slowly), each step written in the short number
// format; it ends on exactly the text the amount itself gives. Without a Text on the object it
// does nothing. Main thread only.
class GoldCountUp : public engine::Component {
public:
    float seconds = 0.8f;

    void Play(double amount);
    bool counting() const { return _counting; }

protected:
    void Update() override;

private:
    void Show(double value) const;

    double _amount = 0;
    float _elapsed = 0;
    bool _counting = false;
};

}  // namespace flankfist
