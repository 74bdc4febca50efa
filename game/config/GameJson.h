#pragma once

#include "game/config/PlayabilityCheck.h"
#include "game/config/TableCatalogue.h"
#include "game/config/TableIssue.h"
#include "game/config/TableRows.h"
#include "game/base/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AssetSystem;
struct Asset;
}  // namespace engine

namespace flankfist {

// Loads the fifteen configuration tables and keeps their rows for the life of the process.
//
// Threading: main thread only. Init returns at once; tables arrive from AssetSystem::Pump on
// later frames, in any order, and each is stored under the asset's own name (the file name),
// not under the name it was requested by. The success callback runs exactly once, after the
// fifteenth table has been counted. A table that does not arrive, or arrives outside its format,
// is not stored and not counted, so success never comes; instead the failure callback runs
// once for that table with the key (missing) or the first error's row and field (format), and
// the same issue is kept in Failures() for a loading screen that polls. When all fifteen are in
// but CheckPlayability finds a battle they would make impossible or endless, success never comes
// either: the failure callback hears the first finding.
//
// The arrays are written only here, while loading; every reader indexes them directly.
class GameJson : public Singleton<GameJson> {
public:
    using CallBack = std::function<void()>;
    using FailureCallBack = std::function<void(const TableIssue& issue)>;

    // What LoadCallBack did with a table text.
    enum class Stored { Yes, UnknownName, OutsideFormat };

    // The game uses Instance(); tests and tools may make their own loaders. The table arrays
    // are static either way.
    GameJson() = default;

    // Requests every table from `assets`, in catalogue order. `assets` and this loader must
    // outlive the completions (the game's Instance() lives for the process). Calling Init again starts a fresh round: completions still pending from an
    // earlier round are ignored, the count starts from 0 and the failures are cleared.
    void Init(engine::AssetSystem& assets, CallBack callBack, FailureCallBack onFailure = {});
    // Requests the table `key` ("Chapter") from the asset system given to Init.
    void GetJson(const std::string& key);
    // The completion of the request for table `requested`: counts and stores the asset under
    // its own name, or reports it missing (null asset). GetJson's completions land here.
    void TableArrived(const std::string& requested, const engine::Asset* asset);
    // Parses `json` as the table named `key` and, when it is in format, replaces that table's
    // array. An unknown name stores nothing. Problems are logged with table, row and field.
    Stored LoadCallBack(const std::string& key, const std::string& json);

    int LoadedTableCount() const { return _curConfigNums; }
    // Every table that failed in this round, in the order the failures arrived.
    const std::vector<TableIssue>& Failures() const { return _failures; }

    static constexpr const auto& jsonNames = TABLE_NAMES;

    // The loaded arrays, for the playability check.
    static PlayableTables LoadedTables();

    // For a tool that starts the game many times in processes forked from one parent (the
    // simulator): parses every table `assets` holds now and keeps the rows for this process and
    // its forks; a later LoadCallBack given the same bytes for a table takes the kept rows (and
    // logs the same warnings) instead of parsing again. Leaves the arrays alone. A table that is
    // missing or outside its format is not kept (each run reports it). `assets` must have been
    // initialised. Returns how many tables were kept.
    static int KeepParsed(const engine::AssetSystem& assets);

    // The number of stage rows of chapter `chapter` in the loaded chapter table.
    static int StageCount(int chapter);
    // Every table empty, as before the loader has run.
    static void ClearTables();

    static inline std::vector<LanguageStruct> LanguageJson;
    static inline std::vector<ChapterStruct> ChapterJson;
    static inline std::vector<HeroStruct> HeroJson;
    static inline std::vector<WaveStruct> WaveJson;
    static inline std::vector<GroupStruct> GroupJson;
    static inline std::vector<FoeBasicStruct> FoeJson;
    static inline std::vector<FoeMoveStruct> FoeMoveJson;
    static inline std::vector<FoeAttackStruct> FoeAttackJson;
    static inline std::vector<FoeSkeletonStruct> FoeSkeletonJson;
    static inline std::vector<FoeRageStruct> FoeRageJson;
    static inline std::vector<WeaponMeleeConfigStruct> WeaponMeleeJson;
    static inline std::vector<UpgradeHPStruct> UpgradeHpJson;
    static inline std::vector<UpgradeAckStruct> UpgradeAckJson;
    static inline std::vector<UpgradeDefStruct> UpgradeDefJson;
    static inline std::vector<LvRewardStruct> LvRewardJson;

private:
    void Fail(TableIssue issue);

    engine::AssetSystem* _assets = nullptr;
    CallBack _initCallBack;
    FailureCallBack _failureCallBack;
    int _curConfigNums = 0;
    unsigned _round = 0;
    std::vector<TableIssue> _failures;
};

}  // namespace flankfist
