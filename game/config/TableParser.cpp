/*
 * Turns the JSON text of one table into row records, guided by the field list of TableFormat<Row>.
 * ParseRows goes through every row and field, and std::visit on the member pointer selects the
 * Read overload for the member's type. Read reports failure by writing to a text that starts
 * empty, so an empty text means success. Rows are collected in a local vector that replaces the
 * caller's only when no error was recorded.
 */
#include "game/config/TableParser.h"

#include "game/config/TableFormats.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace flankfist {
namespace {

using nlohmann::json;

// A short, readable form of a wrong value for messages: 1.5, "abc", an array, an object.
std::string Shown(const json& value) {
    switch (value.type()) {
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        case json::value_t::null: return "null";
        case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        default: break;
    }
    std::string text = value.dump();
    // Over 40 bytes, the text is cut to 37 plus three dots, which makes 40 again.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

std::optional<int> AsInteger(const json& value) {
    // Has to come before the signed case: nlohmann's is_number_integer is true for unsigned values
    // too, and reading a huge one as int64 could turn it negative. The limit is compared in 64
    // bits, before narrowing, so 3000000000 gives no value instead of a wrapped one.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    // Reached by everything that is not stored as an integer, 2.0 included, since nlohmann keeps
    // that as a floating-point number.
    return std::nullopt;
}

// Each Read fills `target` from `value` or leaves it and says why in `problem`.
void Read(const json& value, int& target, std::string& problem) {
    if (const auto v = AsInteger(value)) {
        // AsInteger fails both for a wrong type and for a value out of range. The next test tells
        // them apart: 3000000000 is still an integer to nlohmann and gets the out-of-range
        // message, while 1.5 gets the plain one.
        target = *v;
    } else if (value.is_number_integer()) {
        problem = "expected a 32-bit integer, found " + Shown(value) + " (out of range)";
    } else {
        problem = "expected an integer, found " + Shown(value);
    }
}

void Read(const json& value, double& target, std::string& problem) {
    // True for integers as well, so 3 is read as 3.0.
    if (value.is_number()) {
        target = value.get<double>();
    } else {
        problem = "expected a number, found " + Shown(value);
    }
}

void Read(const json& value, std::string& target, std::string& problem) {
    if (value.is_string()) {
        target = value.get<std::string>();
    } else {
        problem = "expected a text, found " + Shown(value);
    }
}

// The article is part of the name because the result is placed straight after "expected ".
template <class Element>
const char* ListName() {
    if constexpr (std::is_same_v<Element, int>) return "an integer list";
    if constexpr (std::is_same_v<Element, double>) return "a number list";
    return "a text list";
}

template <class Element>
void Read(const json& value, std::vector<Element>& target, std::string& problem) {
    if (!value.is_array()) {
        problem = std::string("expected ") + ListName<Element>() + ", found " + Shown(value);
        return;
    }
    // Elements are read into a local list, so a bad one leaves `target` untouched. The first bad
    // element ends the reading, so a list yields at most one issue: [1, 2.5, "x"] gives only
    // "element 2: expected an integer, found 2.5".
    std::vector<Element> elements(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::string elementProblem;
        Read(value[i], elements[i], elementProblem);
        if (!elementProblem.empty()) {
            problem = "element " + std::to_string(i + 1) + ": " + elementProblem;
            return;
        }
    }
    target = std::move(elements);
}

// Whether the type can be absent, so that a null reads as an omitted key.
template <class Member>
constexpr bool MayBeAbsent() {
    // For int and double this is false, so a null goes on to Read and is refused with "expected an
    // integer, found null" or its number counterpart.
    return !std::is_same_v<Member, int> && !std::is_same_v<Member, double>;
}

std::string ParseErrorText(const char* what) {
    std::string text = what;
    // nlohmann prefixes "[json.exception.parse_error.101] "; the rest names line and column.
    if (const auto end = text.find("] "); text.rfind("[json.exception", 0) == 0 && end != std::string::npos) {
        text = text.substr(end + 2);
    }
    return text;
}

}  // namespace

template <class Row>
ParseReport ParseRows(std::string_view text, std::vector<Row>& out) {
    const std::string table(TableFormat<Row>::NAME);
    ParseReport report;

    json document;
    try {
        document = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // Row 0 marks an issue of the whole table. Nothing can be read after this, so it is the
        // only finding returned.
        report.errors.push_back({table, 0, std::nullopt, {}, "not valid JSON: " + ParseErrorText(e.what())});
        return report;
    }
    if (!document.is_array()) {
        report.errors.push_back({table, 0, std::nullopt, {}, "the top level must be an array of rows, found " + Shown(document)});
        return report;
    }

    // One record for each array entry, so rows[i] always belongs to document[i]. The records start
    // from their defaults, which is what an omitted key leaves behind. An empty array is in format
    // and gives an empty table.
    std::vector<Row> rows(document.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        const json& object = document[i];
        const int rowNumber = static_cast<int>(i) + 1;
        if (!object.is_object()) {
            report.errors.push_back({table, rowNumber, std::nullopt, {}, "a row must be an object, found " + Shown(object)});
            // Goes on with the next row so that one run reports the problems of the whole table.
            continue;
        }
        std::optional<int> id;
        // The ID is read ahead of the fields so that their issues can name it. One that is not a
        // 32-bit integer leaves `id` empty here and is reported by the field loop, since "ID" is
        // also a field.
        if (const auto found = object.find("ID"); found != object.end()) id = AsInteger(*found);

        for (const FieldFormat<Row>& field : TableFormat<Row>::Fields()) {
            const auto found = object.find(field.key);
            std::visit(
                [&](auto member) {
                    using Member = std::remove_reference_t<decltype(rows[i].*member)>;
                    // The end test must come first, because `found` may be dereferenced only when
                    // the key exists.
                    if (found == object.end() || (found->is_null() && MayBeAbsent<Member>())) {
                        if (field.IsList()) {
                            report.absentLists.push_back(
                                {table, rowNumber, id, std::string(field.key), "list field absent; read as an empty list"});
                        }
                        // Leaves only the lambda, so the loop continues with the row's next field.
                        return;
                    }
                    std::string problem;
                    Read(*found, rows[i].*member, problem);
                    if (!problem.empty()) report.errors.push_back({table, rowNumber, id, std::string(field.key), problem});
                },
                field.member);
        }
    }
    // Absent lists do not count against Ok(), so a table that only lacks lists is still stored.
    if (report.Ok()) out = std::move(rows);
    return report;
}

// The body of ParseRows is visible only in this file, so other files can link only to the record
// types instantiated here.
template ParseReport ParseRows(std::string_view, std::vector<LanguageStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<ChapterStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<HeroStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<WaveStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<GroupStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<FoeBasicStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<FoeMoveStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<FoeAttackStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<FoeSkeletonStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<FoeRageStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<WeaponMeleeConfigStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<UpgradeHPStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<UpgradeAckStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<UpgradeDefStruct>&);
template ParseReport ParseRows(std::string_view, std::vector<LvRewardStruct>&);

}  // namespace flankfist
