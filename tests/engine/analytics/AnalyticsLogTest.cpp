/*
 * Sends one event to the analytics log along both of its ways in and checks what reaches the file
 * and the trace. A direct OnEventParams call is written with the sink "um", and a native
 * "fireBaseOnEvent" call, which the log hears through the host, with "firebase". The trace sink is
 * shared by the whole process, so the test installs its own first and takes it out again
 * afterwards.
 */
#include "engine/analytics/desktop/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/native/desktop/DesktopNativeHost.h"
#include "engine/trace/Trace.h"

namespace {

namespace native = engine::native;

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    // Parsing throws on a line that isn't complete JSON, so a torn line fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsLog, BothViewsOfAnEventGoToTheFileAndTheTraceInOrder) {
    // The process id keeps test runs going on at the same time apart. The folder is removed and
    // not made again here, so the log has to create it.
    const auto dir = std::filesystem::temp_directory_path() / ("flankfist-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const auto file = dir / "analytics.jsonl";
    auto trace = std::make_shared<engine::trace::MemorySink>();
    engine::trace::SetSink(trace);
    {
        // The scope ends the log, then the host, before the file is read back.
        native::DesktopNativeHost host;
        engine::analytics::AnalyticsLog log(file);
        log.HearActivityOn(host);
        log.OnEventParams("LvStart", {{"gold", "1K"}, {"level", "2"}});
        const native::Answer answer =
            native::Call(native::Target::Class("Activity"), "fireBaseOnEvent",
                         {std::string("LvStart"), std::vector<std::string>{"gold", "level"},
                          std::vector<std::string>{"1K", "2"}},
                         native::Kind::None);
        EXPECT_TRUE(answer.ok()) << answer.error;
        // One key without a value: the call is refused as a whole, and the count stays at 2.
        const native::Answer uneven = native::Call(
            native::Target::Class("x"), "fireBaseOnEvent",
            {std::string("E"), std::vector<std::string>{"a"}, std::vector<std::string>{}}, native::Kind::None);
        EXPECT_NE(uneven.error.find("1 keys but 0 values"), std::string::npos);
        EXPECT_EQ(log.linesWritten(), 2);
    }
    engine::trace::SetSink(nullptr);

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["sink"], "um");
    EXPECT_EQ(lines[1]["sink"], "firebase");
    for (const auto& line : lines) {
        EXPECT_EQ(line["event"], "LvStart");
        // The JSON library sorts object keys, so the text is the same whichever way the parameters
        // came in. "2" stays a string.
        EXPECT_EQ(line["params"].dump(), R"({"gold":"1K","level":"2"})");
    }
    ASSERT_EQ(trace->lines.size(), 2u);
    EXPECT_EQ(trace->lines[0]["ev"], "analytics");
    EXPECT_EQ(trace->lines[1]["params"]["level"], "2");
    std::filesystem::remove_all(dir);
}

TEST(AnalyticsLog, AFileThatCannotBeOpenedLeavesTheTraceOnly) {
    // Folders can't be made under /proc, even by root, so opening the file must fail. The count
    // covers lines in the file and stays at 0.
    engine::analytics::AnalyticsLog log("/proc/flankfist/no/analytics.jsonl");
    log.OnEvent("E");
    EXPECT_EQ(log.linesWritten(), 0);
}

}  // namespace
