#pragma once

#include "game/config/TableFormats.h"
#include "game/base/MrgLog.h"

#include <cstddef>
#include <string>
#include <vector>

// Row lookups of the configuration objects. A lookup that misses falls back to the table's first
// row, silently: the table checker reports dangling ids before a table ships.
namespace flankfist {

// A row of zeros, for tables that have no first row to fall back on.
template <class Row>
const Row& EmptyRowOf() {
    MrgLog::LogError(std::string(TableFormat<Row>::NAME) + ".json has no rows; using a row of zeros");
    static const Row empty{};
    return empty;
}

// The first row whose ID is `id`, else the first row.
template <class Row>
const Row& RowById(const std::vector<Row>& rows, int id) {
    if (rows.empty()) return EmptyRowOf<Row>();
    for (const Row& row : rows) {
        if (row.ID == id) return row;
    }
    return rows.front();
}

// The row at `position` (0-based). Outside the table: the first row, with an error logged.
template <class Row>
const Row& RowAt(const std::vector<Row>& rows, std::size_t position) {
    if (rows.empty()) return EmptyRowOf<Row>();
    if (position >= rows.size()) {
        MrgLog::LogError(std::string(TableFormat<Row>::NAME) + ".json has " + std::to_string(rows.size()) +
                           " rows; row " + std::to_string(position + 1) + " was asked for, using the first");
        return rows.front();
    }
    return rows[position];
}

}  // namespace flankfist
