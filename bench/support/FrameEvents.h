#pragma once

#include <string_view>

#include "engine/trace/Trace.h"

namespace bench {

// What happened in a frame, as the game tells its trace: installed as the trace's sink, it wants
// no line at all (so nothing is built and nothing allocated for it) but notes which kinds the game
// asked about. Main thread only.
class FrameEvents : public engine::trace::ISink {
public:
    enum Kind : unsigned { SPAWN = 1, BLOW = 2, REMOVAL = 4 };

    bool Wants(std::string_view ev) const override;
    void Write(const engine::trace::Fields&) override {}
    bool Flush(std::string&) override { return true; }

    // The kinds seen since the last call, as a set of Kind bits, and a fresh start.
    unsigned Take();

private:
    mutable unsigned _seen = 0;
};

}  // namespace bench
