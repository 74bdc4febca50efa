#pragma once

namespace flankfist {

struct FoeRageConfig {
    int energy = 0;
    float duration = 0;  // seconds

    // From the "FoeRage" row with ID `key`; "energy" truncated towards zero.
    void initialize(int key);
};

}  // namespace flankfist
