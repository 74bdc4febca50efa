#include "app/flankfist/FramePacing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace flankfist::app {

void FramePacing::Drawn(double milliseconds) {
    const int bucket = std::clamp(static_cast<int>(std::lround(milliseconds)), 0, BUCKETS - 1);
    ++_counts[static_cast<std::size_t>(bucket)];
    ++_frames;
}

double FramePacing::Percentile(double share) const {
    const auto wanted = static_cast<long long>(std::ceil(share * static_cast<double>(_frames)));
    long long seen = 0;
    for (int i = 0; i < BUCKETS; ++i) {
        seen += _counts[static_cast<std::size_t>(i)];
        if (seen >= wanted) return i;
    }
    return BUCKETS - 1;
}

std::string FramePacing::Summary() const {
    if (_frames == 0) return {};
    char text[160];
    std::snprintf(text, sizeof text, "%lld frame intervals, median %.0f ms, p99 %.0f ms, %lld steps caught up",
                  _frames, Percentile(0.5), Percentile(0.99), _caughtUp);
    return text;
}

}  // namespace flankfist::app
