#pragma once

#include "game/config/TableIssue.h"

#include <string_view>
#include <vector>

namespace flankfist {

struct ParseReport {
    // Format errors. Any error means the table is outside its format: nothing is stored.
    std::vector<TableIssue> errors;
    // List fields a row leaves out. The row still loads with an empty list there; the loader
    // warns and the table checker reports them, because the game expects every list present.
    std::vector<TableIssue> absentLists;

    bool Ok() const { return errors.empty(); }
};

// Reads `text` as a table of `Row` records (see TableFormats.h). The format is strict: the top
// level is an array of objects; an integer field takes only a JSON integer within 32 bits (1.5
// and 2.0 are refused), a number field any JSON number, a text field only a string, and a list
// field only an array whose every element has the element type. Keys are matched
// case-sensitively; unknown keys are skipped; an omitted key leaves zero or empty, as does
// null for a text or list field. Every problem of every row is reported, in file order.
// `out` is replaced only when the whole table is in format.
//
// Defined for the fifteen row records of TableRows.h.
template <class Row>
ParseReport ParseRows(std::string_view text, std::vector<Row>& out);

}  // namespace flankfist
