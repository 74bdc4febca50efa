/*
 * Works as a small state machine fed one trace line at a time: notifications open and close
 * stages, and blows are charged to whichever stage is open. Closed stages pile up until they are
 * copied out with the outcome. The stage index and the hero's health are read from live game
 * state, so a line must be handled while the game is still in the state it reports. A foe's spawn
 * line has to come before its blows, or its key is taken for the hero's.
 */
#include "game/sim/RunLedger.h"

#include "game/actors/Player.h"
#include "game/actors/PlayerManager.h"
#include "game/data/HealthData.h"
#include "game/progress/GameGlobalData.h"
#include "game/flow/Commands.h"
#include "game/flow/Mediators.h"

namespace flankfist {
namespace {

// Null when there is no current player; Close then leaves both health figures at 0.
const HealthData* HeroHealth() {
    const Player* hero = PlayerManager::Instance().CurPlayer();
    return hero != nullptr ? hero->GetUnitData() : nullptr;
}

}  // namespace

bool RunLedger::WantsAbout(std::string_view ev, std::string_view subject) const {
    if (ev != "notify") return Wants(ev);
    return subject == Commands::GAME_START || subject == Mediators::BATTLE_VIEW_INIT ||
           subject == Commands::GAME_SUCCESS || subject == Commands::GAME_FAIL;
}

void RunLedger::Write(const engine::trace::Fields& line) {
    const auto ev = line.find("ev");
    // A line without a string "ev" is dropped quietly, but a known kind that lacks one of its
    // fields throws from at().
    if (ev == line.end() || !ev->is_string()) return;
    const std::string& kind = ev->get_ref<const std::string&>();
    if (kind == "notify") {
        OnNotify(line.at("name").get<std::string>(), line.at("t").get<double>());
    } else if (kind == "blow") {
        OnBlow(line);
    } else if (kind == "spawn") {
        _foeIdByKey[line.at("key").get<std::string>()] = line.at("foe").get<int>();
    }
}

void RunLedger::OnNotify(const std::string& name, double t) {
    if (_over) return;
    if (name == Commands::GAME_START) {
        if (!_battleStart) _battleStart = t;
        if (!_stage) Open(t);
    } else if (name == Mediators::BATTLE_VIEW_INIT) {
        // Sent at every stage's start; a new stage index means the one before was cleared.
        if (_stage && _stage->record.stage != GameGlobalData::CurEnterLevelID + 1) {
            // With stage 1 open, a CurEnterLevelID of 0 gives 1 and changes nothing; a value of 1
            // gives 2, so stage 1 closes and stage 2 opens at the same t.
            Close(t, true);
            Open(t);
        }
    } else if (name == Commands::GAME_SUCCESS || name == Commands::GAME_FAIL) {
        _won = name == Commands::GAME_SUCCESS;
        if (_stage) Close(t, _won);
        _over = true;
        _battleEnd = t;
    }
}

void RunLedger::OnBlow(const engine::trace::Fields& line) {
    if (!_stage) return;
    const std::string target = line.at("target").get<std::string>();
    const double health = line.at("health").get<double>();
    const auto& source = line.at("source");
    if (_foeIdByKey.count(target) != 0) {
        // The insert succeeds once per key, so further blows on a foe already at zero add no kill.
        if (health <= 0 && _felled.insert(target).second) ++_stage->record.kills;
        return;
    }
    // Everything that is not a foe is the hero.
    const double real = line.at("real").get<double>();
    // A loss arrives as a negative number: -12 adds 12 to the damage, and positive values are
    // skipped.
    if (real < 0) _stage->record.damageTaken -= real;
    if (health <= 0 && source.is_string()) {
        const auto foe = _foeIdByKey.find(source.get<std::string>());
        if (foe != _foeIdByKey.end()) _stage->killerId = foe->second;
    }
}

void RunLedger::Open(double t) {
    OpenStage stage;
    stage.record.stage = GameGlobalData::CurEnterLevelID + 1;
    stage.startedAt = t;
    _stage = stage;
}

void RunLedger::TimeOut(double at) {
    if (_over || !_battleStart) return;
    if (_stage) Close(at, false, true);
    _over = true;
    _timedOut = true;
    _battleEnd = at;
}

// Needs an open stage, which callers check first. The killer is kept only for a stage not cleared.
void RunLedger::Close(double t, bool cleared, bool timedOut) {
    StageRecord record = _stage->record;
    record.cleared = cleared;
    record.timedOut = timedOut;
    record.seconds = t - _stage->startedAt;
    if (const HealthData* health = HeroHealth()) {
        record.healthLeft = cleared || timedOut ? health->health() : 0.0;
        record.healthMax = health->maxHealth();
    }
    _closed.emplace_back(record, cleared ? std::nullopt : _stage->killerId);
    _stage.reset();
}

RunRecord RunLedger::Record(const std::function<std::string(int foeId)>& foeName) const {
    RunRecord run;
    run.won = _won;
    run.timedOut = _timedOut;
    // Stays 0 until the battle has both started and ended.
    run.seconds = _battleStart && _over ? _battleEnd - *_battleStart : 0.0;
    for (const auto& [stage, killerId] : _closed) {
        StageRecord named = stage;
        if (killerId) named.killer = foeName ? foeName(*killerId) : std::to_string(*killerId);
        run.stages.push_back(std::move(named));
    }
    return run;
}

}  // namespace flankfist
