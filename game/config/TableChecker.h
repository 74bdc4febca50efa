#pragma once

#include "game/config/TableIssue.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <iosfwd>
#include <vector>

namespace flankfist {

// Checks the fifteen tables in `dir` (the folder holding Chapter.json and the others) for what
// the loader and the game need: every file present and in format, every list field present,
// the references between tables resolving (stages to waves, waves to groups, groups to the five
// foe tables), attachments for every slot, two-entry sizes, chapter rows ordered by chapter
// with stages numbered from 1, upgrade levels numbered 1, 2, 3 in order, a reward row per
// chapter, the few values the game divides by or indexes with, hero `heroId`'s row among them,
// and what would make a battle impossible or endless (CheckPlayability, which the loader runs
// too). Findings come in catalogue order of the tables checked, the playability findings last.
std::vector<TableIssue> CheckTableFolder(const std::filesystem::path& dir, int heroId);

// Gives the text of table `name` ("Chapter"), or false with `error` saying why there is none.
using TableReader = std::function<bool(const std::string& name, std::string& text, std::string& error)>;

// The same checks on tables from anywhere: `read` is asked for each of the fifteen in turn.
std::vector<TableIssue> CheckTableTexts(const TableReader& read, int heroId);

// The fifteen tables read and parsed once, to be checked as they are or with one table read
// again: reading and parsing is most of the cost of a check, so a caller that checks many
// variants of one set (one table edited at a time, or mutated by the fuzz harness) pays it for
// the changed table only. Copies share the unchanged tables.
class TableSet {
public:
    // Reads and parses each of the fifteen through `read`.
    explicit TableSet(const TableReader& read);

    // Reads and parses table `name` ("Chapter") again through `read`; the others stay as they are.
    // A name outside the catalogue changes nothing.
    void Reread(std::string_view name, const TableReader& read);

    // What CheckTableTexts finds for these tables, in the same order.
    std::vector<TableIssue> Check(int heroId) const;

    struct Slots;

private:
    std::shared_ptr<const Slots> _slots;
};

// CheckTableFolder, printing one line per finding to `out`; returns the number of findings.
int CheckTables(const std::filesystem::path& dir, std::ostream& out, int heroId);

}  // namespace flankfist
