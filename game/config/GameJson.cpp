/*
 * Loads the tables through the asset system and routes each text by name to the parser for its
 * static row array. Init starts a round of requests, each completion passes through TableArrived
 * and LoadCallBack, and the last one counted triggers the playability check before success is
 * reported. Failures are recorded and passed to the failure callback. A separate store of parsed
 * rows, filled by KeepParsed, lets later loads of identical bytes copy rows instead of parsing.
 */
#include "game/config/GameJson.h"

#include "game/config/PlayabilityCheck.h"
#include "game/config/TableParser.h"
#include "game/base/MrgLog.h"

#include "engine/assets/AssetSystem.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace flankfist {
namespace {

// Tables parsed before the process forked (see KeepParsed): the bytes, the rows and the report.
template <class Table>
struct KeptTable {
    // The exact text the rows came from; a load may use the rows only when its own text is equal.
    std::string bytes;
    Table rows;
    ParseReport report;
};

// Rows is a template argument, so each table array gets its own static slot, even if two tables
// were to share a row type.
template <auto& Rows>
std::optional<KeptTable<std::remove_cvref_t<decltype(Rows)>>>& Kept() {
    static std::optional<KeptTable<std::remove_cvref_t<decltype(Rows)>>> kept;
    return kept;
}

enum class Use { Load, Keep, Forget };

// Load: stores `text` into the table's array, taking the kept rows when `text` is what they were
// parsed from. Keep: parses `text` for later loads and leaves the array alone. Forget: drops the
// kept rows.
template <auto& Rows>
ParseReport Parse(const std::string& text, Use use) {
    auto& kept = Kept<Rows>();
    if (use == Use::Forget) {
        kept.reset();
        return {};
    }
    if (use == Use::Keep) {
        // Parsing into a local leaves the live array untouched, and rows are kept only if the
        // whole text is in format.
        std::remove_cvref_t<decltype(Rows)> rows;
        ParseReport report = ParseRows(text, rows);
        if (report.Ok()) {
            kept.emplace(KeptTable<decltype(rows)>{text, std::move(rows), report});
        } else {
            // Drops rows kept from an earlier text, so the store never outlives a failed attempt
            // to refresh it.
            kept.reset();
        }
        return report;
    }
    if (kept && kept->bytes == text) {
        // Copied rather than moved, so the kept rows can serve further loads. The stored report
        // goes along, which lets the caller log the same warnings again.
        Rows = kept->rows;
        return kept->report;
    }
    return ParseRows(text, Rows);
}

// Parses `text` as the table called `name`; nothing when no table has that name.
std::optional<ParseReport> ParseByName(const std::string& name, const std::string& text, Use use) {
    if (name == "Language") return Parse<GameJson::LanguageJson>(text, use);
    if (name == "Chapter") return Parse<GameJson::ChapterJson>(text, use);
    if (name == "Hero") return Parse<GameJson::HeroJson>(text, use);
    if (name == "Wave") return Parse<GameJson::WaveJson>(text, use);
    if (name == "Group") return Parse<GameJson::GroupJson>(text, use);
    if (name == "FoeBasic") return Parse<GameJson::FoeJson>(text, use);
    if (name == "FoeMove") return Parse<GameJson::FoeMoveJson>(text, use);
    if (name == "FoeAttack") return Parse<GameJson::FoeAttackJson>(text, use);
    if (name == "FoeSkeleton") return Parse<GameJson::FoeSkeletonJson>(text, use);
    if (name == "FoeRage") return Parse<GameJson::FoeRageJson>(text, use);
    if (name == "WeaponMeleeConfig") return Parse<GameJson::WeaponMeleeJson>(text, use);
    if (name == "UpgradeHP") return Parse<GameJson::UpgradeHpJson>(text, use);
    if (name == "UpgradeAck") return Parse<GameJson::UpgradeAckJson>(text, use);
    if (name == "UpgradeDef") return Parse<GameJson::UpgradeDefJson>(text, use);
    if (name == "LvReward") return Parse<GameJson::LvRewardJson>(text, use);
    return std::nullopt;
}

}  // namespace

void GameJson::Init(engine::AssetSystem& assets, CallBack callBack, FailureCallBack onFailure) {
    _assets = &assets;
    _initCallBack = std::move(callBack);
    _failureCallBack = std::move(onFailure);
    _curConfigNums = 0;
    _failures.clear();
    // Must change before the requests below, because GetJson captures the round number in each
    // completion.
    ++_round;
    for (const std::string_view name : jsonNames) GetJson(std::string(name));
}

void GameJson::GetJson(const std::string& key) {
    if (_assets == nullptr) {
        MrgLog::LogError("GameJson: table \"" + key + "\" requested before Init gave an asset system");
        return;
    }
    // The round is captured by value: a completion requested in round 1 that arrives after a
    // second Init finds _round at 2 and is dropped.
    _assets->Load(TableKey(key), [this, round = _round, key](const engine::Asset* asset) {
        if (round == _round) TableArrived(key, asset);
    });
}

