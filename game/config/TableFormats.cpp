/*
 * Pairs the JSON keys of the fifteen row records with the members they fill. Each Fields() builds
 * its vector on the first call, in a function-local static, and hands out a reference to that same
 * vector from then on, so ParseRows can ask for it again at every row at no real cost. ParseRows
 * walks a list from front to back, so the order of entries is also the order in which the problems
 * of one row are reported. A member without an entry here is not filled from JSON and keeps its
 * default, and its key is skipped as unknown.
 */
#include "game/config/TableFormats.h"

// Every key of every table, in the order the tables document them. The member named after a key
// is the key's field; the member's type decides how strictly the value is read (TableParser).
namespace flankfist {
namespace {

// One list serves the three upgrade tables, so a key added here joins all three formats. The
// members belong to the base UpgradeRow, so &UpgradeRow::ID has the type int UpgradeRow::*; the
// cast turns it into int Row::*, the alternative that FieldFormat<Row> holds.
template <class Row>
std::vector<FieldFormat<Row>> UpgradeFields() {
    return {
        {"ID", static_cast<int Row::*>(&UpgradeRow::ID)},
        {"UnlockLv", static_cast<int Row::*>(&UpgradeRow::UnlockLv)},
        {"BaseValue", static_cast<int Row::*>(&UpgradeRow::BaseValue)},
        {"CostCoin", static_cast<int Row::*>(&UpgradeRow::CostCoin)},
    };
}

}  // namespace

const std::vector<FieldFormat<LanguageStruct>>& TableFormat<LanguageStruct>::Fields() {
    using R = LanguageStruct;
    // The keys are views of string literals, which live as long as the program, so the stored
    // entries cannot dangle. A null in one of the four text columns leaves the text empty, while a
    // null ID is refused, because an int member has no absent form.
    static const std::vector<FieldFormat<R>> fields = {
        {"ID", &R::ID}, {"En", &R::En}, {"Cn", &R::Cn}, {"TC", &R::TC}, {"Korean", &R::Korean},
    };
    return fields;
}

const std::vector<FieldFormat<ChapterStruct>>& TableFormat<ChapterStruct>::Fields() {
    using R = ChapterStruct;
    // The three rates are double members, so a designer may write 1 or 1.5. ChapterLevel,
    // StageLevel and BgID are int members and refuse even 1.0. Wave is the one list: a row without
    // it still loads, with an entry in absentLists.
    static const std::vector<FieldFormat<R>> fields = {
        {"ID", &R::ID},
        {"ChapterLevel", &R::ChapterLevel},
        {"ChapterDec", &R::ChapterDec},
        {"StageLevel", &R::StageLevel},
        {"BgID", &R::BgID},
        {"defenseRate", &R::defenseRate},
        {"healthRate", &R::healthRate},
        {"attackRate", &R::attackRate},
        {"Wave", &R::Wave},
    };
    return fields;
}

const std::vector<FieldFormat<HeroStruct>>& TableFormat<HeroStruct>::Fields() {
    using R = HeroStruct;
    // Some keys differ only in the case of their first letter: VampireHealth and vampireHealth,
    // VampireAttackCount and vampireAttackCount. They are separate fields, and matching is
    // case-sensitive, so crossing two of them would compile where the types agree and fill the
    // wrong member. The types also differ in one pair: 2.5 is accepted for VampireAttackCount, a
    // double, and refused for vampireAttackCount, an int.
    static const std::vector<FieldFormat<R>> fields = {
        {"ID", &R::ID},
        {"VampireHealth", &R::VampireHealth},
        {"CriticalAttack", &R::CriticalAttack},
        {"VampireAttackCount", &R::VampireAttackCount},
        {"Size", &R::Size},
        {"SkillEnergy", &R::SkillEnergy},
        {"Attack", &R::Attack},
        {"Health", &R::Health},
        {"AttackRange", &R::AttackRange},
        {"CriticalRate", &R::CriticalRate},
        {"bloodyAttack", &R::bloodyAttack},
        {"CriticalAttackCount", &R::CriticalAttackCount},
        {"vampireRate", &R::vampireRate},
        {"vampireHealth", &R::vampireHealth},
        {"vampireAttackCount", &R::vampireAttackCount},
    };
    return fields;
}

const std::vector<FieldFormat<WaveStruct>>& TableFormat<WaveStruct>::Fields() {
    using R = WaveStruct;
    static const std::vector<FieldFormat<R>> fields = {
        {"ID", &R::ID}, {"GroupID", &R::GroupID}, {"attackTime", &R::attackTime},
    };
    return fields;
}

const std::vector<FieldFormat<GroupStruct>>& TableFormat<GroupStruct>::Fields() {
    using R = GroupStruct;
    // The two lists have different element types: interval takes [0, 0.5], but EnemyID [1, 1.5] is
    // refused with "element 2: expected an integer, found 1.5". Their lengths are not compared
    // while parsing.
    static const std::vector<FieldFormat<R>> fields = {
        {"ID", &R::ID}, {"EnemyID", &R::EnemyID}, {"interval", &R::interval},
    };
    return fields;
}

const std::vector<FieldFormat<FoeBasicStruct>>& TableFormat<FoeBasicStruct>::Fields() {
    using R = FoeBasicStruct;
    // Flags such as unstunned and boss are int members, so they are written 0 or 1; a JSON true is
    // refused with "expected an integer, found true". Leaving a flag out gives 0. The shield and
    // counter counts are double members and do accept fractions.
    static const std::vector<FieldFormat<R>> fields = {
        {"ID", &R::ID},
        {"enemyName", &R::enemyName},
        {"defense", &R::defense},
        {"foeclass", &R::foeclass},
        {"health", &R::health},
        {"attack", &R::attack},
        {"category", &R::category},
        {"target", &R::target},
        {"size", &R::size},
        {"character", &R::character},
        {"uninterrupted", &R::uninterrupted},
        {"ignoreContactFoe", &R::ignoreContactFoe},
        {"unstunned", &R::unstunned},
        {"unhitback", &R::unhitback},
        {"unhitfly", &R::unhitfly},
        {"shield_count", &R::shield_count},
        {"shield_type", &R::shield_type},
        {"death_health", &R::death_health},
        {"counter_count", &R::counter_count},
        {"counter_attack", &R::counter_attack},
        {"hurt_ignoreAttack", &R::hurt_ignoreAttack},
        {"boss", &R::boss},
    };
    return fields;
}

const std::vector<FieldFormat<FoeMoveStruct>>& TableFormat<FoeMoveStruct>::Fields() {
    using R = FoeMoveStruct;
    static const std::vector<FieldFormat<R>> fields = {
        {"ID", &R::ID},       {"gap", &R::gap},
        {"range", &R::range}, {"speed", &R::speed},
        {"attackRange", &R::attackRange}, {"cooldown", &R::cooldown},
    };
    return fields;
}

const std::vector<FieldFormat<FoeAttackStruct>>& TableFormat<FoeAttackStruct>::Fields() {
    using R = FoeAttackStruct;
    // Members that sound alike are read with different strictness: count is a double and takes
    // 2.0, while shootTimes is an int and refuses it. Changing a member's type in the record
    // changes which files load, with no edit needed here.
    static const std::vector<FieldFormat<R>> fields = {
        {"ID", &R::ID},
        {"warningTime", &R::warningTime},
        {"atkName", &R::atkName},
        {"range", &R::range},
        {"speed", &R::speed},
        {"dash", &R::dash},
        {"dashSpeed", &R::dashSpeed},
        {"dashTime", &R::dashTime},
        {"count", &R::count},
        {"moveDistance", &R::moveDistance},
        {"bulletInterval", &R::bulletInterval},
        {"interval", &R::interval},
        {"bulletIconId", &R::bulletIconId},
        {"shootTimes", &R::shootTimes},
        {"holdTime", &R::holdTime},
        {"moveTime", &R::moveTime},
    };
    return fields;
}

const std::vector<FieldFormat<FoeSkeletonStruct>>& TableFormat<FoeSkeletonStruct>::Fields() {
    using R = FoeSkeletonStruct;
    // Both lists hold texts, so a bare number among the slots is refused, not converted. The
    // parser does not check that the two lists have the same length.
    static const std::vector<FieldFormat<R>> fields = {
        {"ID", &R::ID},
        {"skeletonType", &R::skeletonType},
        {"slots", &R::slots},
        {"attachment", &R::attachment},
    };
    return fields;
}

const std::vector<FieldFormat<FoeRageStruct>>& TableFormat<FoeRageStruct>::Fields() {
    using R = FoeRageStruct;
    // The move_ and attack_ prefixes keep apart keys that would otherwise collide in one row, such
    // as move_range and attack_range. The underscore is part of the key. move_cooldown is the only
    // list of this table, so it is the only field that can end up in absentLists.
    static const std::vector<FieldFormat<R>> fields = {
        {"ID", &R::ID},
        {"energy", &R::energy},
        {"duration", &R::duration},
        {"move_gap", &R::move_gap},
        {"move_range", &R::move_range},
        {"move_speed", &R::move_speed},
        {"move_attackRange", &R::move_attackRange},
        {"move_cooldown", &R::move_cooldown},
        {"attack_bulletInterval", &R::attack_bulletInterval},
        {"attack_interval", &R::attack_interval},
        {"attack_bulletIconId", &R::attack_bulletIconId},
        {"attack_shootTimes", &R::attack_shootTimes},
        {"attack_warningTime", &R::attack_warningTime},
        {"attack_atkName", &R::attack_atkName},
        {"attack_range", &R::attack_range},
        {"attack_speed", &R::attack_speed},
    };
    return fields;
}

const std::vector<FieldFormat<WeaponMeleeConfigStruct>>& TableFormat<WeaponMeleeConfigStruct>::Fields() {
    using R = WeaponMeleeConfigStruct;
    // No member here is a list, so parsing this table adds nothing to absentLists; an omitted key
    // just leaves zero or an empty text.
    static const std::vector<FieldFormat<R>> fields = {
        {"ID", &R::ID},
        {"WeaponName", &R::WeaponName},
        {"MoveGap", &R::MoveGap},
        {"AttackStrength", &R::AttackStrength},
        {"MoveSpeed", &R::MoveSpeed},
        {"Range", &R::Range},
        {"AtkCount", &R::AtkCount},
        {"AtkDelay", &R::AtkDelay},
        {"Atk", &R::Atk},
    };
    return fields;
}

const std::vector<FieldFormat<UpgradeHPStruct>>& TableFormat<UpgradeHPStruct>::Fields() {
    // UpgradeFields returns by value and the static keeps the result, so the returned reference
    // stays valid. Each of the three upgrade tables holds its own vector, since its entries point
    // into its own record type.
    static const auto fields = UpgradeFields<UpgradeHPStruct>();
    return fields;
}

const std::vector<FieldFormat<UpgradeAckStruct>>& TableFormat<UpgradeAckStruct>::Fields() {
    static const auto fields = UpgradeFields<UpgradeAckStruct>();
    return fields;
}

const std::vector<FieldFormat<UpgradeDefStruct>>& TableFormat<UpgradeDefStruct>::Fields() {
    static const auto fields = UpgradeFields<UpgradeDefStruct>();
    return fields;
}

const std::vector<FieldFormat<LvRewardStruct>>& TableFormat<LvRewardStruct>::Fields() {
    using R = LvRewardStruct;
    // An entry of FirstWeapon is kept as the text it is, such as "3:1"; parsing checks that it is
    // a string, not that it has two numbers around a colon.
    static const std::vector<FieldFormat<R>> fields = {
        {"ID", &R::ID},
        {"FirstGold", &R::FirstGold},
        {"RepeatGold", &R::RepeatGold},
        {"FirstWeapon", &R::FirstWeapon},
        {"FirstCoahuilite", &R::FirstCoahuilite},
    };
    return fields;
}

}  // namespace flankfist
