// The table checker on the shipped tables with one of them replaced: the first byte picks which,
// the rest is its text. The tables are read once and served from memory, so an input costs one
// parse and check, not fifteen file reads.
#include <map>
#include <string>

#include "engine/assets/FileBytes.h"
#include "fuzz/FuzzSupport.h"
#include "game/config/TableCatalogue.h"
#include "game/config/TableChecker.h"

namespace {

const std::map<std::string, std::string>& ShippedTables() {
    static const std::map<std::string, std::string> tables = [] {
        std::map<std::string, std::string> texts;
        for (const std::string_view name : flankfist::TABLE_NAMES) {
            std::string text;
            std::string error;
            const std::string file = std::string(FLANKFIST_SOURCE) + "/assets/Project/GameJson/" + std::string(name) + ".json";
            if (engine::ReadFileBytes(file, text, error)) texts.emplace(name, std::move(text));
        }
        return texts;
    }();
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    flankfist::fuzz::QuietLog();
    if (size == 0) return 0;
    const std::string replaced(flankfist::TABLE_NAMES[data[0] % flankfist::TABLE_NAMES.size()]);
    const std::string_view text = flankfist::fuzz::Text(data + 1, size - 1);
    const flankfist::TableReader read = [&](const std::string& name, std::string& out, std::string& error) {
        if (name == replaced) {
            out = text;
            return true;
        }
        const auto found = ShippedTables().find(name);
        if (found == ShippedTables().end()) {
            error = "not shipped";
            return false;
        }
        out = found->second;
        return true;
    };
    for (const flankfist::TableIssue& issue : flankfist::CheckTableTexts(read, 1)) (void)issue.Describe();
    return 0;
}
