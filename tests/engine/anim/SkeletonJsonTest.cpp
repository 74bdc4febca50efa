/*
 * Feeds JSON text to ParseSkeletonJson and checks the outcome, which is either skeleton data or an
 * error text. The first tests read valid skeletons: names resolved to indices, shapes cut into
 * triangles, defaults filled in, and the example in the documentation. The rest is a table of
 * broken skeletons run through one parameterised test. Small helpers wrap a bad fragment in an
 * otherwise valid skeleton, so the error can be traced to that fragment alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/anim/SkeletonJson.h"
#include "tests/engine/anim/TestSkeletons.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

TEST(SkeletonJson, ReadsBonesSlotsAttachmentsAndAnimations) {
    const auto data = test::LoadStick();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "stick");
    ASSERT_EQ(data->bones.size(), 4u);
    EXPECT_EQ(data->bones[2].name, "arm");
    // Parents are stored as indices into the bone list, and so are the bones of slots. FindBone
    // gives the same kind of index.
    EXPECT_EQ(data->bones[2].parent, data->FindBone("hip"));
    EXPECT_FLOAT_EQ(data->bones[2].rotation, 90.0f);

    ASSERT_EQ(data->slots.size(), 2u);
    const SlotData& weapon = data->slots[1];
    EXPECT_EQ(weapon.bone, data->FindBone("hand"));
    // The name of the setup attachment is resolved while parsing, so the slot holds an index into
    // its own attachments.
    EXPECT_EQ(weapon.attachment, weapon.FindAttachment("fist"));
    const AttachmentData& fist = weapon.attachments[static_cast<std::size_t>(weapon.attachment)];
    EXPECT_EQ(fist.kind, AttachmentKind::Circle);
    // The text "#ff0000" gives 255/255 = 1 for red and 0 for green and blue; alpha is 1 when the
    // text has no fourth pair.
    EXPECT_EQ(fist.color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(fist.triangles.empty());
    // Triangles are a flat list of points, three to a triangle, so the length must divide by
    // three.
    EXPECT_EQ(fist.triangles.size() % 3, 0u);
    // The rectangle blade splits into two triangles.
    EXPECT_EQ(weapon.attachments[static_cast<std::size_t>(weapon.FindAttachment("blade"))].triangles.size(), 6u);

    EXPECT_EQ(data->FindAnimation("nope"), nullptr);
    ASSERT_NE(data->FindAnimation("swing"), nullptr);
    EXPECT_EQ(data->FindAnimation("swing")->events.size(), 3u);
}

TEST(SkeletonJson, DurationIsTheWrittenOneOrElseTheLastKeyOrEvent) {
    const auto data = test::LoadStick();
    ASSERT_TRUE(data);
    // The written 1.0 wins although the last event of "hold" is at 0.75. For "swing" nothing is
    // written: its last key is at 0.6 and its last event at 0.8, so 0.8 is taken. "blink" has a
    // single event at 0 and ends up with no length.
    EXPECT_FLOAT_EQ(data->FindAnimation("hold")->duration, 1.0f);
    EXPECT_FLOAT_EQ(data->FindAnimation("swing")->duration, 0.8f);
    EXPECT_FLOAT_EQ(data->FindAnimation("blink")->duration, 0.0f);
}

TEST(SkeletonJson, NameDefaultsToTheSourceName) {
    const auto parsed = ParseSkeletonJson(R"({"bones": [{"name": "root"}]})", "foe.json");
    ASSERT_TRUE(parsed.data) << parsed.error;
    // The source name is taken as it was passed in, extension included.
    EXPECT_EQ(parsed.data->name, "foe.json");
}

TEST(SkeletonJson, RegionKeepsItsPictureAndUvRect) {
    const auto parsed = ParseSkeletonJson(R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root",
        "attachment": "r", "attachments": {"r": {"type": "region", "picture": "Pics.Blade.png",
        "width": 2, "height": 1, "uv": [0.5, 0, 1, 0.25]}}}]})",
                                          "r.json");
    ASSERT_TRUE(parsed.data) << parsed.error;
    const AttachmentData& r = parsed.data->slots[0].attachments[0];
    EXPECT_EQ(r.picture, "Pics.Blade.png");
    ASSERT_EQ(r.triangles.size(), 6u);
    // There is one uv for each triangle point, at the same index. A width of 2 and a height of 1
    // around the origin put the left edge at x = -1 and the top at y = 0.5.
    ASSERT_EQ(r.uvs.size(), 6u);
    // Top-left corner of the quad shows the top-left of the chosen part of the picture.
    EXPECT_EQ(r.triangles[0], (Vec2{-1.0f, 0.5f}));
    EXPECT_EQ(r.uvs[0], (Vec2{0.5f, 0.0f}));
    // The uv field lists left, top, right, bottom, so the third point has the opposite corner of
    // the chosen part. The v axis runs downwards while y runs upwards.
    EXPECT_EQ(r.uvs[2], (Vec2{1.0f, 0.25f}));
}

// The example in the format's documentation must stay a valid skeleton. Tests run from the
// repository root.
TEST(SkeletonJson, DocumentedExampleParses) {
    std::ifstream in("docs/SKELETON.md");
    ASSERT_TRUE(in) << "docs/SKELETON.md not found from the working directory";
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    // Takes the first json block of the document; later blocks are not looked at.
    const std::size_t begin = doc.find("```json\n");
    ASSERT_NE(begin, std::string::npos);
    // The opening fence with its line break is 8 characters long. Searching from behind it keeps
    // the opening fence from being found as the closing one, and the same 8 are taken off the
    // length below.
    const std::size_t end = doc.find("```", begin + 8);
    ASSERT_NE(end, std::string::npos);
    const auto parsed = ParseSkeletonJson(doc.substr(begin + 8, end - begin - 8), "docs/SKELETON.md");
    ASSERT_TRUE(parsed.data) << parsed.error;
    EXPECT_EQ(parsed.data->name, "stick_hero");
    ASSERT_NE(parsed.data->FindAnimation("atk1"), nullptr);
    EXPECT_FLOAT_EQ(parsed.data->FindAnimation("atk1")->duration, 0.6f);
}

// One row of the error table: a label, the text to parse, and a part of the error it must give.
// PrintTo makes googletest show the label when a case fails, not the raw contents of the struct.
struct BadSkeleton {
    const char* what;
    std::string json;
    std::string message;  // must appear in the error

    friend void PrintTo(const BadSkeleton& c, std::ostream* os) { *os << c.what; }
};

class SkeletonJsonErrors : public ::testing::TestWithParam<BadSkeleton> {};

TEST_P(SkeletonJsonErrors, RejectsTheSkeletonNamingTheField) {
    const auto parsed = ParseSkeletonJson(GetParam().json, "bad.json");
    EXPECT_FALSE(parsed.data);
    // With a start position of 0, rfind can match only at the very beginning, so this asks whether
    // the error starts with the source name.
    EXPECT_EQ(parsed.error.rfind("bad.json: ", 0), 0u) << parsed.error;
    // Looking for a part of the text lets a row state just the field path or the reason, whichever
    // matters for its case.
    EXPECT_NE(parsed.error.find(GetParam().message), std::string::npos) << parsed.error;
}

// The smallest valid bone list. It has no outer braces, so that the helpers below can add more
// fields after it.
const std::string ROOT = R"("bones": [{"name": "root"}])";
// Places the fragment as attachment "x" of slot "s", so errors about it start with the path
// slots[0].attachments.x.
std::string WithSlot(const std::string& attachment) {
    return "{" + ROOT + R"(, "slots": [{"name": "s", "bone": "root", "attachments": {"x": )" + attachment + "}}]}";
}
// Places the fragment as animation "go" beside a valid slot "s" that has one attachment "c". Keys
// for slot "s" therefore get as far as the check of the attachment name, while slot "t" fails
// earlier.
std::string WithAnimation(const std::string& animation) {
    return "{" + ROOT + R"(, "slots": [{"name": "s", "bone": "root", "attachments": {"c": {"type": "circle", "radius": 1}}}],
             "animations": {"go": )" + animation + "}}";
}

// Error paths use an index for list items and the name for named members, as in
// animations.go.bones.root.rotate[1].time. A parent must be declared before its child, so "b" is
// refused as the parent of "a" although it exists further down. The crossing polygon runs (0, 0),
// (1, 1), (1, 0), (0, 1), whose diagonals meet at (0.5, 0.5). A written duration may be longer
// than the animation's content but not shorter: 0.5 fails against an event at 0.6.
INSTANTIATE_TEST_SUITE_P(
    Table, SkeletonJsonErrors,
    ::testing::Values(
        BadSkeleton{"not json", "{bones", "not valid JSON"},
        BadSkeleton{"no bones", "{}", "bones: missing"},
        BadSkeleton{"empty bones", R"({"bones": []})", "at least one bone"},
        BadSkeleton{"parent after child", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
                    "bones[0].parent: no earlier bone named \"b\""},
        BadSkeleton{"twice", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bones[1].name: bone \"a\" is declared twice"},
        BadSkeleton{"misspelt field", R"({"bones": [{"name": "a", "rotaton": 3}]})", "bones[0].rotaton: unknown field"},
        BadSkeleton{"text for number", R"({"bones": [{"name": "a", "x": "1"}]})", "bones[0].x: expected a number"},
        BadSkeleton{"slot bone", "{" + ROOT + R"(, "slots": [{"name": "s", "bone": "nope"}]})",
                    "slots[0].bone: no bone named \"nope\""},
        BadSkeleton{"setup attachment", "{" + ROOT + R"(, "slots": [{"name": "s", "bone": "root", "attachment": "x"}]})",
                    "slots[0].attachment: the slot has no attachment named \"x\""},
        BadSkeleton{"type", WithSlot(R"({"type": "star"})"), "slots[0].attachments.x.type: unknown attachment type"},
        BadSkeleton{"radius", WithSlot(R"({"type": "circle", "radius": 0})"), "radius must be greater than 0"},
        BadSkeleton{"field of another type", WithSlot(R"({"type": "circle", "radius": 1, "length": 2})"),
                    "slots[0].attachments.x.length: unknown field"},
        BadSkeleton{"colour", WithSlot(R"({"type": "circle", "radius": 1, "color": "red"})"), "expected a colour"},
        BadSkeleton{"odd vertices", WithSlot(R"({"type": "polygon", "vertices": [0, 0, 1]})"), "x, y pairs"},
        BadSkeleton{"crossing polygon", WithSlot(R"({"type": "polygon", "vertices": [0, 0, 1, 1, 1, 0, 0, 1]})"),
                    "edges that do not cross"},
        BadSkeleton{"region without picture", WithSlot(R"({"type": "region", "width": 1, "height": 1})"),
                    "slots[0].attachments.x.picture: missing"},
        BadSkeleton{"uv out of range", WithSlot(R"({"type": "region", "picture": "p", "width": 1, "height": 1, "uv": [0, 0, 2, 1]})"),
                    "each from 0 to 1"},
        BadSkeleton{"timeline bone", WithAnimation(R"({"bones": {"nope": {}}})"), "animations.go.bones.nope: no bone named"},
        BadSkeleton{"keys out of order",
                    WithAnimation(R"({"bones": {"root": {"rotate": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 2}]}}})"),
                    "animations.go.bones.root.rotate[1].time: keys must be in time order"},
        BadSkeleton{"negative time", WithAnimation(R"({"events": [{"time": -1, "name": "e"}]})"), "must not be negative"},
        BadSkeleton{"curve", WithAnimation(R"({"bones": {"root": {"scale": [{"time": 0, "curve": "bezier"}]}}})"),
                    "expected \"linear\" or \"stepped\""},
        BadSkeleton{"rotate value", WithAnimation(R"({"bones": {"root": {"rotate": [{"time": 0}]}}})"), "value: missing"},
        BadSkeleton{"keyed attachment", WithAnimation(R"({"attachments": {"s": [{"time": 0, "name": "sword"}]}})"),
                    "slot \"s\" has no attachment named \"sword\""},
        BadSkeleton{"keyed slot", WithAnimation(R"({"attachments": {"t": []}})"), "animations.go.attachments.t: no slot named"},
        BadSkeleton{"attachment key without name", WithAnimation(R"({"attachments": {"s": [{"time": 0}]}})"),
                    "use null to hide the slot"},
        BadSkeleton{"event without name", WithAnimation(R"({"events": [{"time": 0}]})"), "events[0].name: missing"},
        BadSkeleton{"duration too short", WithAnimation(R"({"duration": 0.5, "events": [{"time": 0.6, "name": "e"}]})"),
                    "animations.go.duration: 0.5 ends before the last key or event at 0.6"}),
    testsupport::NamedBy(&BadSkeleton::what));

}  // namespace
}  // namespace engine
