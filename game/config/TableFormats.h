/*
 * Describes a row record as a list of keys and member pointers, so that one generic parser can
 * fill any of the records. TableFormat<Row> leads from a record type to its table name and its
 * list, and each list entry carries its field type in the variant alternative it holds, so the
 * type is not written down a second time. The primary template is declared but not defined: using
 * a record that has no specialisation fails to compile.
 */
#pragma once

#include "game/config/TableRows.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The row format of each table: which JSON key fills which member, with which type. The parser
// (TableParser.cpp) and the table checker read formats only through this header.
namespace flankfist {

// Variant order is the FieldType order.
enum class FieldType { Integer, Number, Text, IntegerList, NumberList, TextList };

template <class Row>
struct FieldFormat {
    using Member = std::variant<int Row::*, double Row::*, std::string Row::*, std::vector<int> Row::*,
                                std::vector<double> Row::*, std::vector<std::string> Row::*>;

    // A view, not a copy: the characters must outlive the entry, as string literals do.
    std::string_view key;
    Member member;

    // The cast is right only while both orders agree: a std::vector<int> member is alternative 3,
    // and FieldType 3 is IntegerList. Reordering one side alone would still compile and mislabel
    // fields.
    FieldType type() const { return static_cast<FieldType>(member.index()); }
    // Relies on the list types standing last in FieldType, so a new single-value type has to go
    // before IntegerList.
    bool IsList() const { return type() >= FieldType::IntegerList; }
};

// Specialised for each row record: NAME (the table name) and Fields() (every key of the row).
template <class Row>
struct TableFormat;

// A new table needs a specialisation like this one, a definition of its Fields() and an
// instantiation of ParseRows at the end of TableParser.cpp.
template <>
struct TableFormat<LanguageStruct> {
    // The bare table name; messages add ".json" to it.
    static constexpr std::string_view NAME = "Language";
    static const std::vector<FieldFormat<LanguageStruct>>& Fields();
};
template <>
struct TableFormat<ChapterStruct> {
    static constexpr std::string_view NAME = "Chapter";
    static const std::vector<FieldFormat<ChapterStruct>>& Fields();
};
template <>
struct TableFormat<HeroStruct> {
    static constexpr std::string_view NAME = "Hero";
    static const std::vector<FieldFormat<HeroStruct>>& Fields();
};
template <>
struct TableFormat<WaveStruct> {
    static constexpr std::string_view NAME = "Wave";
    static const std::vector<FieldFormat<WaveStruct>>& Fields();
};
template <>
struct TableFormat<GroupStruct> {
    static constexpr std::string_view NAME = "Group";
    static const std::vector<FieldFormat<GroupStruct>>& Fields();
};
template <>
struct TableFormat<FoeBasicStruct> {
    static constexpr std::string_view NAME = "FoeBasic";
    static const std::vector<FieldFormat<FoeBasicStruct>>& Fields();
};
template <>
struct TableFormat<FoeMoveStruct> {
    static constexpr std::string_view NAME = "FoeMove";
    static const std::vector<FieldFormat<FoeMoveStruct>>& Fields();
};
template <>
struct TableFormat<FoeAttackStruct> {
    static constexpr std::string_view NAME = "FoeAttack";
    static const std::vector<FieldFormat<FoeAttackStruct>>& Fields();
};
template <>
struct TableFormat<FoeSkeletonStruct> {
    static constexpr std::string_view NAME = "FoeSkeleton";
    static const std::vector<FieldFormat<FoeSkeletonStruct>>& Fields();
};
template <>
struct TableFormat<FoeRageStruct> {
    static constexpr std::string_view NAME = "FoeRage";
    static const std::vector<FieldFormat<FoeRageStruct>>& Fields();
};
template <>
struct TableFormat<WeaponMeleeConfigStruct> {
    static constexpr std::string_view NAME = "WeaponMeleeConfig";
    static const std::vector<FieldFormat<WeaponMeleeConfigStruct>>& Fields();
};
// The upgrade records have the same members but are distinct types, which is what lets each have
// its own specialisation and name. As aliases of UpgradeRow they would define one specialisation
// three times.
template <>
struct TableFormat<UpgradeHPStruct> {
    static constexpr std::string_view NAME = "UpgradeHP";
    static const std::vector<FieldFormat<UpgradeHPStruct>>& Fields();
};
template <>
struct TableFormat<UpgradeAckStruct> {
    static constexpr std::string_view NAME = "UpgradeAck";
    static const std::vector<FieldFormat<UpgradeAckStruct>>& Fields();
};
template <>
struct TableFormat<UpgradeDefStruct> {
    static constexpr std::string_view NAME = "UpgradeDef";
    static const std::vector<FieldFormat<UpgradeDefStruct>>& Fields();
};
template <>
struct TableFormat<LvRewardStruct> {
    static constexpr std::string_view NAME = "LvReward";
    static const std::vector<FieldFormat<LvRewardStruct>>& Fields();
};

}  // namespace flankfist
