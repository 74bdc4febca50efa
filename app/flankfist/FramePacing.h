#pragma once

#include <array>
#include <string>

namespace flankfist::app {

// How evenly a window run's frames came and what drawing them cost: the intervals between drawn
// frames and the time each took to build and draw (not the present, which a vsynced renderer
// holds until the display's refresh), in histograms (no allocation per frame), and the steps
// taken to catch up a late frame.
class FramePacing {
public:
    // A frame drawn `milliseconds` after the one before.
    void Drawn(double milliseconds);
    // A frame took `milliseconds` from building its draw list to having drawn it.
    void Drew(double milliseconds);
    // A frame took `extra` steps beyond its own to catch up.
    void CaughtUp(int extra) { _caughtUp += extra; }
    // "N frame intervals, median M ms, p99 P ms, K steps caught up; drawing median D ms, p99 E ms"
    // (the drawing part once a frame's time is known); empty before two frames.
    std::string Summary() const;

private:
    // Counts of values in buckets `width` milliseconds wide; longer ones count in the last.
    template <int BUCKETS>
    struct Histogram {
        double width;
        std::array<long long, BUCKETS> counts{};
        long long total = 0;
        void Add(double milliseconds);
        double Percentile(double share) const;  // in milliseconds
    };

    Histogram<250> _intervals{1.0};  // 0..249 ms
    Histogram<1000> _drawing{0.1};  // 0..99.9 ms
    long long _caughtUp = 0;
};

}  // namespace flankfist::app
