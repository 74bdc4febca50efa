#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/sim/SimReport.h"

namespace flankfist {

// One line of the chart: a simulation's chapters, named by how it was played ("casual, none").
struct ChartSeries {
    std::string label;
    std::vector<ChapterSummary> chapters;
};

// The label a series of `heading`'s simulation gets: its profile and upgrade plan.
std::string SeriesLabel(const ReportHeading& heading);

// A series from a report written with `simulate --json`; nothing, with `error` saying which
// field is wrong, when the text is no such report.
std::optional<ChartSeries> SeriesFromReport(const nlohmann::json& report, std::string& error);

// The balance as a picture, a standalone SVG document: one panel for how often each stage is
// cleared by the runs that reach it, one for the health left when it is cleared, every stage of
// every chapter along the bottom with the chapter's win rate beneath, one coloured line per
// series. The text is the same for the same input.
std::string BalanceChartSvg(const std::string& title, const std::vector<ChartSeries>& series);

}  // namespace flankfist
