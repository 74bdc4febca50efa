#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

const Color WHITE{1, 1, 1, 1};
const Color YELLOW{1, 1, 0, 1};
const Color BLUE{0, 0, 1, 1};
const Color RED{1, 0, 0, 1};

struct Case {
    const char* markup;
    std::vector<RichTextLine> expected;
};

TEST(RichText, ColourTagsBecomeColouredRuns) {
    const Case cases[] = {
        {"plain", {{{"plain", WHITE}}}},
        {"<color=yellow>COMPLETED!</color>", {{{"COMPLETED!", YELLOW}}}},
        {"Gold <color=#FF0000>120</color> won", {{{"Gold ", WHITE}, {"120", RED}, {" won", WHITE}}}},
        {"<color=#0000FF80>half</color>", {{{"half", {0, 0, 1, 128 / 255.0f}}}}},
        {"<color=\"red\">quoted</color>", {{{"quoted", RED}}}},
        // Nested: the inner colour holds until its own end, then the outer one resumes.
        {"<color=red>a<color=blue>b</color>c</color>d", {{{"a", RED}, {"b", BLUE}, {"c", RED}, {"d", WHITE}}}},
        // Empty tags show nothing at all.
        {"<color=yellow></color>", {{}}},
        // A tag left open colours the rest; a stray end tag is dropped.
        {"x<color=blue>open to the end", {{{"x", WHITE}, {"open to the end", BLUE}}}},
        {"stray</color> end", {{{"stray end", WHITE}}}},
        // Not tags of ours: shown as written.
        {"<color=purplish>odd</color>", {{{"<color=purplish>odd", WHITE}}}},
        {"<color=#12>short hex", {{{"<color=#12>short hex", WHITE}}}},
        {"<b>bold</b> a < b", {{{"<b>bold</b> a < b", WHITE}}}},
        {"<color=yellow", {{{"<color=yellow", WHITE}}}},
        // Lines break at '\n'; a colour carries over the break.
        {"one\n<color=red>two\nthree</color>", {{{"one", WHITE}}, {{"two", RED}}, {{"three", RED}}}},
        {"", {{}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRichText(c.markup, WHITE), c.expected) << c.markup;
    }
    // Parsed one after another into the same lines (as a label's text changes), each reads as
    // parsed afresh: nothing of the text before is left, whether it had more lines or spans.
    std::vector<RichTextLine> reused;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            ParseRichText(c.markup, WHITE, reused);
            EXPECT_EQ(reused, c.expected) << c.markup << " after the one before it";
        }
    }
}

TEST(RichText, PlainTextSplitsIntoOneSpanALine) {
    std::vector<RichTextLine> lines;
    SplitLines("a <b>\n\nlast", RED, lines);
    EXPECT_EQ(lines, (std::vector<RichTextLine>{{{"a <b>", RED}}, {}, {{"last", RED}}}));
    SplitLines("", WHITE, lines);
    EXPECT_EQ(lines, (std::vector<RichTextLine>{{}}));
}

TEST(RichText, TagAlphaIsMultipliedByTheTextsAlpha) {
    const std::vector<RichTextLine> lines = ParseRichText("a<color=yellow>b</color>", {1, 1, 1, 0.5f});
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][0].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(lines[0][1].color, (Color{1, 1, 0, 0.5f}));
}

TEST(RichText, StrippingKeepsWhatWouldBeShown) {
    EXPECT_EQ(StripRichText("<color=blue>FAILED</color>"), "FAILED");
    EXPECT_EQ(StripRichText("a<color=nope>b</color>\nc"), "a<color=nope>b\nc");
}

}  // namespace
}  // namespace engine
