/*
 * Pins down what MrgLog's calls send to the engine's log: Log sends nothing, LogWarning and
 * LogError one line each at their own level. The fixture listens to the log during each test and
 * collects level and text in order, so a test makes its calls and then compares the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

using engine::log::Level;

// Captures every line the engine's log writes while the test runs, and keeps stderr quiet.
class MrgLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::SetConsoleEnabled(false);
        // The text is copied because a string_view need not outlive the call. The listener holds
        // this fixture's address, so TearDown must remove it before the fixture is gone.
        _listener = engine::log::AddListener(
            [this](Level level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
    }
    void TearDown() override {
        engine::log::RemoveListener(_listener);
        engine::log::SetConsoleEnabled(true);
    }

    std::vector<std::pair<Level, std::string>> lines;

private:
    int _listener = 0;
};

enum class Side { Left = -1, Right = 1 };

TEST_F(MrgLogTest, LogWritesNothingAtAll) {
    MrgLog::Log("wave started ", 3, " foes ", 12.5f);
    MrgLog::Log("no arguments");

    EXPECT_TRUE(lines.empty());
}

TEST_F(MrgLogTest, WarningAndErrorAppendEveryArgumentWithNoSeparator) {
    const std::string name = "Enemy_3";
    const char* missing = nullptr;

    MrgLog::LogWarning("Foe ", name, " has no attack row ", 7, "; using row ", 0u);
    // Bools come out as words, an enum as its number (Left as -1), and a null C string adds
    // nothing, so '!' follows -1 directly.
    MrgLog::LogError("hp=", 12.5f, " ratio=", 0.1, " shield=", true, " side=", Side::Left, missing, '!');

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(Level::Warning, std::string("Foe Enemy_3 has no attack row 7; using row 0")));
    EXPECT_EQ(lines[1], std::make_pair(Level::Error, std::string("hp=12.5 ratio=0.1 shield=true side=-1!")));
}

TEST_F(MrgLogTest, EmptyArgumentListWritesTheMessageUnchanged) {
    MrgLog::LogWarning("Table Chapter is empty");
    MrgLog::LogError("");

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(Level::Warning, std::string("Table Chapter is empty")));
    EXPECT_EQ(lines[1], std::make_pair(Level::Error, std::string()));
}

}  // namespace
}  // namespace flankfist
