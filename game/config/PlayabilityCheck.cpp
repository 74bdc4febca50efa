/*
 * Reports what in the loaded tables would make a battle impossible or endless, as one list of
 * findings in a fixed order. CheckPlayability builds a Playability for a single call, and its Run
 * first looks for empty tables, then follows the references downwards by ID: chapter rows to
 * waves, waves to groups, groups to the foe tables. Foe speeds, cooldowns and the number of
 * upgrade rows come last. The checks share nothing but the tables, which they only read, and the
 * list they append to. A null table is passed over without a finding, both as the table being
 * checked and as the target of a reference.
 */
#include "game/config/PlayabilityCheck.h"

#include "game/config/NumberText.h"
#include "game/config/TableFormats.h"
#include "game/base/SavedLimits.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace flankfist {
namespace {

// One pass over one set of tables. It serves a single Run, which hands its findings away.
class Playability {
public:
    explicit Playability(const PlayableTables& tables) : _t(tables) {}

    // The order of the calls is the order of the findings. The checks below also cope with null
    // and empty tables, so they run whatever the first block found.
    std::vector<TableIssue> Run() {
        CheckNotEmpty(_t.language);
        CheckNotEmpty(_t.chapter);
        CheckNotEmpty(_t.hero);
        CheckNotEmpty(_t.wave);
        CheckNotEmpty(_t.group);
        CheckNotEmpty(_t.foeBasic);
        CheckNotEmpty(_t.foeMove);
        CheckNotEmpty(_t.foeAttack);
        CheckNotEmpty(_t.foeSkeleton);
        CheckNotEmpty(_t.foeRage);
        CheckNotEmpty(_t.weapon);
        CheckNotEmpty(_t.upgradeHp);
        CheckNotEmpty(_t.upgradeAck);
        CheckNotEmpty(_t.upgradeDef);
        CheckNotEmpty(_t.reward);

        CheckStages();
        CheckWaves();
        CheckGroups();
        CheckFoeMoves();
        CheckUpgradeCount(_t.upgradeHp);
        CheckUpgradeCount(_t.upgradeAck);
        CheckUpgradeCount(_t.upgradeDef);
        // A member is not moved on return by itself; the explicit move spares a copy of the list.
        return std::move(_findings);
    }

private:
    // `index` counts from 0 and the reported row from 1, so index 0 is reported as row 1. The
    // table name comes from the row type.
    template <class Row>
    void Find(std::size_t index, const Row& row, std::string field, std::string message) {
        _findings.push_back({std::string(TableFormat<Row>::NAME), static_cast<int>(index) + 1, row.ID, std::move(field),
                             std::move(message)});
    }

    // A finding about the table as a whole: row 0 and no ID. The pointer is there only so that the
    // compiler can deduce Row, and with it the table name.
    template <class Row>
    void FindInTable(const std::vector<Row>* /*table*/, std::string message) {
        _findings.push_back({std::string(TableFormat<Row>::NAME), 0, std::nullopt, {}, std::move(message)});
    }

    // Only a loaded table can be empty here; null gives no finding.
    template <class Row>
    void CheckNotEmpty(const std::vector<Row>* table) {
        if (table != nullptr && table->empty()) {
            FindInTable(table, "the table has no rows; lookups need at least a first row");
        }
    }

    // The set of IDs for reference checks. Null and empty tables both give an empty set, so
    // callers test for null themselves; otherwise every reference into an unloaded table would be
    // reported.
    template <class Row>
    static std::set<int> IdsOf(const std::vector<Row>* table) {
        std::set<int> ids;
        if (table != nullptr) {
            for (const Row& row : *table) ids.insert(row.ID);
        }
        return ids;
    }

