/*
 * Builds small chapter summaries by hand, has them drawn as an SVG balance chart, and checks the
 * result both as text and as a rendered picture. The picture check goes through the external
 * rsvg-convert program and counts pixels near the expected colours. The other tests turn the same
 * summaries into a JSON report, read it back as a chart series, and feed damaged copies to the
 * reader. TwoPlans supplies the data for all of them, so its figures and labels are tied to the
 * texts the tests search for.
 */
#include "game/sim/BalanceChart.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace flankfist {
namespace {

// The win rate is derived from the counts, so Stage(2, 20, 15, 0.6) gets 15 / 20 = 0.75. The cast
// avoids integer division, and a stage nobody reached gets 0 instead of a division by zero.
StageSummary Stage(int stage, int reached, int cleared, double healthLeft) {
    StageSummary summary;
    summary.stage = stage;
    summary.outcome.reached = reached;
    summary.outcome.cleared = cleared;
    summary.outcome.winRate = reached > 0 ? static_cast<double>(cleared) / reached : 0.0;
    summary.outcome.meanHealthLeftShare = healthLeft;
    return summary;
}

// The win rate is passed in and not worked out from the stages, so callers keep the two in step:
// 10 clears of the last stage in 20 runs go with 0.5. The run count is fixed at 20, which is also
// the reach of each first stage in TwoPlans.
ChapterSummary Chapter(int chapter, double winRate, std::vector<StageSummary> stages) {
    ChapterSummary summary;
    summary.chapter = chapter;
    summary.runs = 20;
    summary.outcome.winRate = winRate;
    summary.stages = std::move(stages);
    return summary;
}

// Two plans over two chapters; the second never reaches chapter 2's last stage.
std::vector<ChartSeries> TwoPlans() {
    // The second label carries an ampersand and angle brackets on purpose, because the chart test
    // looks for their escaped forms. The JSON tests use the first plan's chapters alone.
    return {
        {"casual, upgrades none",
         {Chapter(1, 0.5, {Stage(1, 20, 20, 0.9), Stage(2, 20, 15, 0.6), Stage(3, 15, 10, 0.3)}),
          Chapter(2, 0.25, {Stage(1, 20, 10, 0.5), Stage(2, 10, 5, 0.2)})}},
        {"casual, upgrades atk=2 & <hp=1>",
         {Chapter(1, 0.9, {Stage(1, 20, 20, 1.0), Stage(2, 20, 19, 0.8), Stage(3, 19, 18, 0.7)}),
          Chapter(2, 0.0, {Stage(1, 20, 0, 0.0)})}},
    };
}

struct Rgb {
    int r, g, b;
};

// Pixels within a small distance of `colour` (anti-aliased edges are not counted).
int CountNear(SDL_Surface* picture, Rgb colour) {
    // The distance is the sum of the three channel differences and must stay below 30. Against
    // 0x22 grey, a pixel 9 brighter in each channel (27) counts and one 10 brighter (30) does not.
    // Alpha is ignored.
    int count = 0;
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            Uint32 pixel = 0;
            // Rows are found through the pitch because a surface may pad them beyond w * 4 bytes.
            // Reading four bytes per pixel requires a 32-bit surface.
            std::memcpy(&pixel, static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 4, 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel, picture->format, &r, &g, &b, &a);
            if (std::abs(r - colour.r) + std::abs(g - colour.g) + std::abs(b - colour.b) < 30) ++count;
        }
    }
    return count;
}

