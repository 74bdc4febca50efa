/*
 * Counts durations in fixed-width buckets and reads the median and 99th percentile back from the
 * counts, so memory stays the same however long the run. Drawn and Drew each feed their own
 * histogram, and Summary puts both into one line.
 */
#include "app/flankfist/FramePacing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace flankfist::app {

template <int BUCKETS>
void FramePacing::Histogram<BUCKETS>::Add(double milliseconds) {
    // Rounds to the nearest bucket: 16.7 ms is bucket 17 at width 1 and 167 at width 0.1. A 400 ms
    // interval is clamped to bucket 249.
    const long bucket = std::clamp(std::lround(milliseconds / width), 0L, static_cast<long>(BUCKETS - 1));
    ++counts[static_cast<std::size_t>(bucket)];
    ++total;
}

template <int BUCKETS>
double FramePacing::Histogram<BUCKETS>::Percentile(double share) const {
    // The rank is rounded up: half of 5 values gives rank 3, the middle one.
    const auto wanted = static_cast<long long>(std::ceil(share * static_cast<double>(total)));
    long long seen = 0;
    for (int i = 0; i < BUCKETS; ++i) {
        seen += counts[static_cast<std::size_t>(i)];
        if (seen >= wanted) return i * width;
    }
    return (BUCKETS - 1) * width;
}

void FramePacing::Drawn(double milliseconds) { _intervals.Add(milliseconds); }

void FramePacing::Drew(double milliseconds) { _drawing.Add(milliseconds); }

std::string FramePacing::Summary() const {
    if (_intervals.total == 0) return {};
    char text[200];
    int length = std::snprintf(text, sizeof text, "%lld frame intervals, median %.0f ms, p99 %.0f ms, %lld steps caught up",
                               _intervals.total, _intervals.Percentile(0.5), _intervals.Percentile(0.99), _caughtUp);
    // snprintf returns the length it needed, even when cut short, so this check keeps the append
    // inside the buffer.
    if (_drawing.total > 0 && length > 0 && static_cast<std::size_t>(length) < sizeof text) {
        std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), "; drawing median %.1f ms, p99 %.1f ms",
                      _drawing.Percentile(0.5), _drawing.Percentile(0.99));
    }
    return text;
}

}  // namespace flankfist::app
