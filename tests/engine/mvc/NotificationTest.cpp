/*
 * Checks that a notification body can be read back only as the type it was sent with, and that
 * asking for another type gives nullptr and an error line instead of a converted value. The tests
 * build a Notification directly and read it through Body<T>, HasBodyOf<T> or DescribeBody. Where
 * logging matters, a LogCapture is created before the reads, so both the expected error and the
 * expected silence can be checked. The wrong-type cases form a table whose rows carry their own
 * builder and reader, because the type argument of Body<> is fixed at compile time.
 */
#include "engine/mvc/Notification.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "tests/support/CaseNames.h"
#include "tests/support/LogCapture.h"

using testsupport::LogCapture;

namespace engine::mvc {
namespace {

// Being in the unnamed namespace puts "(anonymous namespace)" into its printed type name, which
// two tests below spell out, so moving or renaming it changes their expected text.
struct Point {
    int x = 0;
    int y = 0;
};

TEST(Notification, ABodyIsReadAsTheTypeItWasSentWith) {
    LogCapture log;
    const Notification count("BATTLE_VIEW_COUNT", 3);
    ASSERT_NE(count.Body<int>(), nullptr);
    EXPECT_EQ(*count.Body<int>(), 3);
    EXPECT_TRUE(count.HasBodyOf<int>());

    const Notification point("P", Point{1, 2});
    ASSERT_NE(point.Body<Point>(), nullptr);
    EXPECT_EQ(point.Body<Point>()->y, 2);
    EXPECT_EQ(log.count(), 0u);
}

TEST(Notification, AMissingBodyIsQuietlyAbsent) {
    LogCapture log;
    const Notification bare("TIP_VIEW_SHOW");
    EXPECT_FALSE(bare.hasBody());
    // Reading a body that is not there gives nullptr without a log line, unlike reading one of the
    // wrong type.
    EXPECT_EQ(bare.Body<std::string>(), nullptr);
    EXPECT_FALSE(bare.HasBodyOf<std::string>());
    EXPECT_EQ(bare.bodyTypeName(), "none");
    EXPECT_EQ(log.count(), 0u);
}

struct WrongBodyCase {
    const char* label;
    std::function<Notification()> make;
    std::function<bool(const Notification&)> readAsExpected;  // true when Body<> returned nullptr
    const char* message;

    friend void PrintTo(const WrongBodyCase& c, std::ostream* os) { *os << c.label; }
};

class WrongBody : public ::testing::TestWithParam<WrongBodyCase> {};

TEST_P(WrongBody, IsReportedWithBothTypesAndNeverReinterpreted) {
    LogCapture log;
    const WrongBodyCase& c = GetParam();
    const Notification notification = c.make();
    // The read is what logs the error, so it has to come before the log check.
    EXPECT_TRUE(c.readAsExpected(notification));
    EXPECT_TRUE(log.Has(log::Level::Error, c.message)) << c.message;
}

// Not even harmless conversions are made: 1.5 would fit a float exactly and true would widen to 1,
// yet both rows expect nullptr. The last row gives only the end of its message.
INSTANTIATE_TEST_SUITE_P(
    Table, WrongBody,
    ::testing::Values(
        WrongBodyCase{"double_read_as_float", [] { return Notification("BG_VIEW_SCALE", 1.5); },
                      [](const Notification& n) { return n.Body<float>() == nullptr; },
                      "notification \"BG_VIEW_SCALE\": body is double, expected float"},
        WrongBodyCase{"int_read_as_string", [] { return Notification("TIP_VIEW_SHOW", 7); },
                      [](const Notification& n) { return n.Body<std::string>() == nullptr; },
                      "notification \"TIP_VIEW_SHOW\": body is int, expected std::string"},
        WrongBodyCase{"bool_read_as_int", [] { return Notification("RESULT_VIEW_INIT", true); },
                      [](const Notification& n) { return n.Body<int>() == nullptr; },
                      "notification \"RESULT_VIEW_INIT\": body is bool, expected int"},
        WrongBodyCase{"struct_read_as_int", [] { return Notification("P", Point{}); },
                      [](const Notification& n) { return n.Body<int>() == nullptr; },
                      "body is engine::mvc::(anonymous namespace)::Point, expected int"}),
    testsupport::NamedBy(&WrongBodyCase::label));

TEST(Notification, TextBodiesAreAlwaysHeldAsStrings) {
    const Notification literal("TIP_VIEW_SHOW", "No Enough Gold");
    ASSERT_NE(literal.Body<std::string>(), nullptr);
    EXPECT_EQ(*literal.Body<std::string>(), "No Enough Gold");

    std::string owner = "placement";
    const Notification view("AD_VIDEO_ONLOAD_NOTICE", std::string_view(owner));
    // Overwriting the sender's string after construction would show through if the body still
    // pointed at it.
    owner = "changed afterwards";
    ASSERT_NE(view.Body<std::string>(), nullptr);
    EXPECT_EQ(*view.Body<std::string>(), "placement") << "copied, not a view of the sender's text";

    // A typed null pointer takes the text route and must end up as no body, since building a
    // std::string from null is undefined.
    const char* none = nullptr;
    EXPECT_FALSE(Notification("X", none).hasBody());
}

// A struct without a text form falls back to its type name in angle brackets, and 0.1 prints
// short, without the extra digits of its binary value.
TEST(Notification, DescribeBodyGivesTextForTraces) {
    EXPECT_EQ(Notification("A").DescribeBody(), "none");
    EXPECT_EQ(Notification("A", 12).DescribeBody(), "12");
    EXPECT_EQ(Notification("A", 1.5f).DescribeBody(), "1.5");
    EXPECT_EQ(Notification("A", 0.1).DescribeBody(), "0.1");
    EXPECT_EQ(Notification("A", false).DescribeBody(), "false");
    EXPECT_EQ(Notification("A", "text").DescribeBody(), "text");
    EXPECT_EQ(Notification("A", Point{}).DescribeBody(), "<engine::mvc::(anonymous namespace)::Point>");
}

}  // namespace
}  // namespace engine::mvc
