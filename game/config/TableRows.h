#pragma once

#include <string>
#include <vector>

// One record per row of each configuration table. Member names are the JSON keys, letter for
// letter (the loader maps keys to members by exact name, see TableFormats.cpp), so a designer's
// key and the code's field are the same word. A key a row omits leaves its member at zero or
// empty. Fields marked "not read" are loaded so that tables round-trip; no rule uses them.
// Adding or renaming a member needs the matching line in TableFormats.cpp.
namespace flankfist {

struct LanguageStruct {
    int ID = 0;
    std::string En;
    std::string Cn;
    std::string TC;
    std::string Korean;
};

// One stage. The rows sharing a ChapterLevel are that chapter's stages, in file order.
struct ChapterStruct {
    int ID = 0;  // no lookup uses it
    int ChapterLevel = 0;
    std::string ChapterDec;  // shown under the battle title
    int StageLevel = 0;
    int BgID = 0;  // the chapter's first stage decides the backdrop of the whole chapter
    double defenseRate = 0;
    double healthRate = 0;
    double attackRate = 0;
    std::vector<int> Wave;
};

struct HeroStruct {
    int ID = 0;
    double VampireHealth = 0;       // not read
    double CriticalAttack = 0;      // not read
    double VampireAttackCount = 0;  // not read
    std::vector<int> Size;          // hundredths
    double SkillEnergy = 0;
    double Attack = 0;
    double Health = 0;
    double AttackRange = 0;
    double CriticalRate = 0;  // not read
    double bloodyAttack = 0;
    int CriticalAttackCount = 0;
    double vampireRate = 0;
    double vampireHealth = 0;
    int vampireAttackCount = 0;
};

struct WaveStruct {
    int ID = 0;
    std::vector<int> GroupID;  // |entry| is a group id, its sign flips the group's sides
    double attackTime = 0;
};

struct GroupStruct {
    int ID = 0;
    std::vector<int> EnemyID;  // |entry| is a foe id; + enters left, - enters right
    std::vector<double> interval;
};

struct FoeBasicStruct {
    int ID = 0;
    std::string enemyName;  // shown when the foe is a chapter's boss
    int defense = 0;
    std::string foeclass;
    double health = 0;
    double attack = 0;
    int category = 0;
    int target = 0;
    std::vector<int> size;  // hundredths
    int character = 0;
    int uninterrupted = 0;  // not read
    int ignoreContactFoe = 0;
    int unstunned = 0;
    int unhitback = 0;
    int unhitfly = 0;
    double shield_count = 0;
    std::string shield_type;
    double death_health = 0;
    double counter_count = 0;
    double counter_attack = 0;
    int hurt_ignoreAttack = 0;
    int boss = 0;  // optional flag: 1 shows the foe as a boss wherever it appears (drawing only)
};

struct FoeMoveStruct {
    int ID = 0;
    double gap = 0;          // hundredths
    double range = 0;        // hundredths
    double speed = 0;        // hundredths per second
    double attackRange = 0;  // hundredths
    std::vector<double> cooldown;
};

struct FoeAttackStruct {
    int ID = 0;
    double warningTime = 0;
    std::string atkName;
    double range = 0;  // world units, not hundredths
    double speed = 0;  // hundredths per second
    double dash = 0;
    double dashSpeed = 0;
    double dashTime = 0;
    double count = 0;         // not read
    double moveDistance = 0;  // not read
    int bulletInterval = 0;   // not read
    int interval = 0;         // not read
    int bulletIconId = 0;     // not read
    int shootTimes = 0;       // not read
    std::vector<double> holdTime;
    double moveTime = 0;
};

struct FoeSkeletonStruct {
    int ID = 0;
    std::string skeletonType;
    std::vector<std::string> slots;
    std::vector<std::string> attachment;  // pairs with slots by position
};

struct FoeRageStruct {
    int ID = 0;
    double energy = 0;
    double duration = 0;
    double move_gap = 0;
    double move_range = 0;
    double move_speed = 0;
    double move_attackRange = 0;
    std::vector<double> move_cooldown;
    int attack_bulletInterval = 0;  // not read
    int attack_interval = 0;        // not read
    int attack_bulletIconId = 0;    // not read
    int attack_shootTimes = 0;      // not read
    double attack_warningTime = 0;  // not read
    std::string attack_atkName;
    double attack_range = 0;
    double attack_speed = 0;
};

struct WeaponMeleeConfigStruct {
    int ID = 0;
    std::string WeaponName;  // not read
    double MoveGap = 0;
    double AttackStrength = 0;
    double MoveSpeed = 0;
    double Range = 0;
    int AtkCount = 0;
    double AtkDelay = 0;
    double Atk = 0;
};

// The three upgrade tables share one row shape.
struct UpgradeRow {
    int ID = 0;        // level, from 1
    int UnlockLv = 0;  // chapter needed to buy the level after this one
    int BaseValue = 0; // total bonus at this level
    int CostCoin = 0;
};

struct UpgradeHPStruct : UpgradeRow {};
struct UpgradeAckStruct : UpgradeRow {};
struct UpgradeDefStruct : UpgradeRow {};

struct LvRewardStruct {
    int ID = 0;  // chapter number
    int FirstGold = 0;
    int RepeatGold = 0;  // not read
    std::vector<std::string> FirstWeapon;  // "weaponId:count"
    int FirstCoahuilite = 0;
};

}  // namespace flankfist
