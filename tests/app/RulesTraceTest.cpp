// What the rules decide — spawns, removals, blows and state switches — in a chapter fought by the
// perfect autopilot with a fixed seed, compared line for line with a recording of the same fight.
// Presentation (sparks, numbers, sounds, shakes, the camera) may change freely; these lines may
// not. The recordings in fixtures/ are regenerated only on purpose, when a rule is meant to move:
//   flankfist --headless --chapter N --autopilot perfect --seed 4 --prefs P --trace t.jsonl
//   grep -E '"ev":"(spawn|remove|blow|state)"' t.jsonl > tests/app/fixtures/rules_chapterN.jsonl
// with P a fresh save for chapter 1 and a save that has opened chapter 5 ("GameUnLockLevelID 5").
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/CliRunner.h"

namespace {

std::vector<std::string> RuleLines(const std::string& trace) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        for (const char* ev : {R"("ev":"spawn")", R"("ev":"remove")", R"("ev":"blow")", R"("ev":"state")"}) {
            if (line.find(ev) != std::string::npos) {
                lines.push_back(line);
                break;
            }
        }
    }
    return lines;
}

class RulesTrace : public clitest::CliTest, public ::testing::WithParamInterface<int> {};

TEST_P(RulesTrace, ChapterFoughtByTheAutopilotMatchesItsRecording) {
    const int chapter = GetParam();
    if (chapter > 1) Write("prefs.txt", "flankfist-prefs\t1\ni\tGameUnLockLevelID\t" + std::to_string(chapter) + "\nend\t1\n");
    const clitest::RunResult r =
        Flankfist("--headless --chapter " + std::to_string(chapter) + " --autopilot perfect --seed 4 --prefs " +
                  File("prefs.txt").string() + " --trace " + File("t.jsonl").string());
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> now = RuleLines(Read(File("t.jsonl")));
    const std::vector<std::string> recorded = RuleLines(
        Read(std::string(FLANKFIST_SOURCE) + "/tests/app/fixtures/rules_chapter" + std::to_string(chapter) + ".jsonl"));
    ASSERT_FALSE(recorded.empty());
    for (size_t i = 0; i < std::min(now.size(), recorded.size()); ++i) {
        ASSERT_EQ(now[i], recorded[i]) << "the first difference, at rule line " << i + 1;
    }
    EXPECT_EQ(now.size(), recorded.size());
}

INSTANTIATE_TEST_SUITE_P(Chapters, RulesTrace, ::testing::Values(1, 5));

}  // namespace
