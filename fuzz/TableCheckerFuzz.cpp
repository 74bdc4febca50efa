// The table checker on the shipped tables with one of them replaced: the first byte picks which,
// the rest is its text. The shipped tables are read and parsed once; an input costs the parse of
// the replaced table and the checks, not fifteen file reads and parses.
#include <string>

#include "engine/assets/FileBytes.h"
#include "fuzz/FuzzSupport.h"
#include "game/config/TableCatalogue.h"
#include "game/config/TableChecker.h"

namespace {

const flankfist::TableSet& ShippedTables() {
    static const flankfist::TableSet tables([](const std::string& name, std::string& text, std::string& error) {
        const std::string file = std::string(FLANKFIST_SOURCE) + "/assets/Project/GameJson/" + name + ".json";
        return engine::ReadFileBytes(file, text, error);
    });
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    flankfist::fuzz::QuietLog();
    if (size == 0) return 0;
    const std::string_view replaced = flankfist::TABLE_NAMES[data[0] % flankfist::TABLE_NAMES.size()];
    const std::string_view text = flankfist::fuzz::Text(data + 1, size - 1);
    flankfist::TableSet tables = ShippedTables();
    tables.Reread(replaced, [&](const std::string&, std::string& out, std::string&) {
        out = text;
        return true;
    });
    for (const flankfist::TableIssue& issue : tables.Check(1)) (void)issue.Describe();
    return 0;
}