void GameJson::TableArrived(const std::string& requested, const engine::Asset* asset) {
    if (asset == nullptr) {
        TableIssue missing{requested, 0, std::nullopt, {}, "missing: asset \"" + TableKey(requested) + "\" did not load"};
        MrgLog::LogError("GameJson: " + missing.Describe());
        Fail(std::move(missing));
        return;
    }
    const Stored stored = LoadCallBack(asset->name, asset->bytes);
    // LoadCallBack has already logged and reported this failure, so returning here avoids a second
    // report and keeps the table out of the count.
    if (stored == Stored::OutsideFormat) return;
    if (stored == Stored::UnknownName) {
        MrgLog::LogWarning("GameJson: the request for table \"" + requested + "\" returned asset \"" + asset->key +
                             "\", whose name \"" + asset->name + "\" is no table name; stored nowhere");
    }
    // Reached for an unknown asset name as well, so this counts arrivals that did not fail rather
    // than distinct tables stored.
    ++_curConfigNums;
    // Testing for equality runs the check and the success callback only as the count reaches the
    // total; a table requested again later raises the count past it.
    if (_curConfigNums != static_cast<int>(jsonNames.size())) return;
    // Tables in format can still make a battle that never ends; such a set is refused whole, with
    // the checker's own words, before any battle starts.
    std::vector<TableIssue> unplayable = CheckPlayability(LoadedTables());
    if (!unplayable.empty()) {
        for (const TableIssue& issue : unplayable) MrgLog::LogError(issue.Describe());
        TableIssue first = unplayable.front();
        // The failure callback gets one issue, so the others appear as a number: three findings
        // give the first one's text plus "and 2 more problems".
        if (unplayable.size() > 1) {
            first.message += " (and " + std::to_string(unplayable.size() - 1) + " more problems; run check-tables)";
        }
        Fail(std::move(first));
        return;
    }
    if (_initCallBack) {
        // The local copy keeps the running function alive if the callback calls Init, which
        // replaces _initCallBack.
        const CallBack done = _initCallBack;
        done();
    }
}

PlayableTables GameJson::LoadedTables() {
    // These are pointers to the static arrays, not copies, so the result shows later loads and
    // clears too. Their order must match what PlayableTables expects.
    return {&LanguageJson,    &ChapterJson,   &HeroJson,     &WaveJson,     &GroupJson,
            &FoeJson,         &FoeMoveJson,   &FoeAttackJson, &FoeSkeletonJson, &FoeRageJson,
            &WeaponMeleeJson, &UpgradeHpJson, &UpgradeAckJson, &UpgradeDefJson, &LvRewardJson};
}

GameJson::Stored GameJson::LoadCallBack(const std::string& key, const std::string& json) {
    const std::optional<ParseReport> report = ParseByName(key, json, Use::Load);
    if (!report) return Stored::UnknownName;
    // Absent lists are only warnings, logged even for a table that is then accepted.
    for (const TableIssue& absent : report->absentLists) MrgLog::LogWarning(absent.Describe());
    if (report->Ok()) return Stored::Yes;

    for (const TableIssue& error : report->errors) MrgLog::LogError(error.Describe());
    TableIssue first = report->errors.front();
    if (report->errors.size() > 1) {
        first.message += " (and " + std::to_string(report->errors.size() - 1) + " more problems in this table)";
    }
    MrgLog::LogError("GameJson: table \"" + key + "\" is outside its format and was not loaded");
    Fail(std::move(first));
    return Stored::OutsideFormat;
}

void GameJson::Fail(TableIssue issue) {
    // Recorded before the callback runs, so Failures() already contains the issue when the
    // callback looks.
    _failures.push_back(issue);
    if (_failureCallBack) {
        // Both the function copy and the by-value issue stay valid if the callback starts a new
        // round, which replaces the callback and clears _failures.
        const FailureCallBack report = _failureCallBack;
        report(issue);
    }
}

int GameJson::KeepParsed(const engine::AssetSystem& assets) {
    int kept = 0;
    for (const std::string_view name : jsonNames) {
        std::string bytes;
        std::string error;
        const bool read = assets.ReadNow(TableKey(std::string(name)), bytes, error);
        // A table that cannot be read is sent as Forget, so rows kept by an earlier call do not
        // linger; its empty text is not parsed.
        const std::optional<ParseReport> report = ParseByName(std::string(name), bytes, read ? Use::Keep : Use::Forget);
        if (!read) continue;
        kept += report && report->Ok() ? 1 : 0;
    }
    return kept;
}

int GameJson::StageCount(int chapter) {
    int count = 0;
    for (const ChapterStruct& row : ChapterJson) count += row.ChapterLevel == chapter ? 1 : 0;
    return count;
}

// Empties only the live arrays; rows held by KeepParsed, the arrival count and the failures are
// unaffected.
void GameJson::ClearTables() {
    LanguageJson.clear();
    ChapterJson.clear();
    HeroJson.clear();
    WaveJson.clear();
    GroupJson.clear();
    FoeJson.clear();
    FoeMoveJson.clear();
    FoeAttackJson.clear();
    FoeSkeletonJson.clear();
    FoeRageJson.clear();
    WeaponMeleeJson.clear();
    UpgradeHpJson.clear();
    UpgradeAckJson.clear();
    UpgradeDefJson.clear();
    LvRewardJson.clear();
}

}  // namespace flankfist
