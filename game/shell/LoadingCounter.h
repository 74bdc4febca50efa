#pragma once

namespace flankfist {

// The loading screen's percentage: it chases the scene load's progress but never moves by more
// than one per frame, and only shows 100 once the load is done (progress 0.9 or more, the load
// waiting for its activation). Starts at 0; the first value it shows is 1.
class LoadingCounter {
public:
    static constexpr float LOAD_DONE_PROGRESS = 0.9f;

    // One frame of the count-up given the load's progress (0..1). Returns whether the displayed
    // value rose (it rises by exactly one when it does).
    bool Step(float progress);

    int displayed() const { return _displayed; }
    // Reached 100: the scene may be activated.
    bool complete() const { return _displayed >= 100; }

private:
    int _displayed = 0;
    int _target = 0;
};

}  // namespace flankfist
