#pragma once

#include <array>
#include <string>

namespace flankfist::app {

// How evenly a window run's frames came: the intervals between drawn frames in a histogram of
// whole milliseconds (no allocation per frame), and the steps taken to catch up a late frame.
class FramePacing {
public:
    // A frame drawn `milliseconds` after the one before.
    void Drawn(double milliseconds);
    // A frame took `extra` steps beyond its own to catch up.
    void CaughtUp(int extra) { _caughtUp += extra; }
    // "N frames, intervals median M ms, p99 P ms, K steps caught up"; empty before two frames.
    std::string Summary() const;

private:
    double Percentile(double share) const;

    static constexpr int BUCKETS = 250;  // 0..249 ms; longer intervals count in the last
    std::array<long long, BUCKETS> _counts{};
    long long _frames = 0;
    long long _caughtUp = 0;
};

}  // namespace flankfist::app
