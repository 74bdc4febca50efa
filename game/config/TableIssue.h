#pragma once

#include <optional>
#include <string>

namespace flankfist {

// One problem found in a configuration table, precise enough for a designer to find it: the
// table, the row (counted from 1 in file order, with its ID when the row has one) and the field.
// The loader reports these for tables it refuses; the table checker prints one per finding.
struct TableIssue {
    std::string table;       // table name ("Chapter"); the file is table + ".json"
    int row = 0;             // 1-based row position; 0 when the issue is about the whole table
    std::optional<int> id;   // the row's "ID", when it has a readable one
    std::string field;       // JSON key; empty when the issue is not about one field
    std::string message;     // what is wrong, e.g. "expected an integer, found 1.5"

    // "Chapter.json row 3 (ID 12), field \"Wave\": expected an integer list, found 7"
    std::string Describe() const;
};

}  // namespace flankfist
