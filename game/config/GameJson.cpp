#include "game/config/GameJson.h"

#include "game/config/PlayabilityCheck.h"
#include "game/config/TableParser.h"
#include "game/base/MrgLog.h"

#include "engine/assets/AssetSystem.h"

#include <optional>
#include <utility>

namespace flankfist {
namespace {

// Parses `text` into the array of the table called `name`; nothing when no table has that name.
std::optional<ParseReport> ParseByName(const std::string& name, const std::string& text) {
    if (name == "Language") return ParseRows(text, GameJson::LanguageJson);
    if (name == "Chapter") return ParseRows(text, GameJson::ChapterJson);
    if (name == "Hero") return ParseRows(text, GameJson::HeroJson);
    if (name == "Wave") return ParseRows(text, GameJson::WaveJson);
    if (name == "Group") return ParseRows(text, GameJson::GroupJson);
    if (name == "FoeBasic") return ParseRows(text, GameJson::FoeJson);
    if (name == "FoeMove") return ParseRows(text, GameJson::FoeMoveJson);
    if (name == "FoeAttack") return ParseRows(text, GameJson::FoeAttackJson);
    if (name == "FoeSkeleton") return ParseRows(text, GameJson::FoeSkeletonJson);
    if (name == "FoeRage") return ParseRows(text, GameJson::FoeRageJson);
    if (name == "WeaponMeleeConfig") return ParseRows(text, GameJson::WeaponMeleeJson);
    if (name == "UpgradeHP") return ParseRows(text, GameJson::UpgradeHpJson);
    if (name == "UpgradeAck") return ParseRows(text, GameJson::UpgradeAckJson);
    if (name == "UpgradeDef") return ParseRows(text, GameJson::UpgradeDefJson);
    if (name == "LvReward") return ParseRows(text, GameJson::LvRewardJson);
    return std::nullopt;
}

}  // namespace

void GameJson::Init(engine::AssetSystem& assets, CallBack callBack, FailureCallBack onFailure) {
    _assets = &assets;
    _initCallBack = std::move(callBack);
    _failureCallBack = std::move(onFailure);
    _curConfigNums = 0;
    _failures.clear();
    ++_round;
    for (const std::string_view name : jsonNames) GetJson(std::string(name));
}

void GameJson::GetJson(const std::string& key) {
    if (_assets == nullptr) {
        MrgLog::LogError("GameJson: table \"" + key + "\" requested before Init gave an asset system");
        return;
    }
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
    if (stored == Stored::OutsideFormat) return;
    if (stored == Stored::UnknownName) {
        MrgLog::LogWarning("GameJson: the request for table \"" + requested + "\" returned asset \"" + asset->key +
                             "\", whose name \"" + asset->name + "\" is no table name; stored nowhere");
    }
    ++_curConfigNums;
    if (_curConfigNums != static_cast<int>(jsonNames.size())) return;
    // Tables in format can still make a battle that never ends; such a set is refused whole, with
    // the checker's own words, before any battle starts.
    std::vector<TableIssue> unplayable = CheckPlayability(LoadedTables());
    if (!unplayable.empty()) {
        for (const TableIssue& issue : unplayable) MrgLog::LogError(issue.Describe());
        TableIssue first = unplayable.front();
        if (unplayable.size() > 1) {
            first.message += " (and " + std::to_string(unplayable.size() - 1) + " more problems; run check-tables)";
        }
        Fail(std::move(first));
        return;
    }
    if (_initCallBack) {
        const CallBack done = _initCallBack;
        done();
    }
}

PlayableTables GameJson::LoadedTables() {
    return {&LanguageJson,    &ChapterJson,   &HeroJson,     &WaveJson,     &GroupJson,
            &FoeJson,         &FoeMoveJson,   &FoeAttackJson, &FoeSkeletonJson, &FoeRageJson,
            &WeaponMeleeJson, &UpgradeHpJson, &UpgradeAckJson, &UpgradeDefJson, &LvRewardJson};
}

GameJson::Stored GameJson::LoadCallBack(const std::string& key, const std::string& json) {
    const std::optional<ParseReport> report = ParseByName(key, json);
    if (!report) return Stored::UnknownName;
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
    _failures.push_back(issue);
    if (_failureCallBack) {
        const FailureCallBack report = _failureCallBack;
        report(issue);
    }
}

int GameJson::StageCount(int chapter) {
    int count = 0;
    for (const ChapterStruct& row : ChapterJson) count += row.ChapterLevel == chapter ? 1 : 0;
    return count;
}

}  // namespace flankfist
