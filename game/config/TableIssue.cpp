/*
 * Builds the one-line text of an issue, leaving out the row, ID and field when they are not set.
 */
#include "game/config/TableIssue.h"

namespace flankfist {

std::string TableIssue::Describe() const {
    std::string text = table + ".json";
    if (row > 0) {
        text += " row " + std::to_string(row);
        if (id) text += " (ID " + std::to_string(*id) + ")";
    }
    // The comma is needed only after a row: without one the text reads Chapter.json field "Wave":
    // and the message.
    if (!field.empty()) text += (row > 0 ? ", field \"" : " field \"") + field + "\"";
    return text + ": " + message;
}

}  // namespace flankfist
