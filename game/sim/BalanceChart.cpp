/*
 * Turns balance reports into one SVG chart that compares them stage by stage. SeriesFromReport
 * checks a JSON report and reduces it to a labelled series; BalanceChartSvg then lays the series
 * over a shared set of columns and returns the whole document as text. Columns is built first from
 * all series together, so a stage has the same horizontal place in both panels and in the labels
 * below them. A series' position in the list decides its colour and marker throughout, which ties
 * the lines to the legend.
 */
#include "game/sim/BalanceChart.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace flankfist {
namespace {

// Told apart by colour and by the marker's shape, so a reader who confuses two colours still can.
constexpr const char* COLOURS[] = {"#1f5fa8", "#c8381e", "#2b8a3e", "#7b3fa0", "#b8860b", "#0f8a8a"};
constexpr int COLOUR_COUNT = static_cast<int>(sizeof COLOURS / sizeof COLOURS[0]);

// Lengths are SVG user units, with y growing downwards. The plot between the side margins is 1000
// - 70 - 24 = 906 units wide.
constexpr double WIDTH = 1000;
constexpr double LEFT = 70;
constexpr double RIGHT = 24;
constexpr double PANEL_HEIGHT = 190;
constexpr double FIRST_PANEL_TOP = 96;
constexpr double PANEL_GAP = 60;
constexpr double LINE = 17;  // one line of small text under the axis

std::string Number(double value) {
    char text[32];
    // One decimal is kept, so 145.52 becomes "145.5"; snprintf cuts an overlong number at the
    // buffer's end.
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Escaped(const std::string& text) {
    std::string out;
    // Each source character is looked at once, so the ampersands added here are not escaped again.
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Takes a share from 0 to 1 and rounds it to whole percents: 0.667 gives "67 %".
std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", share * 100.0);
    return text;
}

// A series' marker: circle, square, diamond, triangle, repeating.
std::string Marker(int series, double x, double y, const char* colour) {
    const std::string fill = std::string(" fill=\"") + colour + "\"";
    // Four shapes against six colours repeat together only after twelve series: series 6 has the
    // colour of series 0 but a diamond instead of a circle.
    switch (series % 4) {
        case 0: return "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"4\"" + fill + "/>";
        case 1:
            return "<rect x=\"" + Number(x - 3.5) + "\" y=\"" + Number(y - 3.5) + "\" width=\"7\" height=\"7\"" + fill +
                   "/>";
        case 2:
            return "<polygon points=\"" + Number(x) + "," + Number(y - 5) + " " + Number(x + 5) + "," + Number(y) + " " +
                   Number(x) + "," + Number(y + 5) + " " + Number(x - 5) + "," + Number(y) + "\"" + fill + "/>";
        default:
            return "<polygon points=\"" + Number(x) + "," + Number(y - 5) + " " + Number(x + 5) + "," + Number(y + 4) +
                   " " + Number(x - 5) + "," + Number(y + 4) + "\"" + fill + "/>";
    }
}

// Returns the first match, so a chapter listed twice in a series is drawn from its first entry.
// The pointer is good only while the series is unchanged.
const ChapterSummary* FindChapter(const ChartSeries& series, int chapter) {
    for (const ChapterSummary& summary : series.chapters) {
        if (summary.chapter == chapter) return &summary;
    }
    return nullptr;
}

// Accepts null so that a FindChapter result can be passed straight in: a missing chapter and a
// missing stage look the same to the caller.
const OutcomeSummary* FindStage(const ChapterSummary* chapter, int stage) {
    if (chapter == nullptr) return nullptr;
    for (const StageSummary& summary : chapter->stages) {
        if (summary.stage == stage) return &summary.outcome;
    }
    return nullptr;
}

// Where each stage sits along the bottom: every chapter's stages in order, a gap between chapters.
struct Columns {
    std::map<int, std::set<int>> stagesByChapter;
    std::map<std::pair<int, int>, int> slotOf;
    int slots = 0;

    // Takes the union of all series, so a stage that only one of them has still gets a column. The
    // map and sets sort by number, whatever the order in the reports. Chapter 1 with stages 1 to 3
    // and chapter 2 with stages 1 and 2 give slots 0, 1, 2 and 4, 5; slot 3 is the gap and slots
    // ends at 6.
    explicit Columns(const std::vector<ChartSeries>& series) {
        for (const ChartSeries& one : series) {
            for (const ChapterSummary& chapter : one.chapters) {
                std::set<int>& stages = stagesByChapter[chapter.chapter];
                for (const StageSummary& stage : chapter.stages) stages.insert(stage.stage);
            }
        }
        for (const auto& [chapter, stages] : stagesByChapter) {
            if (slots > 0) ++slots;
            for (const int stage : stages) slotOf[{chapter, stage}] = slots++;
            if (stages.empty()) ++slots;  // a chapter without stages still gets its label
        }
        // SlotWidth divides by this, so it must not be 0 even when there are no series at all.
        slots = std::max(slots, 1);
    }
    double SlotWidth() const { return (WIDTH - LEFT - RIGHT) / slots; }
    // The half puts a point in the middle of its slot: with 6 slots, each 151 wide, slot 0 is at
    // 70 + 75.5 = 145.5.
    double X(int slot) const { return LEFT + (slot + 0.5) * SlotWidth(); }
};

// One panel: its frame, the 0–100 % grid, and a line per series through the stages that have a
// value (`value` gives none for a stage no run reached or cleared).
template <class Value>
void Panel(std::string& svg, const std::string& heading, double top, const Columns& columns,
           const std::vector<ChartSeries>& series, Value value) {
    const double bottom = top + PANEL_HEIGHT;
    svg += "<text x=\"" + Number(LEFT) + "\" y=\"" + Number(top - 10) + "\" class=\"heading\">" + Escaped(heading) +
           "</text>\n";
    for (int tick = 0; tick <= 4; ++tick) {
        // Counts up from the bottom edge: with the top at 96, tick 0 lies at 286 and tick 4 at 96.
        // The label's baseline sits 4 units lower so that its digits centre on the line.
        const double y = bottom - PANEL_HEIGHT * tick / 4.0;
        svg += "<line x1=\"" + Number(LEFT) + "\" y1=\"" + Number(y) + "\" x2=\"" + Number(WIDTH - RIGHT) + "\" y2=\"" +
               Number(y) + "\" class=\"grid\"/>\n";
        svg += "<text x=\"" + Number(LEFT - 8) + "\" y=\"" + Number(y + 4) + "\" class=\"tick\">" +
               std::to_string(tick * 25) + " %</text>\n";
    }
    for (int index = 0; index < static_cast<int>(series.size()); ++index) {
        const char* colour = COLOURS[index % COLOUR_COUNT];
        // One polyline per chapter, so a line does not run across the gap between chapters.
        for (const auto& [chapter, stages] : columns.stagesByChapter) {
            const ChapterSummary* summary = FindChapter(series[index], chapter);
            std::string points;
            std::string markers;
            for (const int stage : stages) {
                const OutcomeSummary* outcome = FindStage(summary, stage);
                const std::optional<double> share = outcome != nullptr ? value(*outcome) : std::nullopt;
                // A stage without a value is left out rather than drawn as 0 %, and the line joins
                // its neighbours directly.
                if (!share) continue;
                const double x = columns.X(columns.slotOf.at({chapter, stage}));
                // The share is measured up from the bottom: 0.5 in a panel with its top at 96
                // gives 286 - 95 = 191.
                const double y = bottom - PANEL_HEIGHT * std::clamp(*share, 0.0, 1.0);
                points += (points.empty() ? "" : " ") + Number(x) + "," + Number(y);
                markers += Marker(index, x, y, colour);
            }
            // Covers a series that lacks this chapter or has no values in it. A single point
            // passes: its line has no length, but its marker shows.
            if (points.empty()) continue;
            svg += std::string("<polyline points=\"") + points + "\" stroke=\"" + colour + "\" class=\"series\"/>\n";
            svg += markers + "\n";
        }
    }
}

}  // namespace

// Gives text of the form "name, upgrades kind, 200 runs, seed 7", which the legend prints after
// escaping it.
std::string SeriesLabel(const ReportHeading& heading) {
    return heading.profile + ", upgrades " + heading.upgrades + ", " + std::to_string(heading.runsPerChapter) +
           " runs, seed " + std::to_string(heading.seed);
}

std::optional<ChartSeries> SeriesFromReport(const nlohmann::json& report, std::string& error) {
    // Looks up one member and checks its type through the given predicate. The object test comes
    // first because a list entry may be of any kind. The result points into the report, so it must
    // not outlive it.
    const auto field = [&](const nlohmann::json& object, const char* name, const std::string& where,
                           bool (nlohmann::json::*is)() const noexcept) -> const nlohmann::json* {
        if (!object.is_object() || !object.contains(name) || !(object.at(name).*is)()) {
            error = where + ": \"" + name + "\" is missing or of the wrong kind";
            return nullptr;
        }
        return &object.at(name);
    };
    const auto share = [&](const nlohmann::json& object, const char* name, const std::string& where,
                           double& out) {
        const nlohmann::json* found = field(object, name, where, &nlohmann::json::is_number);
        if (found == nullptr) return false;
        out = found->get<double>();
        // Written as a test for the good range, so a value that is not a number fails it too.
        // Whole numbers 0 and 1 are accepted.
        if (out >= 0 && out <= 1) return true;
        error = where + ": \"" + name + "\" must lie between 0 and 1";
        return false;
    };
    const auto count = [&](const nlohmann::json& object, const char* name, const std::string& where, int& out) {
        const nlohmann::json* found = field(object, name, where, &nlohmann::json::is_number_integer);
        if (found == nullptr) return false;
        // Read as a wide integer and narrowed only after the range check, so 5000000000 is refused
        // instead of wrapping to some smaller int.
        const auto value = found->get<long long>();
        if (value >= 0 && value <= 1000000) {
            out = static_cast<int>(value);
            return true;
        }
        error = where + ": \"" + name + "\" is out of range";
        return false;
    };

    // Each lookup runs only if the one before it succeeded, so the error names the first bad field
    // and is not overwritten by a later one. A negative or fractional seed is refused.
    const nlohmann::json* profile = field(report, "profile", "the report", &nlohmann::json::is_string);
    const nlohmann::json* upgrades = profile ? field(report, "upgrades", "the report", &nlohmann::json::is_string)
                                             : nullptr;
    const nlohmann::json* seed = upgrades ? field(report, "seed", "the report", &nlohmann::json::is_number_unsigned)
                                          : nullptr;
    const nlohmann::json* chapters = seed ? field(report, "chapters", "the report", &nlohmann::json::is_array)
                                          : nullptr;
    ReportHeading heading;
    // A non-null chapters pointer proves that profile, upgrades and seed were found too, which is
    // why they are used below without a check.
    if (chapters == nullptr || !count(report, "runsPerChapter", "the report", heading.runsPerChapter)) {
        return std::nullopt;
    }
    ChartSeries series;
    heading.profile = profile->get<std::string>();
    heading.upgrades = upgrades->get<std::string>();
    heading.seed = seed->get<unsigned long long>();
    series.label = SeriesLabel(heading);
    for (std::size_t i = 0; i < chapters->size(); ++i) {
        const nlohmann::json& entry = chapters->at(i);
        const std::string where = "chapters[" + std::to_string(i) + "]";
        ChapterSummary chapter;
        const nlohmann::json* stages = nullptr;
        // The tests stop at the first failure, and one bad field rejects the whole report. The
        // path built for the message locates it, as in chapters[1].stages[0].
        if (!count(entry, "chapter", where, chapter.chapter) || !count(entry, "runs", where, chapter.runs) ||
            !share(entry, "winRate", where, chapter.outcome.winRate) ||
            (stages = field(entry, "stages", where, &nlohmann::json::is_array)) == nullptr) {
            return std::nullopt;
        }
        for (std::size_t j = 0; j < stages->size(); ++j) {
            const nlohmann::json& row = stages->at(j);
            const std::string at = where + ".stages[" + std::to_string(j) + "]";
            StageSummary stage;
            if (!count(row, "stage", at, stage.stage) || !count(row, "reached", at, stage.outcome.reached) ||
                !count(row, "cleared", at, stage.outcome.cleared) ||
                !share(row, "winRate", at, stage.outcome.winRate) ||
                !share(row, "meanHealthLeftShare", at, stage.outcome.meanHealthLeftShare)) {
                return std::nullopt;
            }
            chapter.stages.push_back(stage);
        }
        series.chapters.push_back(std::move(chapter));
    }
    return series;
}

std::string BalanceChartSvg(const std::string& title, const std::vector<ChartSeries>& series) {
    const Columns columns(series);
    // The lower panel's bottom edge: 96 + 2 * 190 + 60 = 536. The labels are placed from here.
    const double axisTop = FIRST_PANEL_TOP + 2 * PANEL_HEIGHT + PANEL_GAP;
    // Grows by one text line per series for the win rates: two series need 536 + 16 + 17 * 3 + 14
    // = 617.
    const double height = axisTop + 16 + LINE * (1 + static_cast<double>(series.size())) + 14;

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(WIDTH) + "\" height=\"" + Number(height) +
           "\" viewBox=\"0 0 " + Number(WIDTH) + " " + Number(height) + "\">\n";
    // The series class turns filling off, as SVG would otherwise fill the area under each
    // polyline. It sets no stroke colour, because a style rule would override the stroke attribute
    // that each line carries.
    svg += "<style>text{font-family:'DejaVu Sans',sans-serif;font-size:12px;fill:#222}"
           ".title{font-size:18px;font-weight:bold}.heading{font-size:14px;font-weight:bold}"
           ".tick{text-anchor:end;fill:#555}.stage{text-anchor:middle;fill:#555}.chapter{text-anchor:middle}"
           ".grid{stroke:#ddd;stroke-width:1}.divider{stroke:#bbb;stroke-width:1;stroke-dasharray:4 3}"
           ".series{fill:none;stroke-width:2.5}</style>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg += "<text x=\"" + Number(LEFT) + "\" y=\"30\" class=\"title\">" + Escaped(title) + "</text>\n";

    double legendX = LEFT;
    for (int index = 0; index < static_cast<int>(series.size()); ++index) {
        const char* colour = COLOURS[index % COLOUR_COUNT];
        svg += "<line x1=\"" + Number(legendX) + "\" y1=\"52\" x2=\"" + Number(legendX + 28) + "\" y2=\"52\" stroke=\"" +
               colour + "\" class=\"series\"/>" + Marker(index, legendX + 14, 52, colour);
        svg += "<text x=\"" + Number(legendX + 36) + "\" y=\"56\">" + Escaped(series[index].label) + "</text>\n";
        // Estimates the label's width at 7 units per byte: one of 40 bytes moves the next entry
        // along by 60 + 280 = 340. The entries stay on a single row.
        legendX += 60 + 7.0 * static_cast<double>(series[index].label.size());
    }

    Panel(svg, "Stage cleared, % of the runs that reached it", FIRST_PANEL_TOP, columns, series,
          [](const OutcomeSummary& o) -> std::optional<double> {
              // A stage reached but not cleared shows as 0 % here and has no point in the lower
              // panel; one that no run reached appears in neither.
              return o.reached > 0 ? std::optional<double>(o.winRate) : std::nullopt;
          });
    Panel(svg, "Health left when the stage is cleared, % of full", FIRST_PANEL_TOP + PANEL_HEIGHT + PANEL_GAP, columns,
          series, [](const OutcomeSummary& o) -> std::optional<double> {
              return o.cleared > 0 ? std::optional<double>(o.meanHealthLeftShare) : std::nullopt;
          });

    // Along the bottom: stage numbers, the chapter, and each series' chapter win rate.
    bool first = true;
    for (const auto& [chapter, stages] : columns.stagesByChapter) {
        // Starts above the highest slot and the other at 0, so the first stage replaces both.
        int firstSlot = columns.slots;
        int lastSlot = 0;
        for (const int stage : stages) {
            const int slot = columns.slotOf.at({chapter, stage});
            firstSlot = std::min(firstSlot, slot);
            lastSlot = std::max(lastSlot, slot);
            svg += "<text x=\"" + Number(columns.X(slot)) + "\" y=\"" + Number(axisTop + 16) + "\" class=\"stage\">" +
                   std::to_string(stage) + "</text>\n";
        }
        if (stages.empty()) firstSlot = lastSlot = 0;
        // Centres the chapter's texts under its stages: slots 4 and 5 of 6 lie at 749.5 and 900.5,
        // so the middle is 825.
        const double middle = (columns.X(firstSlot) + columns.X(lastSlot)) / 2;
        if (!first) {
            // One slot left of the chapter's first stage is the centre of the gap: 749.5 - 151 =
            // 598.5, which is X(3).
            const double x = columns.X(firstSlot) - columns.SlotWidth();
            svg += "<line x1=\"" + Number(x) + "\" y1=\"" + Number(FIRST_PANEL_TOP) + "\" x2=\"" + Number(x) +
                   "\" y2=\"" + Number(axisTop - 12) + "\" class=\"divider\"/>\n";
        }
        first = false;
        svg += "<text x=\"" + Number(middle) + "\" y=\"" + Number(axisTop + 16 + LINE) + "\" class=\"chapter\">Chapter " +
               std::to_string(chapter) + "</text>\n";
        for (int index = 0; index < static_cast<int>(series.size()); ++index) {
            const ChapterSummary* summary = FindChapter(series[index], chapter);
            // The row is chosen by the series' index, so a series without this chapter leaves its
            // row blank and the others stay level across chapters.
            if (summary == nullptr) continue;
            // The colour goes in a style attribute because the sheet's rule for text would win
            // over a plain fill attribute.
            svg += "<text x=\"" + Number(middle) + "\" y=\"" + Number(axisTop + 16 + LINE * (2 + index)) +
                   "\" class=\"chapter\" style=\"fill:" + COLOURS[index % COLOUR_COUNT] + "\">won " +
                   Percent(summary->outcome.winRate) + "</text>\n";
        }
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace flankfist