    // A wait the rules count down: a negative one is refused as before, and one that is not
    // finite or longer than any battle would leave the foes it holds back unreleased for good.
    template <class Row>
    void CheckWait(std::size_t index, const Row& row, const char* field, double seconds, const char* negative) {
        // Tested first, so negative infinity gets the caller's message. NaN is not below 0 and
        // falls through to the isfinite test. A wait of exactly MAX_WAIT_SECONDS passes.
        if (seconds < 0) {
            Find(index, row, field, negative);
        } else if (!std::isfinite(seconds) || seconds > playable::MAX_WAIT_SECONDS) {
            Find(index, row, field,
                 "waits of " + number_text::DefaultText(seconds) + " s exceed the " +
                     number_text::DefaultText(playable::MAX_WAIT_SECONDS) + " s a table may ask for");
        }
    }

    void CheckStages() {
        if (_t.chapter == nullptr) return;
        const std::set<int> waves = IdsOf(_t.wave);
        std::map<int, int> stagesPerChapter;
        for (std::size_t i = 0; i < _t.chapter->size(); ++i) {
            const ChapterStruct& row = (*_t.chapter)[i];
            if (row.ChapterLevel > saved_limits::MAX_CHAPTERS) {
                Find(i, row, "ChapterLevel",
                     "the saved progress holds chapters 1 to " + std::to_string(saved_limits::MAX_CHAPTERS));
            }
            // Counts the rows of each chapter, whatever their StageLevel says. Testing for
            // equality with the limit plus one reports a chapter once, at its first row too many,
            // and not again for the rows after it.
            if (++stagesPerChapter[row.ChapterLevel] == saved_limits::MAX_STAGES_PER_CHAPTER + 1) {
                Find(i, row, "StageLevel",
                     "the saved progress holds " + std::to_string(saved_limits::MAX_STAGES_PER_CHAPTER) +
                         " stages per chapter");
            }
            if (row.BgID < playable::FIRST_BACKDROP || row.BgID > playable::LAST_BACKDROP) {
                Find(i, row, "BgID",
                     "the game has backdrops " + std::to_string(playable::FIRST_BACKDROP) + " to " +
                         std::to_string(playable::LAST_BACKDROP) + ", not " + std::to_string(row.BgID));
            }
            // Needs no wave table, so it stands before the line that skips the rest when that
            // table was not loaded.
            if (row.Wave.empty()) Find(i, row, "Wave", "a stage needs at least one wave");
            if (_t.wave == nullptr) continue;
            for (const int wave : row.Wave) {
                if (!waves.contains(wave)) Find(i, row, "Wave", "wave " + std::to_string(wave) + " is not in Wave.json");
            }
        }
    }

    void CheckWaves() {
        if (_t.wave == nullptr) return;
        const std::set<int> groups = IdsOf(_t.group);
        for (std::size_t i = 0; i < _t.wave->size(); ++i) {
            const WaveStruct& row = (*_t.wave)[i];
            if (row.GroupID.empty()) Find(i, row, "GroupID", "a wave needs at least one group");
            // Like the empty list above, this can be judged without the group table.
            CheckWait(i, row, "attackTime", row.attackTime, "must not be negative");
            if (_t.group == nullptr) continue;
            // An entry may carry a sign, and only its size names the group: 7 and -7 both look for
            // group 7. Zero is reported apart.
            for (const int entry : row.GroupID) {
                if (entry == 0) {
                    Find(i, row, "GroupID", "entry 0 names no group");
                } else if (!groups.contains(std::abs(entry))) {
                    Find(i, row, "GroupID", "group " + std::to_string(std::abs(entry)) + " is not in Group.json");
                }
            }
        }
    }

