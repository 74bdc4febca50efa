#pragma once

#include <string>
#include <vector>

namespace flankfist {

struct FoeSkeletonSlotConfig {
    std::string slot;
    std::string attachment;

    void initialize(const std::string& slotName, const std::string& attachmentName);
};

// A foe's skeleton dressing: the type that prefixes its generated attack names ("blade" gives
// "blade_atk1") and the attachment to show in each named slot.
struct FoeSkeletonConfig {
    std::string type;  // may be empty
    std::vector<FoeSkeletonSlotConfig> slots;

    // From the "FoeSkeleton" row with ID `id` (the first row when there is none): one slot
    // entry per element of "slots", paired with "attachment" at the same position. A slot
    // without an attachment is a table error: it is left out and the error logged.
    void initialize(int id);
};

}  // namespace flankfist
