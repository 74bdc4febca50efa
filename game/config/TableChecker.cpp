/*
 * Reads the fifteen tables, checks them row by row and against each other, and returns everything
 * found. TableSet lets each Slot read and parse its table through a TableReader; a Slot keeps the
 * rows only when the parse report is Ok. TableSet::Check gives the slots to a Checker, which
 * starts from their findings, adds its own and ends with those of CheckPlayability. Slots are
 * filled before a set takes them over, and Reread works on a copy, so sets that share slots do not
 * disturb each other. The free functions wrap this path for a reader, a folder, or a folder with
 * printed output.
 */
#include "game/config/TableChecker.h"

#include "game/config/LvRewardInfo.h"
#include "game/config/NumberText.h"
#include "game/config/PlayabilityCheck.h"
#include "game/config/TableFormats.h"
#include "game/config/TableParser.h"
#include "game/config/TableRows.h"


#include "engine/assets/FileBytes.h"

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace flankfist {
namespace {

// A table as read and parsed: its rows when it is in format (null when missing or outside its
// format, so the checks that need it are skipped rather than reporting every reference into it),
// and what reading and parsing it found. Shared, so a set with one table re-read copies cheaply.
template <class Row>
using Table = std::shared_ptr<const std::vector<Row>>;

// One name serves for asking the reader, labelling findings and choosing the slot in Reread.
template <class Row>
std::string NameOf() {
    return std::string(TableFormat<Row>::NAME);
}

// Either `rows` is a whole parsed table or it is null. `findings` holds only what reading and
// parsing gave; the Checker's findings never come back here.
template <class Row>
struct Slot {
    Table<Row> rows;
    std::vector<TableIssue> findings;

    void Read(const TableReader& read) {
        // Reread calls this on a copied slot that still holds the earlier result, so both fields
        // are reset first. `rows` then stays null on every path but the last.
        rows = nullptr;
        findings.clear();
        const std::string name = NameOf<Row>();
        std::string text;
        std::string error;
        // A failed read gives a single finding for the whole table (row 0, no ID) with the
        // reader's error text.
        if (!read(name, text, error)) {
            findings.push_back({name, 0, std::nullopt, {}, "missing: " + error});
            return;
        }
        std::vector<Row> parsed;
        ParseReport report = ParseRows(text, parsed);
        for (TableIssue& issue : report.errors) findings.push_back(std::move(issue));
        // Each absent list becomes a finding with this checker's own message; whether the rows are
        // kept is left to report.Ok() below.
        for (TableIssue& issue : report.absentLists) {
            issue.message = "list field absent; every row must give it ([] when empty)";
            findings.push_back(std::move(issue));
        }
        // Rows are kept whole or not at all. Once stored they are const, which lets copies of the
        // slot share them.
        if (report.Ok()) rows = std::make_shared<const std::vector<Row>>(std::move(parsed));
    }
};

}  // namespace

// A new table needs a member here, a visit in ForEach, and a place in the Checker's members,
// constructor and Loaded. ForEach is what reads the slots and collects their findings, so a slot
// left out of it would stay empty and silent.
struct TableSet::Slots {
    Slot<LanguageStruct> language;
    Slot<ChapterStruct> chapter;
    Slot<HeroStruct> hero;
    Slot<WaveStruct> wave;
    Slot<GroupStruct> group;
    Slot<FoeBasicStruct> foeBasic;
    Slot<FoeMoveStruct> foeMove;
    Slot<FoeAttackStruct> foeAttack;
    Slot<FoeSkeletonStruct> foeSkeleton;
    Slot<FoeRageStruct> foeRage;
    Slot<WeaponMeleeConfigStruct> weapon;
    Slot<UpgradeHPStruct> upgradeHp;
    Slot<UpgradeAckStruct> upgradeAck;
    Slot<UpgradeDefStruct> upgradeDef;
    Slot<LvRewardStruct> reward;

    // Calls `visit` with each slot of `slots` (const or not), in catalogue order.
    template <class Self, class Visit>
    static void ForEach(Self& slots, Visit&& visit) {
        // The comma operator runs its operands from left to right, so the order written here is
        // the order in which tables are read and their findings listed.
        visit(slots.language), visit(slots.chapter), visit(slots.hero), visit(slots.wave), visit(slots.group),
            visit(slots.foeBasic), visit(slots.foeMove), visit(slots.foeAttack), visit(slots.foeSkeleton),
            visit(slots.foeRage), visit(slots.weapon), visit(slots.upgradeHp), visit(slots.upgradeAck),
            visit(slots.upgradeDef), visit(slots.reward);
    }
};

namespace {

// One check of one set of slots. It shares ownership of the row tables, and each check skips what
// it cannot judge when a table is null. Run hands the findings away, so a Checker is used once.
class Checker {
public:
    Checker(const TableSet::Slots& slots, int heroId)
        : _heroId(heroId),
          _language(slots.language.rows),
          _chapter(slots.chapter.rows),
          _hero(slots.hero.rows),
          _wave(slots.wave.rows),
          _group(slots.group.rows),
          _foeBasic(slots.foeBasic.rows),
          _foeMove(slots.foeMove.rows),
          _foeAttack(slots.foeAttack.rows),
          _foeSkeleton(slots.foeSkeleton.rows),
          _foeRage(slots.foeRage.rows),
          _weapon(slots.weapon.rows),
          _upgradeHp(slots.upgradeHp.rows),
          _upgradeAck(slots.upgradeAck.rows),
          _upgradeDef(slots.upgradeDef.rows),
          _reward(slots.reward.rows) {
        // The findings are copied, not moved: the slots are const and may be checked again, for
        // instance with another hero.
        const auto keep = [this](const auto& slot) {
            _findings.insert(_findings.end(), slot.findings.begin(), slot.findings.end());
        };
        TableSet::Slots::ForEach(slots, keep);
    }

    // The reading and parsing findings are already in the list when this starts. The checks here
    // add theirs, and the playability findings come last.
    std::vector<TableIssue> Run() {
        CheckChapters();
        CheckHero();
        CheckWaves();
        CheckGroups();
        CheckFoes();
        CheckWeapons();
        CheckUpgrades(_upgradeHp);
        CheckUpgrades(_upgradeAck);
        CheckUpgrades(_upgradeDef);
        CheckRewards();
        // Loaded passes plain pointers into tables that this object's members keep alive for the
        // length of the call.
        for (TableIssue& issue : CheckPlayability(Loaded())) _findings.push_back(std::move(issue));
        return std::move(_findings);
    }

private:
    // `index` counts from 0, the reported row from 1.
    template <class Row>
    void Find(std::size_t index, const Row& row, std::string field, std::string message) {
        _findings.push_back({NameOf<Row>(), static_cast<int>(index) + 1, row.ID, std::move(field), std::move(message)});
    }

    // No argument carries the row type, so callers must name it: FindInTable<HeroStruct>(...). Row
    // 0 without an ID marks the finding as one about the whole table.
    template <class Row>
    void FindInTable(std::string field, std::string message) {
        _findings.push_back({NameOf<Row>(), 0, std::nullopt, std::move(field), std::move(message)});
    }

    // Dereferencing an empty pointer is not allowed, hence the test; a table that was not loaded
    // stays null for CheckPlayability.
    template <class Row>
    static const std::vector<Row>* Rows(const Table<Row>& table) {
        return table ? &*table : nullptr;
    }

    // Filled by position, so the order must be that of the fields of PlayableTables.
    PlayableTables Loaded() const {
        return {Rows(_language),   Rows(_chapter),    Rows(_hero),        Rows(_wave),       Rows(_group),
                Rows(_foeBasic),   Rows(_foeMove),    Rows(_foeAttack),   Rows(_foeSkeleton), Rows(_foeRage),
                Rows(_weapon),     Rows(_upgradeHp),  Rows(_upgradeAck),  Rows(_upgradeDef),  Rows(_reward)};
    }

    // IDs must be unique where rows are looked up by ID: a second row with the same ID is
    // never reached.
    template <class Row>
    void CheckUniqueIds(const Table<Row>& table) {
        if (!table) return;
        std::map<int, std::size_t> firstRow;
        for (std::size_t i = 0; i < table->size(); ++i) {
            const Row& row = (*table)[i];
            // emplace leaves an existing entry alone, so the map keeps the first row of each ID.
            // With IDs 4, 7, 4, 4 the third and the fourth row are both reported as repeating row
            // 1.
            const auto [found, inserted] = firstRow.emplace(row.ID, i);
            if (!inserted) Find(i, row, "ID", "ID repeats row " + std::to_string(found->second + 1) + "; only the first is used");
        }
    }

    template <class Row>
    void CheckSize(std::size_t index, const Row& row, const std::vector<int>& size, const char* field) {
        if (size.size() != 2) {
            Find(index, row, field, "needs two entries (width, height in hundredths), has " + std::to_string(size.size()));
        }
    }

    // Takes the chapter of the last row as the count, which is right as long as the rows are in
    // order and without gaps, as CheckChapters demands. Gives 0 when the table is null or empty.
    int ChapterCount() const { return _chapter && !_chapter->empty() ? _chapter->back().ChapterLevel : 0; }

    void CheckChapters() {
        if (!_chapter) return;
        // Starting from 0 makes chapter 1 the expected first one: a table that begins with chapter
        // 2 is reported as a gap.
        int previousChapter = 0;
        int stageInChapter = 0;
        for (std::size_t i = 0; i < _chapter->size(); ++i) {
            const ChapterStruct& row = (*_chapter)[i];
            if (row.ChapterLevel < previousChapter) {
                Find(i, row, "ChapterLevel",
                     "rows must be ordered by chapter: chapter " + std::to_string(row.ChapterLevel) + " after chapter " +
                         std::to_string(previousChapter));
            } else if (row.ChapterLevel > previousChapter + 1) {
                Find(i, row, "ChapterLevel",
                     "chapter " + std::to_string(row.ChapterLevel) + " follows chapter " + std::to_string(previousChapter) +
                         "; chapters must be numbered 1, 2, 3 without gaps");
            }
            // The count goes on while the chapter stays the same and restarts at 1 when it
            // changes. Chapters 1, 1, 2 therefore expect stages 1, 2, 1. This must come before the
            // next line, which overwrites the chapter it compares with.
            stageInChapter = row.ChapterLevel == previousChapter ? stageInChapter + 1 : 1;
            // Never goes down, so one stray row does not make its successors look wrong: with
            // chapters 1, 2, 1, 2 only the third row is reported as out of order. After a gap the
            // higher chapter becomes the new base.
            if (row.ChapterLevel >= previousChapter) previousChapter = row.ChapterLevel;
            if (row.StageLevel != stageInChapter) {
                Find(i, row, "StageLevel",
                     "stages are numbered 1, 2, 3 within a chapter: expected " + std::to_string(stageInChapter) + ", found " +
                         std::to_string(row.StageLevel));
            }
            // Written as a negation so that NaN, which is not greater than 0, would be reported
            // too.
            if (!(row.healthRate > 0)) Find(i, row, "healthRate", "must be positive (foes would spawn dead)");
            if (row.attackRate < 0) Find(i, row, "attackRate", "must not be negative (foe blows would heal)");
            if (row.defenseRate < 0) Find(i, row, "defenseRate", "must not be negative");
        }
    }

    void CheckHero() {
        if (!_hero) return;
        // Every row must be sound, not only that of the hero being played.
        for (std::size_t i = 0; i < _hero->size(); ++i) {
            const HeroStruct& row = (*_hero)[i];
            CheckSize(i, row, row.Size, "Size");
            if (!(row.Attack > 0)) Find(i, row, "Attack", "must be positive (wave timing divides by it)");
            if (!(row.Health > 0)) Find(i, row, "Health", "must be positive");
        }
        const int heroId = _heroId;
        // The hero number is a row position counted from 1, not an ID. The test below 1 comes
        // first, so a negative number is never converted to a huge unsigned one.
        if (heroId < 1 || static_cast<std::size_t>(heroId) > _hero->size()) {
            FindInTable<HeroStruct>({}, "the game plays hero " + std::to_string(heroId) + " (row " + std::to_string(heroId) +
                                            "), but the table has " + std::to_string(_hero->size()) + " rows");
        }
    }

    // Only repeated IDs are looked for here; empty waves, attack times and references to groups
    // are left to CheckPlayability.
    void CheckWaves() { CheckUniqueIds(_wave); }

    // Likewise, the foes and waits of a group are checked by CheckPlayability.
    void CheckGroups() { CheckUniqueIds(_group); }

    // The rows of one foe are joined across the tables by ID. Where a partner row is missing, the
    // joined check is skipped; CheckPlayability reports foes that a group names and a table lacks.
    void CheckFoes() {
        CheckUniqueIds(_foeBasic);
        CheckUniqueIds(_foeMove);
        CheckUniqueIds(_foeAttack);
        CheckUniqueIds(_foeSkeleton);
        CheckUniqueIds(_foeRage);
        if (_foeBasic) {
            // Points into the attack table, which is const and so does not move its rows. For a
            // repeated ID, emplace keeps the first row, the one that is used. Without an attack
            // table the map stays empty and the chain check below finds no partner.
            std::map<int, const FoeAttackStruct*> attacks;
            if (_foeAttack) {
                for (const FoeAttackStruct& row : *_foeAttack) attacks.emplace(row.ID, &row);
            }
            for (std::size_t i = 0; i < _foeBasic->size(); ++i) {
                const FoeBasicStruct& row = (*_foeBasic)[i];
                CheckSize(i, row, row.size, "size");
                if (!(row.health > 0)) Find(i, row, "health", "must be positive (the foe would spawn dead)");
                if (row.boss != 0 && row.boss != 1) {
                    Find(i, row, "boss", "is a flag: 1 marks a boss, 0 (or leaving it out) does not; found " + std::to_string(row.boss));
                }
                if (row.boss == 1 && row.enemyName.empty()) {
                    Find(i, row, "enemyName", "is empty, but a boss's name is shown in its banner and over its health bar");
                }
                const auto attack = attacks.find(row.ID);
                if (row.category == 2 && attack != attacks.end() && attack->second->holdTime.empty()) {
                    // The fault lies in the attack row, so it is reported there and not under
                    // FoeBasic. Subtracting the start of the table gives its index: for the third
                    // row the difference is 2, and Find reports row 3.
                    const std::size_t attackRow = static_cast<std::size_t>(attack->second - _foeAttack->data());
                    Find(attackRow, *attack->second, "holdTime",
                         "foe " + std::to_string(row.ID) + " chains attacks (FoeBasic category 2) and needs one holdTime entry per attack");
                }
            }
        }
        if (_foeMove) {
            // Collected while the move rows are checked, then used to match the attack rows. Again
            // the first row of an ID wins.
            std::map<int, const FoeMoveStruct*> moves;
            for (std::size_t i = 0; i < _foeMove->size(); ++i) {
                const FoeMoveStruct& row = (*_foeMove)[i];
                moves.emplace(row.ID, &row);
                // A foe stops walking at `gap` and settles to attack only within `range`.
                if (row.range < row.gap) Find(i, row, "range", "is below gap: the foe stops short of its attack distance");
            }
            if (_foeAttack) {
                for (std::size_t i = 0; i < _foeAttack->size(); ++i) {
                    const FoeAttackStruct& row = (*_foeAttack)[i];
                    const auto move = moves.find(row.ID);
                    // Without a move row there is no stopping distance to compare with.
                    if (move == moves.end()) continue;
                    // The reach is in world units; the move row's distances are hundredths.
                    const double reach = row.range != 0 ? row.range : move->second->range / 100.0;
                    // An attack range of 0 falls back to the move row's range. With a move range
                    // of 150 and a gap of 120, a range of 0 reaches 1.5 against a stop at 1.2 and
                    // passes, while a range of 1 falls short and is reported.
                    if (reach < move->second->gap / 100.0) {
                        Find(i, row, "range", "the blow cannot reach from where the foe stops (FoeMove gap " +
                                                  number_text::DefaultText(move->second->gap) + " hundredths)");
                    }
                }
            }
        }
        if (_foeSkeleton) {
            for (std::size_t i = 0; i < _foeSkeleton->size(); ++i) {
                const FoeSkeletonStruct& row = (*_foeSkeleton)[i];
                // Only a shortage counts; more attachments than slots are accepted.
                if (row.attachment.size() < row.slots.size()) {
                    Find(i, row, "attachment",
                         "has " + std::to_string(row.attachment.size()) + " entries for " + std::to_string(row.slots.size()) +
                             " slots; every slot needs an attachment");
                }
            }
        }
    }

    void CheckWeapons() {
        if (!_weapon) return;
        if (_weapon->size() < 2) {
            FindInTable<WeaponMeleeConfigStruct>({}, "the game uses the second row; the table has " +
                                                         std::to_string(_weapon->size()));
            // The row read next does not exist in such a table.
            return;
        }
        // Index 1 is the second row. The other rows are not checked, since the game does not use
        // them.
        const WeaponMeleeConfigStruct& used = (*_weapon)[1];
        if (used.AtkCount < 1) Find(1, used, "AtkCount", "the combo needs at least one blow");
        if (used.AtkDelay < 0) Find(1, used, "AtkDelay", "must not be negative");
    }

    // Run once for each of the three upgrade tables; the row type decides the name under which
    // findings appear.
    template <class Row>
    void CheckUpgrades(const Table<Row>& table) {
        if (!table) return;
        const int chapters = ChapterCount();
        for (std::size_t i = 0; i < table->size(); ++i) {
            const Row& row = (*table)[i];
            const int expected = static_cast<int>(i) + 1;
            // The ID must equal the row position counted from 1, which also rules out repeats, so
            // no separate check for unique IDs is needed.
            if (row.ID != expected) {
                Find(i, row, "ID", "upgrade levels are numbered 1, 2, 3 in order: expected " + std::to_string(expected));
            }
            // The upper bound applies only when the chapter table was loaded; otherwise the count
            // is 0 and would refuse every row. The lower bound is tested in any case.
            if (row.UnlockLv < 1 || (_chapter && row.UnlockLv > chapters)) {
                Find(i, row, "UnlockLv",
                     "must name a chapter from 1 to " + std::to_string(chapters) + ", found " + std::to_string(row.UnlockLv));
            }
            if (row.CostCoin < 0) Find(i, row, "CostCoin", "must not be negative");
            // Compares each row with the one before it, from the second row on. Equal values pass:
            // for 10, 10, 8 only the third row is reported.
            if (i > 0 && row.BaseValue < (*table)[i - 1].BaseValue) {
                Find(i, row, "BaseValue", "is the total bonus at this level and must not fall below the level before");
            }
        }
    }

    void CheckRewards() {
        if (!_reward) return;
        CheckUniqueIds(_reward);
        std::set<int> ids;
        for (const LvRewardStruct& row : *_reward) ids.insert(row.ID);
        // With three chapters and reward IDs 1 and 3, chapter 2 gives one finding, placed on the
        // table because no row exists to name. Without chapter rows the count is 0 and the loop
        // does not run.
        for (int chapter = 1; chapter <= ChapterCount(); ++chapter) {
            if (!ids.contains(chapter)) {
                FindInTable<LvRewardStruct>("ID", "chapter " + std::to_string(chapter) +
                                                      " has no reward row; it would pay the first row's gold");
            }
        }
        for (std::size_t i = 0; i < _reward->size(); ++i) {
            const LvRewardStruct& row = (*_reward)[i];
            if (row.FirstGold < 0) Find(i, row, "FirstGold", "must not be negative");
            // Each text that does not parse gives its own finding, so a row may be reported
            // several times.
            for (const std::string& text : row.FirstWeapon) {
                if (!LvRewardInfo::ParseWeaponText(text)) {
                    Find(i, row, "FirstWeapon", "\"" + text + "\" is not \"weaponId:count\" with two whole numbers");
                }
            }
        }
    }

    int _heroId;  // the hero the game plays, whose row must exist
    std::vector<TableIssue> _findings;
    // Null in any of these means the table was missing or did not parse; the reason is already
    // among the findings.
    Table<LanguageStruct> _language;
    Table<ChapterStruct> _chapter;
    Table<HeroStruct> _hero;
    Table<WaveStruct> _wave;
    Table<GroupStruct> _group;
    Table<FoeBasicStruct> _foeBasic;
    Table<FoeMoveStruct> _foeMove;
    Table<FoeAttackStruct> _foeAttack;
    Table<FoeSkeletonStruct> _foeSkeleton;
    Table<FoeRageStruct> _foeRage;
    Table<WeaponMeleeConfigStruct> _weapon;
    Table<UpgradeHPStruct> _upgradeHp;
    Table<UpgradeAckStruct> _upgradeAck;
    Table<UpgradeDefStruct> _upgradeDef;
    Table<LvRewardStruct> _reward;
};

}  // namespace

// Maps a table name to a file in the folder, so "Hero" is read from Hero.json, with an upper limit
// on the bytes passed along. The reader refers to `dir` and is used only during this call.
std::vector<TableIssue> CheckTableFolder(const std::filesystem::path& dir, int heroId) {
    const TableReader fromFolder = [&dir](const std::string& name, std::string& text, std::string& error) {
        return engine::ReadFileBytes(dir / (name + ".json"), text, error, engine::MAX_TEXT_INPUT_BYTES);
    };
    return CheckTableTexts(fromFolder, heroId);
}

// Every table is read even when an earlier one failed, so one pass shows all the problems. The
// slots are filled first and stored last.
TableSet::TableSet(const TableReader& read) {
    auto slots = std::make_shared<Slots>();
    Slots::ForEach(*slots, [&read](auto& slot) { slot.Read(read); });
    _slots = std::move(slots);
}

void TableSet::Reread(std::string_view name, const TableReader& read) {
    // Copies the slots, not the rows, which stay shared. Another TableSet holding the old slots
    // keeps seeing them unchanged.
    auto slots = std::make_shared<Slots>(*_slots);
    Slots::ForEach(*slots, [&](auto& slot) {
        // `slot.rows` is a shared pointer to a vector, so element_type is the vector and its
        // value_type the row type, from which the name follows. A name that fits no slot re-reads
        // nothing.
        if (NameOf<typename decltype(slot.rows)::element_type::value_type>() == name) slot.Read(read);
    });
    _slots = std::move(slots);
}

// Builds a new Checker each time, so a set can be checked repeatedly and for different heroes.
std::vector<TableIssue> TableSet::Check(int heroId) const { return Checker(*_slots, heroId).Run(); }

// The set lives only for this call; to re-read single tables between checks, keep a TableSet.
std::vector<TableIssue> CheckTableTexts(const TableReader& read, int heroId) { return TableSet(read).Check(heroId); }

// Prints one line per finding and returns how many there were; 0 means nothing was found.
int CheckTables(const std::filesystem::path& dir, std::ostream& out, int heroId) {
    const std::vector<TableIssue> findings = CheckTableFolder(dir, heroId);
    for (const TableIssue& finding : findings) out << finding.Describe() << '\n';
    return static_cast<int>(findings.size());
}

}  // namespace flankfist
