/*
 * Checks which trace lines reach a sink and in what form. Emit takes a kind and an optional
 * builder for the extra fields, and runs the builder only if the sink installed by SetSink wants
 * the line. That sink stays installed across calls, so the tests that set one put nullptr back, or
 * later tests would record into it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "engine/trace/Trace.h"

namespace engine::trace {
namespace {

TEST(Trace, BuilderRunsOnlyWhileRecording) {
    int built = 0;
    Emit("spawn", [&] {
        ++built;
        return Fields::object();
    });
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(Wanted("spawn"));
}

// A sink that reads only blows, as a run's bookkeeping reads only a few kinds.
class BlowsOnly : public MemorySink {
public:
    bool Wants(std::string_view ev) const override { return ev == "blow"; }
};

TEST(Trace, LinesASinkDoesNotWantAreNeitherBuiltNorWrittenButATeeWithAFileGetsThemAll) {
    auto blows = std::make_shared<BlowsOnly>();
    auto all = std::make_shared<MemorySink>();
    int built = 0;
    const auto emitBoth = [&] {
        for (const char* kind : {"state", "blow"}) {
            Emit(kind, [&] {
                ++built;
                return Fields{{"n", built}};
            });
        }
    };
    SetSink(blows);
    emitBoth();
    EXPECT_EQ(built, 1) << "the state line's builder must not run";
    // The fields are already built here, yet the line must still be filtered: the count below
    // stays at the one blow.
    EmitFields("state", Fields::object());
    ASSERT_EQ(blows->lines.size(), 1u);
    EXPECT_EQ(blows->lines[0]["ev"], "blow");

    blows->lines.clear();
    SetSink(std::make_shared<TeeSink>(blows, all));
    emitBoth();
    SetSink(nullptr);
    // One from the first round plus two now: the builder runs once per line, even when both sides
    // of the tee take the blow.
    EXPECT_EQ(built, 3);
    ASSERT_EQ(all->lines.size(), 2u);
    EXPECT_EQ(all->lines[0]["ev"], "state");
    ASSERT_EQ(blows->lines.size(), 1u) << "each side of the tee gets only what it wants";
    EXPECT_EQ(blows->lines[0]["ev"], "blow");
}

// A sink that reads only some lines of a kind: those about "wanted".
class AboutWantedOnly : public MemorySink {
public:
    // Overrides the finer test alone; the test by kind stays as MemorySink has it, which is why
    // asking for "notify" without a subject still gives true.
    bool WantsAbout(std::string_view ev, std::string_view subject) const override {
        return ev == "notify" && subject == "wanted";
    }
};

TEST(Trace, LinesAboutWhatNoSinkWantsAreNotBuiltButATeeWithAFileWantsThemAll) {
    auto some = std::make_shared<AboutWantedOnly>();
    SetSink(some);
    EXPECT_TRUE(Wanted("notify", "wanted"));
    EXPECT_FALSE(Wanted("notify", "every frame"));
    EXPECT_TRUE(Wanted("notify")) << "the kind itself is still wanted";
    SetSink(std::make_shared<TeeSink>(some, std::make_shared<MemorySink>()));
    EXPECT_TRUE(Wanted("notify", "every frame"));
    SetSink(nullptr);
    EXPECT_FALSE(Wanted("notify", "wanted"));
}

TEST(Trace, LinesStartWithTimeFrameAndKind) {
    World world;
    // Two steps of 1/60 s are expected to show as frame 1 at 0.016667, one step and not two, with
    // the time rounded to six decimals.
    world.time().Advance(1.0f / 60.0f);
    world.time().Advance(1.0f / 60.0f);
    auto sink = std::make_shared<MemorySink>();
    SetSink(sink);
    Emit("state", [] {
        Fields f;
        f["fsm"] = "Player0";
        f["state"] = "PlayerHold";
        return f;
    });
    SetSink(nullptr);
    ASSERT_EQ(sink->lines.size(), 1u);
    EXPECT_EQ(sink->lines[0].dump(), R"({"t":0.016667,"f":1,"ev":"state","fsm":"Player0","state":"PlayerHold"})");
}

TEST(Trace, FileSinkWritesWholeLinesAndReportsUnwritableFile) {
    std::string error;
    EXPECT_EQ(FileSink::Open("/nonexistent-dir/t.jsonl", error), nullptr);
    EXPECT_NE(error.find("/nonexistent-dir/t.jsonl"), std::string::npos);

    const auto path = std::filesystem::temp_directory_path() / "flankfist_trace_test.jsonl";
    {
        // The sink lives in this block so that the test's pointer is gone before the file is read
        // back. No World exists here, and the lines then carry t 0.0 and f 0.
        auto sink = FileSink::Open(path.string(), error);
        ASSERT_NE(sink, nullptr);
        SetSink(sink);
        Emit("quit");
        Emit("log", [] {
            Fields f;
            // A raw newline would split the record in two, so it must come out escaped to keep one
            // object per line.
            f["text"] = "line\nbreak \"quoted\"";
            return f;
        });
        SetSink(nullptr);
        ASSERT_TRUE(sink->Flush(error));
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "{\"t\":0.0,\"f\":0,\"ev\":\"quit\"}\n"
              "{\"t\":0.0,\"f\":0,\"ev\":\"log\",\"text\":\"line\\nbreak \\\"quoted\\\"\"}\n");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine::trace
