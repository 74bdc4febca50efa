#pragma once

#include "game/config/FoeCounterConfig.h"

namespace flankfist {

// Counts the hero's blows towards a foe's counter-attack. `config` belongs to the foe's
// configuration, which outlives this counter (both are owned by the FoeData).
class FoeCounterData {
public:
    explicit FoeCounterData(const FoeCounterConfig& config) : _config(&config) {}

    // The foe counters once it has taken the configured number of blows (never without a count
    // part in its configuration).
    bool needCounter() const;
    void increaseCount() { ++currentCount; }
    void triggerCounter() { ++currentCount; }
    void clearCount() { currentCount = 0; }
    void clearCounter() { currentCount = 0; }

    const FoeCounterConfig& config() const { return *_config; }

    int currentCount = 0;

private:
    const FoeCounterConfig* _config;
};

}  // namespace flankfist