TEST(BalanceChart, ARealRendererDrawsBothPlansInTheirColoursWithTheirLabels) {
    // mkdtemp overwrites the six X characters in place, which is why it gets the string's writable
    // buffer. Each run then has a folder of its own.
    std::string pattern = (std::filesystem::temp_directory_path() / "flankfist-chart-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string svg = BalanceChartSvg("Balance: 20 runs per chapter & a <tricky> title", TwoPlans());
    EXPECT_EQ(svg, BalanceChartSvg("Balance: 20 runs per chapter & a <tricky> title", TwoPlans()))
        << "the same report must give the same text";
    EXPECT_NE(svg.find("atk=2 &amp; &lt;hp=1&gt;"), std::string::npos) << "labels are escaped";
    EXPECT_NE(svg.find("won 90 %"), std::string::npos);
    EXPECT_NE(svg.find("Chapter 2"), std::string::npos);
    { std::ofstream(folder / "chart.svg") << svg; }

    // The stream above lives in its own block, so the file is flushed and closed before another
    // process reads it. The single quotes keep a folder name with spaces in one shell argument.
    const std::string command = "rsvg-convert -o '" + (folder / "chart.png").string() + "' '" +
                                (folder / "chart.svg").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0)
        << "rsvg-convert (Debian's librsvg2-bin, installed by scripts/test) must render the chart: " << command;
    SDL_Surface* loaded = IMG_Load((folder / "chart.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded picture may have another pixel layout, so it is converted to the four-byte format
    // that CountNear reads.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 1000);
    EXPECT_GT(picture->h, 500);
    // Lines, markers, legend and win rates of each plan are drawn in its colour; the text in dark grey.
    EXPECT_GT(CountNear(picture, {0x1f, 0x5f, 0xa8}), 500);
    EXPECT_GT(CountNear(picture, {0xc8, 0x38, 0x1e}), 500);
    EXPECT_GT(CountNear(picture, {0x22, 0x22, 0x22}), 500);
    EXPECT_GT(CountNear(picture, {0xff, 0xff, 0xff}), picture->w * picture->h / 2) << "on a white page";
    SDL_FreeSurface(picture);
    std::filesystem::remove_all(folder);
}

TEST(BalanceChart, AReportWrittenWithJsonComesBackAsTheSameSeries) {
    // The heading's profile, upgrades, run count and seed return joined in the series label, as
    // the expected text below shows.
    ReportHeading heading{"casual", 20, "affordable", 1, "shipped"};
    const std::vector<ChapterSummary> chapters = TwoPlans()[0].chapters;
    std::string error;
    const std::optional<ChartSeries> series = SeriesFromReport(ReportJson(heading, chapters), error);
    ASSERT_TRUE(series) << error;
    EXPECT_EQ(series->label, "casual, upgrades affordable, 20 runs, seed 1");
    // Comparing the drawn charts checks every figure that affects the drawing without comparing
    // the chapters field by field.
    EXPECT_EQ(BalanceChartSvg("t", {*series}), BalanceChartSvg("t", {ChartSeries{series->label, chapters}}));
}

// The error has to lead to the bad field, including its place in the nested lists, with indexes
// counted from zero.
TEST(BalanceChart, WhatIsNoReportIsRefusedWithTheFieldNamed) {
    const ReportHeading heading{"casual", 20, "none", 1, "shipped"};
    const nlohmann::json good = ReportJson(heading, TwoPlans()[0].chapters);
    struct Case {
        const char* what;
        nlohmann::json report;
        const char* named;
    };
    // Most cases start as copies of the good report and are damaged by index below, so the order
    // here and the indexes there must change together. The first case is already wrong as an empty
    // array and fails on the profile.
    std::vector<Case> cases = {{"not an object", nlohmann::json::array(), "\"profile\""},
                               {"no chapters", good, "\"chapters\""},
                               {"win rate above 1", good, "chapters[0]: \"winRate\" must lie between 0 and 1"},
                               {"stage as text", good, "chapters[1].stages[0]: \"stage\""},
                               {"negative reach", good, "chapters[0].stages[2]: \"reached\" is out of range"}};
    cases[1].report.erase("chapters");
    cases[2].report["chapters"][0]["winRate"] = 1.5;
    cases[3].report["chapters"][1]["stages"][0]["stage"] = "1";
    cases[4].report["chapters"][0]["stages"][2]["reached"] = -3;
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SeriesFromReport(c.report, error)) << c.what;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace flankfist
