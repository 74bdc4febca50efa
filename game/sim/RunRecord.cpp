/*
 * Converts stage and run records to JSON objects and back through the to_json and from_json
 * functions that nlohmann finds by argument type. Each writer and its reader must use the same
 * keys, since both are spelled out by hand.
 */
#include "game/sim/RunRecord.h"

namespace flankfist {

void to_json(nlohmann::json& out, const StageRecord& stage) {
    out = {{"stage", stage.stage},           {"cleared", stage.cleared},
           {"seconds", stage.seconds},       {"damageTaken", stage.damageTaken},
           {"healthLeft", stage.healthLeft}, {"healthMax", stage.healthMax},
           {"kills", stage.kills},           {"killer", stage.killer},
           {"timedOut", stage.timedOut}};
}

void from_json(const nlohmann::json& in, StageRecord& stage) {
    // at() throws when a key is missing, so a new field makes older JSON unreadable unless it is
    // read with a default. Fields read before the throw have already been overwritten.
    in.at("stage").get_to(stage.stage);
    in.at("cleared").get_to(stage.cleared);
    in.at("seconds").get_to(stage.seconds);
    in.at("damageTaken").get_to(stage.damageTaken);
    in.at("healthLeft").get_to(stage.healthLeft);
    in.at("healthMax").get_to(stage.healthMax);
    in.at("kills").get_to(stage.kills);
    in.at("killer").get_to(stage.killer);
    in.at("timedOut").get_to(stage.timedOut);
}

void to_json(nlohmann::json& out, const RunRecord& run) {
    // The stages vector becomes an array, each element going through the StageRecord overload
    // above.
    out = {{"chapter", run.chapter},   {"run", run.run},
           {"seed", run.seed},         {"atkLevel", run.atkLevel},
           {"hpLevel", run.hpLevel},   {"won", run.won},
           {"timedOut", run.timedOut}, {"problem", run.problem},
           {"seconds", run.seconds},   {"playedSeconds", run.playedSeconds},
           {"stages", run.stages}};
}

void from_json(const nlohmann::json& in, RunRecord& run) {
    in.at("chapter").get_to(run.chapter);
    in.at("run").get_to(run.run);
    in.at("seed").get_to(run.seed);
    in.at("atkLevel").get_to(run.atkLevel);
    in.at("hpLevel").get_to(run.hpLevel);
    in.at("won").get_to(run.won);
    in.at("timedOut").get_to(run.timedOut);
    in.at("problem").get_to(run.problem);
    in.at("seconds").get_to(run.seconds);
    in.at("playedSeconds").get_to(run.playedSeconds);
    // Replaces the stages already in the record; an empty array leaves none.
    in.at("stages").get_to(run.stages);
}

}  // namespace flankfist
