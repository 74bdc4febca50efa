#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// What the game will ask of the shipped templates, worked out from the shipped tables the way the
// actors do it: which animations a hero or foe plays, which attack name a foe forms, which slots
// the skeleton table dresses. Kept apart from the game code on purpose: the lint states the rules
// a second time, so a template and a rule cannot drift together unnoticed.
namespace content {

struct HeroNeeds {
    int atkCount = 0;  // the played weapon's AtkCount: atk1 ... atkN
    float atkDelay = 0.0f;  // when its blow lands
};

struct FoeNeeds {
    int foeId = 0;
    int character = 0;
    std::string name;  // the designer's, for messages
    std::string attack;  // the attack animation the foe forms
    float warning = 0.0f;  // the table's wind-up
    std::vector<std::string> animations;  // every name the foe's states may start, attack included
    std::vector<std::pair<std::string, std::string>> dressing;  // (slot, attachment)
};

struct Requirements {
    HeroNeeds hero;
    // One entry per character the groups spawn (the first foe of that character decides).
    std::vector<FoeNeeds> foes;
};

// Reads the tables of `tableDir`; false with `error` naming the table when one is unreadable.
bool ReadRequirements(const std::filesystem::path& tableDir, Requirements& out, std::string& error);

}  // namespace content
