/*
 * Works out from the game's JSON tables which animations, timings and slot attachments the
 * templates must offer. All six tables are read before anything is written to the result, so a
 * false return leaves it as it was. The hero's needs come from one weapon row. For the foes, the
 * IDs named by the groups are gathered, reduced to one per character, and each remaining ID is
 * looked up in the other foe tables to build its entry.
 */
#include "tests/content/ContentRequirements.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>

namespace content {
namespace {

using Json = nlohmann::json;

// Characters whose death is the single "dead"; every other one alternates "dead1" / "dead2".
const std::set<int> SINGLE_DEAD_CHARACTERS = {3, 12, 16, 17};
constexpr float RUN_SPEED = 7.0f;  // world units a second from which a foe walks with "run"
constexpr int COMBO_CATEGORY = 2;  // chained attacks with a daze ("yun") in between

bool ReadTable(const std::filesystem::path& dir, const std::string& name, Json& out, std::string& error) {
    std::ifstream file(dir / (name + ".json"));
    if (!file) {
        error = name + ".json: cannot be read in " + dir.string();
        return false;
    }
    // Parsing with exceptions turned off gives a discarded value for malformed text, which is not
    // an array, so the check below covers bad syntax as well as a wrong shape.
    out = Json::parse(file, nullptr, false);
    if (!out.is_array() || out.empty()) {
        error = name + ".json: expected a non-empty array of rows";
        return false;
    }
    return true;
}

// The row with that ID, or the first row, as every table lookup of the game does.
const Json& RowById(const Json& rows, int id) {
    // A row without an "ID" counts as -1. `rows` must not be empty, which ReadTable has ensured,
    // and the result refers into it.
    for (const Json& row : rows) {
        if (row.value("ID", -1) == id) {
            return row;
        }
    }
    return rows.front();
}

// The table's own name wins; otherwise the skeleton type is put in front, so "chain" gives
// "chain_atk1", and no type gives plain "atk1".
std::string AttackName(const Json& attackRow, const Json& skeletonRow) {
    const std::string named = attackRow.value("atkName", "");
    if (!named.empty()) {
        return named;
    }
    const std::string prefix = skeletonRow.value("skeletonType", "");
    return prefix.empty() ? "atk1" : prefix + "_atk1";
}

}  // namespace

bool ReadRequirements(const std::filesystem::path& tableDir, Requirements& out, std::string& error) {
    Json weapons, basic, move, attack, skeleton, groups;
    if (!ReadTable(tableDir, "WeaponMeleeConfig", weapons, error) || !ReadTable(tableDir, "FoeBasic", basic, error) ||
        !ReadTable(tableDir, "FoeMove", move, error) || !ReadTable(tableDir, "FoeAttack", attack, error) ||
        !ReadTable(tableDir, "FoeSkeleton", skeleton, error) || !ReadTable(tableDir, "Group", groups, error)) {
        return false;
    }
    if (weapons.size() < 2) {
        error = "WeaponMeleeConfig.json: the game plays the second row, and there is none";
        return false;
    }
    out.hero.atkCount = weapons[1].value("AtkCount", 0);
    out.hero.atkDelay = weapons[1].value("AtkDelay", 0.0f);

    std::set<int> spawned;
    for (const Json& group : groups) {
        for (const Json& entry : group.value("EnemyID", Json::array())) {
            // The sign is dropped, so 7 and -7 are the same foe.
            spawned.insert(std::abs(entry.get<int>()));
        }
    }
    std::set<int> characters;
    for (const int id : spawned) {
        const Json& b = RowById(basic, id);
        FoeNeeds foe;
        foe.foeId = id;
        foe.character = b.value("character", 0);
        // IDs come in ascending order, so the lowest ID of a character decides its needs and later
        // ones are skipped.
        if (!characters.insert(foe.character).second) {
            continue;
        }
        foe.name = b.value("enemyName", "");
        const Json& s = RowById(skeleton, id);
        const Json& a = RowById(attack, id);
        foe.attack = AttackName(a, s);
        foe.warning = a.value("warningTime", 0.0f);
        // The table holds hundredths: 700 becomes 7.0 and runs, 650 becomes 6.5 and walks.
        const float speed = RowById(move, id).value("speed", 0.0f) / 100.0f;

        foe.animations = {"hold", speed >= RUN_SPEED ? "run" : "walk", "hurt", "stun", "hitback", "hitfly1", "hitfly2"};
        if (SINGLE_DEAD_CHARACTERS.count(foe.character) != 0) {
            foe.animations.push_back("dead");
        } else {
            foe.animations.insert(foe.animations.end(), {"dead1", "dead2"});
        }
        if (b.value("category", 0) == COMBO_CATEGORY) {
            foe.animations.push_back("yun");
        }
        foe.animations.push_back(foe.attack);

        const Json slots = s.value("slots", Json::array());
        const Json attachments = s.value("attachment", Json::array());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const std::string slot = slots[i].get<std::string>();
            if (!slot.empty()) {
                // Slot and attachment belong together by index. An empty slot name is skipped
                // without shifting the later pairs, and a slot beyond the end of the attachments
                // gets an empty name.
                foe.dressing.emplace_back(slot, i < attachments.size() ? attachments[i].get<std::string>() : "");
            }
        }
        out.foes.push_back(std::move(foe));
    }
    return true;
}

}  // namespace content
