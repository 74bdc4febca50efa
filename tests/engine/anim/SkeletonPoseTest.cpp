/*
 * Computes poses of the stick skeleton directly at chosen times, with no component or world, and
 * checks where bones end up and which attachments show. One SkeletonPose is reused by all calls
 * within a test, so nothing of an earlier time may leak into a later one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/SkeletonPose.h"
#include "tests/engine/anim/TestSkeletons.h"

namespace engine {
namespace {

constexpr float EPS = 1e-5f;

class SkeletonPoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = test::LoadStick();
        ASSERT_TRUE(data);
        // Compute takes the attachment of each slot from its caller, in slot order; here these are
        // the ones the data names as its setup.
        for (const SlotData& slot : data->slots) {
            setupAttachments.push_back(slot.attachment);
        }
    }
    // A null name gives the setup pose. The returned reference is to the shared pose, which the
    // next call overwrites.
    const SkeletonPose& At(const char* animation, float time) {
        pose.Compute(*data, animation ? data->FindAnimation(animation) : nullptr, time, setupAttachments);
        return pose;
    }
    // The translation of a bone's world transform is where its origin lies, with all its parents
    // applied.
    Vec2 BoneOrigin(const char* bone) const {
        const Affine2& m = pose.bones()[static_cast<std::size_t>(data->FindBone(bone))].world;
        return {m.tx, m.ty};
    }
    int Shown(const char* slot) const {
        return pose.slotAttachments()[static_cast<std::size_t>(data->FindSlot(slot))];
    }
    int AttachmentIndex(const char* slot, const char* name) const {
        return data->slots[static_cast<std::size_t>(data->FindSlot(slot))].FindAttachment(name);
    }

    std::shared_ptr<const SkeletonData> data;
    std::vector<int> setupAttachments;
    SkeletonPose pose;
};

TEST_F(SkeletonPoseTest, SetupPoseChainsBonesThroughTheirParents) {
    At(nullptr, 0.0f);
    // hip at (0, 1); the arm 1 to its right turned up by 90 degrees; the hand 0.5 along the arm.
    const Vec2 arm = BoneOrigin("arm");
    const Vec2 hand = BoneOrigin("hand");
    EXPECT_NEAR(arm.x, 1.0f, EPS);
    EXPECT_NEAR(arm.y, 1.0f, EPS);
    EXPECT_NEAR(hand.x, 1.0f, EPS);
    EXPECT_NEAR(hand.y, 1.5f, EPS);
}

TEST_F(SkeletonPoseTest, LinearRotationKeysBlendAndTurnTheChildren) {
    At("swing", 0.25f);  // half way from 0 to -90: the arm points at 45 degrees
    const float r = pose.bones()[static_cast<std::size_t>(data->FindBone("arm"))].rotation;
    EXPECT_NEAR(r, 45.0f, EPS);
    const Vec2 hand = BoneOrigin("hand");
    // The hand lies 0.5 along the arm, whose origin is at (1, 1); 0.25 times pi is 45 degrees in
    // radians.
    EXPECT_NEAR(hand.x, 1.0f + 0.5f * std::cos(0.25f * 3.14159265f), 1e-4f);
    EXPECT_NEAR(hand.y, 1.0f + 0.5f * std::sin(0.25f * 3.14159265f), 1e-4f);

    At("swing", 0.7f);  // after the last key the value holds
    EXPECT_NEAR(pose.bones()[static_cast<std::size_t>(data->FindBone("arm"))].rotation, 0.0f, EPS);
}

TEST_F(SkeletonPoseTest, SteppedKeysHoldUntilTheNextKey) {
    struct Row {
        float time;
        float hipX;
    };
    // The key at 0 is stepped, so 0.39 still gives 0 and the jump to 2 comes exactly at 0.4.
    for (const Row row : {Row{0.0f, 0.0f}, Row{0.2f, 0.0f}, Row{0.39f, 0.0f}, Row{0.4f, 2.0f}, Row{0.8f, 2.0f}}) {
        At("swing", row.time);
        EXPECT_NEAR(BoneOrigin("hip").x, row.hipX, EPS) << "at " << row.time;
        // The arm, a child of the hip, moves with it.
        EXPECT_NEAR(BoneOrigin("arm").x, row.hipX + 1.0f, EPS) << "at " << row.time;
    }
}

TEST_F(SkeletonPoseTest, AttachmentKeysSwitchTheSlotAndLeaveOthersAlone) {
    struct Row {
        float time;
        const char* weapon;  // nullptr: hidden
    };
    // Before the first key at 0.2 the setup attachment shows, and a key counts from its own time
    // on.
    for (const Row row : {Row{0.1f, "fist"}, Row{0.2f, "blade"}, Row{0.59f, "blade"}, Row{0.6f, nullptr}}) {
        At("swing", row.time);
        EXPECT_EQ(Shown("weapon"), row.weapon ? AttachmentIndex("weapon", row.weapon) : -1) << "at " << row.time;
        EXPECT_EQ(Shown("body"), AttachmentIndex("body", "torso"));
    }
}

TEST_F(SkeletonPoseTest, SameTimeGivesTheSamePoseWhateverCameBefore) {
    At("swing", 0.45f);
    const Vec2 first = BoneOrigin("hand");
    At("swing", 0.05f);
    At("swing", 0.45f);
    // Compared exactly: the same inputs must repeat the same arithmetic, whatever pose was
    // computed between them.
    EXPECT_EQ(BoneOrigin("hand"), first);
}

}  // namespace
}  // namespace engine