    void CheckGroups() {
        if (_t.group == nullptr) return;
        // Built once before the loop, so each table's IDs are gathered a single time. The pointers
        // lead into the member sets; the pointer of an unloaded table is null and is skipped
        // below.
        const std::vector<std::pair<std::string, const std::set<int>*>> foeTables = {
            {"FoeBasic", Ids(_t.foeBasic, _foeBasicIds)},       {"FoeMove", Ids(_t.foeMove, _foeMoveIds)},
            {"FoeAttack", Ids(_t.foeAttack, _foeAttackIds)},    {"FoeSkeleton", Ids(_t.foeSkeleton, _foeSkeletonIds)},
            {"FoeRage", Ids(_t.foeRage, _foeRageIds)},
        };
        for (std::size_t i = 0; i < _t.group->size(); ++i) {
            const GroupStruct& row = (*_t.group)[i];
            if (row.EnemyID.empty()) Find(i, row, "EnemyID", "a group needs at least one foe");
            for (const double wait : row.interval) CheckWait(i, row, "interval", wait, "waits must not be negative");
            for (const int entry : row.EnemyID) {
                if (entry == 0) {
                    Find(i, row, "EnemyID", "entry 0 names no foe");
                    // Without this, entry 0 would be reported a second time for every foe table
                    // that lacks an ID 0.
                    continue;
                }
                // One finding for each table that lacks the foe: a foe missing from FoeMove and
                // FoeRage is reported twice. As with groups, the sign is dropped for the lookup.
                for (const auto& [name, ids] : foeTables) {
                    if (ids != nullptr && !ids->contains(std::abs(entry))) {
                        Find(i, row, "EnemyID", "foe " + std::to_string(std::abs(entry)) + " is not in " + name + ".json");
                    }
                }
            }
        }
    }

    // The IDs of a loaded table, kept in `store`; null for a table that was not loaded.
    template <class Row>
    static const std::set<int>* Ids(const std::vector<Row>* table, std::set<int>& store) {
        if (table == nullptr) return nullptr;
        // The set lives in the caller's store, so the returned pointer stays good after this call.
        store = IdsOf(table);
        return &store;
    }

    void CheckFoeMoves() {
        if (_t.foeMove == nullptr) return;
        for (std::size_t i = 0; i < _t.foeMove->size(); ++i) {
            const FoeMoveStruct& row = (*_t.foeMove)[i];
            // A foe that cannot walk never reaches the hero, and the wave waits for it forever.
            if (!(row.speed > 0) || !std::isfinite(row.speed)) {
                // The negated comparison takes in NaN as well as zero and negative speeds, since
                // NaN is not greater than 0; isfinite adds positive infinity.
                Find(i, row, "speed", "must be positive: a foe with speed " + number_text::DefaultText(row.speed) +
                                          " never reaches the hero and the battle never ends");
            } else if (row.speed > playable::MAX_FOE_SPEED) {
                // The limit of 100000 hundredths is 1000 world units per second; a speed equal to
                // it passes.
                Find(i, row, "speed",
                     "must be at most " + number_text::DefaultText(playable::MAX_FOE_SPEED) + " hundredths per second");
            }
            for (const double cooldown : row.cooldown) {
                CheckWait(i, row, "cooldown", cooldown, "cooldowns must not be negative");
            }
        }
    }

    template <class Row>
    void CheckUpgradeCount(const std::vector<Row>* table) {
        if (table == nullptr || table->size() <= static_cast<std::size_t>(saved_limits::MAX_UPGRADE_LEVELS)) return;
        // With rows counted from 0, the index equal to the limit is the first row beyond it. Only
        // that row is reported, however many follow.
        const std::size_t first = static_cast<std::size_t>(saved_limits::MAX_UPGRADE_LEVELS);
        Find(first, (*table)[first], "ID",
             "the saved progress holds " + std::to_string(saved_limits::MAX_UPGRADE_LEVELS) + " upgrade levels");
    }

    // Refers to the caller's struct, which must outlive this object; CheckPlayability keeps both
    // within one call.
    const PlayableTables& _t;
    std::vector<TableIssue> _findings;
    // Filled by CheckGroups through Ids, so that its pointers have something lasting to point at.
    std::set<int> _foeBasicIds, _foeMoveIds, _foeAttackIds, _foeSkeletonIds, _foeRageIds;
};

}  // namespace

std::vector<TableIssue> CheckPlayability(const PlayableTables& tables) { return Playability(tables).Run(); }

}  // namespace flankfist
