/*
 * Turns a row's two parallel lists into slot and attachment pairs, logging slots that have no
 * partner.
 */
#include "game/config/FoeSkeletonConfig.h"

#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"
#include "game/base/MrgLog.h"

namespace flankfist {

void FoeSkeletonSlotConfig::initialize(const std::string& slotName, const std::string& attachmentName) {
    slot = slotName;
    attachment = attachmentName;
}

void FoeSkeletonConfig::initialize(int id) {
    const FoeSkeletonStruct& row = RowById(GameJson::FoeSkeletonJson, id);
    type = row.skeletonType;
    // Without this a second initialize would append to the earlier foe's slots.
    slots.clear();
    for (std::size_t i = 0; i < row.slots.size(); ++i) {
        // With three slots and two attachments, index 2 is logged and skipped while the first two
        // pairs stay. Surplus attachments are ignored without a message.
        if (i >= row.attachment.size()) {
            MrgLog::LogError("FoeSkeleton.json row with ID " + std::to_string(row.ID) + ": slot \"" + row.slots[i] +
                               "\" has no attachment (\"attachment\" is shorter than \"slots\"); slot left as it is");
            continue;
        }
        FoeSkeletonSlotConfig entry;
        entry.initialize(row.slots[i], row.attachment[i]);
        slots.push_back(std::move(entry));
    }
}

}  // namespace flankfist
