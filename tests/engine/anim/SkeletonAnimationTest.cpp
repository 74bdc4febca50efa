/*
 * Plays animations through a SkeletonAnimation component on a game object inside a World and
 * checks what it reports and shows. Time moves either in whole frames through Step or by a direct
 * call to the component's Advance. Results are read back from the entry that SetAnimation returns,
 * from the slot and bone arrays of the pose, and from the error lines a log listener gathers. The
 * listener is installed before the hero is built, so errors raised while building it count too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/anim/TestSkeletons.h"

namespace engine {
namespace {

// Sixty steps make one second, so frame counts read as time: Step(30) is 0.5 s and Step(75) is
// 1.25 s.
constexpr float DT = 1.0f / 60.0f;

// A hero object with the stick skeleton in a world stepped by hand; errors of the engine's log
// are collected.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::SetConsoleEnabled(false);
        _listener = log::AddListener([this](log::Level level, std::string_view text) {
            // Other levels are dropped so that tests can compare the exact number of errors.
            if (level == log::Level::Error) {
                errors.emplace_back(text);
            }
        });
        hero = &GameObject::Create("Player");
        skeleton = &hero->AddComponent<SkeletonAnimation>(test::LoadStick());
    }
    void TearDown() override {
        // The listener holds this and writes into errors. Members are destroyed in reverse order,
        // so errors dies before world does; the listener has to be gone before either goes.
        log::RemoveListener(_listener);
        log::SetConsoleEnabled(true);
    }
    // One frame in the order the world expects: time moves first so that updates see the new frame
    // time, then starts and updates, late updates, and the end of the frame. dt is the unscaled
    // time; world.time().timeScale is applied on top of it.
    void Step(int frames = 1, float dt = DT) {
        for (int i = 0; i < frames; ++i) {
            world.time().Advance(dt);
            world.RunStartsAndUpdates();
            world.RunLateUpdates();
            world.EndFrame();
        }
    }
    // Gives the index of the attachment the slot shows now, or -1 when it is hidden. The slot must
    // exist, because the index found goes straight into the array.
    int Shown(const char* slot) const {
        const int s = skeleton->skeletonData()->FindSlot(slot);
        return skeleton->pose().slotAttachments()[static_cast<std::size_t>(s)];
    }
    // Looks the index up by name, so the expectations do not depend on the order in which the
    // parser stores a slot's attachments.
    int AttachmentIndex(const char* slot, const char* name) const {
        const SkeletonData& d = *skeleton->skeletonData();
        return d.slots[static_cast<std::size_t>(d.FindSlot(slot))].FindAttachment(name);
    }

    World world;
    GameObject* hero = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> errors;

private:
    int _listener = 0;
};

TEST_F(SkeletonAnimationTest, SetAnimationReturnsTheEntryWithItsDuration) {
    const auto entry = skeleton->SetAnimation("swing", false);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName(), "swing");
    EXPECT_FLOAT_EQ(entry->duration(), 0.8f);
    EXPECT_FALSE(entry->loop());
    EXPECT_EQ(skeleton->current(), entry);
    EXPECT_TRUE(skeleton->HasAnimation("hold"));
    EXPECT_FALSE(skeleton->HasAnimation("run"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SkeletonAnimationTest, UnknownAnimationIsReportedAndTheCurrentOneKeepsPlaying) {
    const auto hold = skeleton->SetAnimation("hold", true);
    // Six frames bring the track to about 0.1 s, so a refused call that restarted the animation
    // would show as a jump back to 0.
    Step(6);
    const double before = hold->trackTime();

    EXPECT_EQ(skeleton->SetAnimation("atk9", false), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Player"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("\"atk9\""), std::string::npos) << errors[0];
    EXPECT_EQ(skeleton->current(), hold);
    EXPECT_DOUBLE_EQ(hold->trackTime(), before);

    Step();
    EXPECT_GT(hold->trackTime(), before);
}

TEST_F(SkeletonAnimationTest, WithoutDataEverythingIsRefusedQuietlyButLogged) {
    GameObject& empty = GameObject::Create("Empty");
    auto& bare = empty.AddComponent<SkeletonAnimation>();
    EXPECT_EQ(bare.SetAnimation("hold", true), nullptr);
    EXPECT_FALSE(bare.HasAnimation("hold"));
    EXPECT_FALSE(bare.SetAttachment("weapon", "blade"));
    // Three calls are refused but two errors are counted: HasAnimation is a query and logs
    // nothing, just as it did for the unknown "run" in the first test.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(bare.pose().bones().empty());
    // Nothing is checked afterwards; a component without data only has to get through a frame.
    Step();
}

TEST_F(SkeletonAnimationTest, TrackAdvancesWithTheScaledFrameTime) {
    const auto entry = skeleton->SetAnimation("hold", true);
    Step(30);
    EXPECT_NEAR(entry->trackTime(), 0.5, 1e-5);

    // Half speed over another 30 frames adds 0.25 s to the 0.5 s already played, and a scale of 0
    // then adds nothing, so the track stays at 0.75 s.
    world.time().timeScale = 0.5f;
    Step(30);
    EXPECT_NEAR(entry->trackTime(), 0.75, 1e-5);

    world.time().timeScale = 0.0f;
    Step(30);
    EXPECT_NEAR(entry->trackTime(), 0.75, 1e-5);
}

TEST_F(SkeletonAnimationTest, LoopingWrapsAndAOneShotHoldsItsLastPose) {
    const auto loop = skeleton->SetAnimation("hold", true);
    Step(75);  // 1.25 s
    EXPECT_NEAR(loop->animationTime(), 0.25f, 1e-4f);
    EXPECT_FALSE(loop->isComplete());

    const auto once = skeleton->SetAnimation("swing", false);
    // One second runs past swing's 0.8 s, so the time is held at the end and the entry is
    // complete. The looping entry above was not complete even after a full turn.
    Step(60);
    EXPECT_FLOAT_EQ(once->animationTime(), 0.8f);
    EXPECT_TRUE(once->isComplete());
}

TEST_F(SkeletonAnimationTest, EventsReachSubscribersAsFramesPass) {
    std::vector<std::string> fired;
    // Subscribing before the animation is set makes sure the event at time 0 is heard. The events
    // at 0.3 and at the very end, 0.8, fall within the 60 frames too.
    const auto handle = skeleton->events().Subscribe([&fired](const AnimationEvent& e) { fired.emplace_back(e.name); });
    skeleton->SetAnimation("swing", false);
    Step(60);
    EXPECT_EQ(fired, (std::vector<std::string>{"atk.move.start", "event.atk.trigger", "atk.move.stop"}));
    // The callback refers to the local list, which dies at the end of this test while the
    // component lives on, so the handle is given back here.
    EXPECT_TRUE(skeleton->events().Unsubscribe(handle));
}

TEST_F(SkeletonAnimationTest, StartingAnimationPlaysUnlessOneWasSetFirst) {
    GameObject& foe = GameObject::Create("Enemy_3");
    auto& own = foe.AddComponent<SkeletonAnimation>(test::LoadStick());
    own.SetStartingAnimation("hold");
    own.SetLoop(true);
    GameObject& other = GameObject::Create("Enemy_4");
    auto& told = other.AddComponent<SkeletonAnimation>(test::LoadStick());
    told.SetStartingAnimation("hold");
    told.SetAnimation("swing", false);
    // The starting animation is applied when the component starts in its first frame, not when its
    // name is set. By then told already has a current entry, which wins.
    Step();
    ASSERT_TRUE(own.current());
    EXPECT_EQ(own.current()->animationName(), "hold");
    EXPECT_TRUE(own.current()->loop());
    EXPECT_EQ(told.current()->animationName(), "swing");
}

TEST_F(SkeletonAnimationTest, SetAttachmentDressesTheSlotAcrossAnimations) {
    EXPECT_EQ(Shown("weapon"), AttachmentIndex("weapon", "fist"));
    EXPECT_TRUE(skeleton->SetAttachment("weapon", "blade"));
    EXPECT_EQ(Shown("weapon"), AttachmentIndex("weapon", "blade"));

    // The "hold" animation has no attachment keys, so what was dressed before it must still show
    // while it plays.
    skeleton->SetAnimation("hold", true);
    Step(10);
    EXPECT_EQ(Shown("weapon"), AttachmentIndex("weapon", "blade"));

    EXPECT_TRUE(skeleton->SetAttachment("weapon", ""));
    EXPECT_EQ(Shown("weapon"), -1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SkeletonAnimationTest, AnimationKeysOverrideTheDressingOnlyWhileTheyApply) {
    skeleton->SetAttachment("weapon", "blade");
    skeleton->SetAnimation("swing", false);
    skeleton->Advance(0.1f);  // before swing's first weapon key
    EXPECT_EQ(Shown("weapon"), AttachmentIndex("weapon", "blade"));
    // The track is now at 0.7 s, past the key at 0.6 that hides the slot. The blade key at 0.2
    // shows the same picture as the dressing, so the hidden state is what proves that keys win.
    skeleton->Advance(0.6f);  // after its key that hides the weapon
    EXPECT_EQ(Shown("weapon"), -1);
    // The pose is computed again inside SetAnimation: the blade is back without a step in between.
    skeleton->SetAnimation("hold", true);
    EXPECT_EQ(Shown("weapon"), AttachmentIndex("weapon", "blade"));
}

TEST_F(SkeletonAnimationTest, BadSlotOrAttachmentIsReportedAndChangesNothing) {
    EXPECT_FALSE(skeleton->SetAttachment("shield", "round"));
    EXPECT_FALSE(skeleton->SetAttachment("weapon", "axe"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("no slot named \"shield\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("no attachment named \"axe\""), std::string::npos) << errors[1];
    EXPECT_EQ(Shown("weapon"), AttachmentIndex("weapon", "fist"));
}

TEST_F(SkeletonAnimationTest, PoseFollowsTheTrackTime) {
    skeleton->SetAnimation("swing", false);
    const std::size_t arm = static_cast<std::size_t>(skeleton->skeletonData()->FindBone("arm"));
    // The rotation key at time 0 is 0 and is added to the arm's setup angle of 90 degrees. Half
    // way to the key of -90 at 0.5 s it adds -45, which leaves 45.
    EXPECT_NEAR(skeleton->pose().bones()[arm].rotation, 90.0f, 1e-4f);
    Step(15);  // 0.25 s
    EXPECT_NEAR(skeleton->pose().bones()[arm].rotation, 45.0f, 1e-3f);
}

TEST_F(SkeletonAnimationTest, DisabledComponentDoesNotAdvance) {
    const auto entry = skeleton->SetAnimation("hold", true);
    skeleton->SetEnabled(false);
    Step(10);
    EXPECT_DOUBLE_EQ(entry->trackTime(), 0.0);
}

TEST_F(SkeletonAnimationTest, ReplacingTheDataClearsTheTrackButOldEntriesStayUsable) {
    const auto entry = skeleton->SetAnimation("swing", false);
    skeleton->SetSkeletonData(test::LoadStick());
    // The test still holds the old entry, which must go on answering from the data it was made
    // with.
    EXPECT_EQ(skeleton->current(), nullptr);
    EXPECT_EQ(entry->animationName(), "swing");
    EXPECT_FLOAT_EQ(entry->duration(), 0.8f);
}

TEST_F(SkeletonAnimationTest, EachNamePlaysItsOwnAnimationOfTheDataSetLastHoweverOftenItComesBack) {
    // Six names of one length: more than a skeleton remembers having played.
    const char* const rowJson = R"({"name": "row", "bones": [{"name": "root"}], "animations": {
        "atk1": {"duration": 0.1}, "atk2": {"duration": 0.2}, "atk3": {"duration": 0.3},
        "atk4": {"duration": 0.4}, "atk5": {"duration": 0.5}, "atk6": {"duration": 0.6}}})";
    const auto loadRow = [&] {
        SkeletonParseResult parsed = ParseSkeletonJson(rowJson, "row.json");
        EXPECT_TRUE(parsed.data) << parsed.error;
        return parsed.data;
    };
    // Back and forth, new names after old ones, and unknown names beside known ones.
    const std::vector<std::string> plays = {"atk1", "atk2", "atk1", "atk3", "atk4", "atk5", "atk1", "atk6",
                                            "atk7", "atk2", "atk2", "atk5", "atk", "atk3", "atk6", "atk1"};
    skeleton->SetSkeletonData(loadRow());
    for (int round = 0; round < 2; ++round) {
        // Fetched again in each round, because the data is replaced at the end of the round and
        // this plain pointer would go stale.
        const SkeletonData* data = skeleton->skeletonData();
        for (const std::string& name : plays) {
            const auto entry = skeleton->SetAnimation(name, false);
            const AnimationData* wanted = data->FindAnimation(name);
            // "atk7" is as long as the known names and "atk" is the start of them all, so matching
            // by length or by prefix would wrongly find something.
            if (wanted == nullptr) {
                EXPECT_EQ(entry, nullptr) << name;
                continue;
            }
            ASSERT_NE(entry, nullptr) << name;
            // Compares addresses, not names: an animation remembered from the earlier data would
            // carry the right name but be the wrong object.
            EXPECT_EQ(&entry->animation(), wanted) << name << " in round " << round;
        }
        // The new data is parsed before the old is let go, so the two exist side by side and their
        // animations cannot share addresses.
        skeleton->SetSkeletonData(loadRow());  // the same names again, in other data
    }
    EXPECT_EQ(errors.size(), 4u);  // the unknown names, twice each
}

}  // namespace
}  // namespace engine
