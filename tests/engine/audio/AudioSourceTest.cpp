/*
 * Tests how an AudioSource starts, times, mixes and stops its sounds, with a headless device
 * reporting what would be heard. The fixture installs that device, puts a listener and a source in
 * the scene and runs one frame. A test then hands the source a clip, calls Play or PlayOneShot,
 * steps the engine, and asks the source whether it plays or the device how loud a clip is, by the
 * clip's name. Time moves with the stepped frames, so lengths can be checked as exact frame
 * counts. The installed device outlives a single call, so the fixture takes it out again at the
 * end.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"
#include "engine/core/GameObject.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

constexpr int RATE = 22050;

// Makes a silent mono clip; only its name and length matter here. Rounding keeps a length such as
// 0.1 s at exactly 2205 samples even if the product falls just below it, where a plain cast would
// drop one.
std::shared_ptr<const AudioClip> ClipOf(const char* name, double seconds) {
    return AudioClip::Silence(name, static_cast<int>(std::lround(seconds * RATE)), 1, RATE);
}

// A headless engine with the headless audio device installed and a listener in the scene.
class AudioSourceTest : public ::testing::Test {
protected:
    // The frame time is a parameter so that the length tests can run the same scene at other frame
    // rates.
    explicit AudioSourceTest(float dt = 1.0f / 60.0f) : _headless(dt) {
        AudioDevice::Install(_device);
        _listener = &GameObject::Create("Ears").AddComponent<AudioListener>();
        _source = &GameObject::Create("Speaker").AddComponent<AudioSource>();
        // Run a first frame: before it the clock reads the first frame's time already, so a sound
        // started then counts from that frame rather than from the one just run.
        _headless.Step();
    }
    // Runs before the members are destroyed, so the device is taken out while it and the engine
    // still exist, and the next test starts without it.
    ~AudioSourceTest() override { AudioDevice::Install(nullptr); }

    // Frames stepped until the source stops playing, up to `limit`.
    int FramesPlaying(int limit = 10000) {
        // A source that is silent from the start gives 0. The limit ends the loop for a sound that
        // does not stop, so a failing test reports a number instead of hanging.
        int frames = 0;
        while (_source->isPlaying() && frames < limit) {
            _headless.Step();
            ++frames;
        }
        return frames;
    }

    // Declared before the engine, so it is built first and destroyed after it.
    std::shared_ptr<HeadlessAudioDevice> _device = std::make_shared<HeadlessAudioDevice>();
    testsupport::HeadlessEngine _headless;
    AudioListener* _listener = nullptr;
    AudioSource* _source = nullptr;
};

// One clip length and frame time, with the steps until the source stops: the length divided by the
// frame time, rounded up. 0.51 s at 0.1 s a frame is 5.1 frames, so 6.
struct LengthCase {
    double seconds;
    float dt;
    int frames;

    // GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case.
    friend void PrintTo(const LengthCase& c, std::ostream* os) {
        *os << c.seconds << " s at " << c.dt << " s a frame: " << c.frames << " frames";
    }
};

// GetParam is static, so it can already be read while the base fixture is being constructed.
class AudioSourceLengthTest : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {
protected:
    AudioSourceLengthTest() : AudioSourceTest(GetParam().dt) {}
};

TEST_P(AudioSourceLengthTest, PlaysForExactlyTheClipLength) {
    // Moves the clock off its start, so that the count has to be relative to the frame of Play.
    _headless.Step(3);
    _source->SetClip(ClipOf("hit", GetParam().seconds));
    _source->Play();
    EXPECT_EQ(FramesPlaying(), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceLengthTest,
                         ::testing::Values(LengthCase{0.5, 1.0f / 60.0f, 30}, LengthCase{0.2, 0.05f, 4},
                                           LengthCase{1.0, 1.0f / 30.0f, 30},
                                           // Ending within a frame: the frame it ends in still plays it.
                                           LengthCase{0.51, 0.1f, 6}),
                         [](const auto& info) {
                             // The index keeps names unique, as GoogleTest requires: two cases
                             // last 30 frames and become Frames30_0 and Frames30_2.
                             return "Frames" + std::to_string(info.param.frames) + "_" + std::to_string(info.index);
                         });

TEST_F(AudioSourceTest, StartedBetweenFramesCountsFromTheFrameJustRun) {
    auto clip = ClipOf("hit", 0.5);
    _source->SetClip(clip);
    // Frames run between SetClip and Play must not count towards the clip: 0.5 s at 60 frames a
    // second still takes 30 steps after Play, so it plays at 29 and has ended at 30.
    _headless.Step(10);
    _source->Play();
    _headless.Step(29);
    EXPECT_TRUE(_source->isPlaying());
    _headless.Step();
    EXPECT_FALSE(_source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingPlaysUntilStopped) {
    _source->SetClip(ClipOf("music", 0.5));
    _source->SetLoop(true);
    _source->Play();
    // Ten times the clip's length, so a source that ignored the loop flag would have ended long
    // before.
    _headless.StepSeconds(5.0);
    EXPECT_TRUE(_source->isPlaying());
    _source->Stop();
    EXPECT_FALSE(_source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipFromItsBeginning) {
    _source->SetClip(ClipOf("hit", 0.5));
    _source->Play();
    _headless.Step(15);
    _source->Play();
    // Half the clip had run; without a restart only 15 frames would be left.
    EXPECT_EQ(FramesPlaying(), 30);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheSourceClipAlone) {
    auto own = ClipOf("own", 0.5);
    auto shot = ClipOf("shot", 1.0);
    _source->SetClip(own);
    _source->Play();
    _source->PlayOneShot(shot);
    _source->PlayOneShot(shot);
    EXPECT_EQ(_source->clip(), own);
    // One voice for the source's own clip and one for each of the two one-shots, which do not
    // replace each other.
    EXPECT_EQ(_device->voiceCount(), 3u);
    // After 30 frames the 0.5 s clip is over and the 1 s one-shots are halfway; after 30 more they
    // have ended too.
    _headless.Step(30);
    EXPECT_EQ(_device->HeardVolume("own"), 0.0f);
    EXPECT_GT(_device->HeardVolume("shot"), 0.0f);
    EXPECT_TRUE(_source->isPlaying()) << "a one-shot still playing keeps the source playing";
    _headless.Step(30);
    EXPECT_FALSE(_source->isPlaying());
}

TEST_F(AudioSourceTest, AOneShotAloneMakesTheSourcePlaying) {
    _source->PlayOneShot(ClipOf("click", 0.1));
    EXPECT_EQ(FramesPlaying(), 6);
}

TEST_F(AudioSourceTest, StopEndsTheOneShotsToo) {
    _source->SetClip(ClipOf("own", 1.0));
    _source->Play();
    _source->PlayOneShot(ClipOf("shot", 1.0));
    _source->Stop();
    EXPECT_FALSE(_source->isPlaying());
    EXPECT_EQ(_device->HeardVolume("shot"), 0.0f);
}

TEST_F(AudioSourceTest, VolumeReachesWhatIsPlayingAndScalesOneShots) {
    _source->SetClip(ClipOf("own", 1.0));
    _source->Play();
    _source->PlayOneShot(ClipOf("shot", 1.0), 0.5f);
    // Set while both already play, and checked without a step between. A one-shot's own scale is
    // multiplied in: 0.8 * 0.5 = 0.4.
    _source->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(_device->HeardVolume("own"), 0.8f);
    EXPECT_FLOAT_EQ(_device->HeardVolume("shot"), 0.4f);
    // Volumes are clamped to the range 0 to 1.
    _source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(_source->volume(), 1.0f);
    _source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(_source->volume(), 0.0f);
    EXPECT_TRUE(_source->isPlaying()) << "a silent source still plays";
}

TEST_F(AudioSourceTest, NothingIsHeardWithoutAnEnabledListener) {
    _source->SetClip(ClipOf("own", 1.0));
    _source->Play();
    _listener->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(_device->HeardVolume("own"), 0.5f);
    _listener->SetEnabled(false);
    EXPECT_FLOAT_EQ(_device->HeardVolume("own"), 0.0f);
    // Disabling the listener mutes without stopping the voice, so the sound is back at the
    // listener's 0.5 once it is enabled again.
    EXPECT_TRUE(_source->isPlaying());
    _listener->SetEnabled(true);
    EXPECT_FLOAT_EQ(_device->HeardVolume("own"), 0.5f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsIt) {
    _source->SetClip(ClipOf("own", 1.0));
    _source->Play();
    _source->gameObject().SetActive(false);
    // Deactivating the object stops the sound at once, with no step needed; the destroyed object
    // below is checked after a frame has run.
    EXPECT_FALSE(_source->isPlaying());

    auto& other = GameObject::Create("Other").AddComponent<AudioSource>();
    other.SetClip(ClipOf("other", 1.0));
    other.Play();
    GameObject::Destroy(other.gameObject());
    _headless.Step();
    EXPECT_EQ(_device->HeardVolume("other"), 0.0f);
}

TEST_F(AudioSourceTest, RefusesToPlayWithoutAClipOrWhileInactive) {
    testsupport::LogCapture logs;
    _source->Play();
    EXPECT_TRUE(logs.Has(log::Level::Warning, "AudioSource Speaker: Play without a clip"));
    // With a clip set, the first reason for refusing is gone, so the second warning can only come
    // from the disabled component.
    _source->SetClip(ClipOf("own", 1.0));
    _source->SetEnabled(false);
    _source->Play();
    EXPECT_TRUE(logs.Has(log::Level::Warning, "AudioSource Speaker: Play on an inactive source"));
    EXPECT_FALSE(_source->isPlaying());
}

TEST_F(AudioSourceTest, WithoutADeviceNothingPlays) {
    testsupport::LogCapture logs;
    AudioDevice::Install(nullptr);
    _source->SetClip(ClipOf("own", 1.0));
    _source->Play();
    // A second attempt, to show that the missing device is not reported again for each Play.
    _source->Play();
    EXPECT_FALSE(_source->isPlaying());
    // Reported once per process: an earlier test may have used up the report already.
    EXPECT_LE(logs.Texts(log::Level::Error).size(), 1u);
}

TEST_F(AudioSourceTest, MovesToANewlyInstalledDeviceWhenItNextPlays) {
    _source->SetClip(ClipOf("own", 1.0));
    _source->Play();
    auto next = std::make_shared<HeadlessAudioDevice>();
    AudioDevice::Install(next);
    EXPECT_TRUE(_source->isPlaying()) << "the old device still plays what it started";
    // Play is the point of the move: the voice on the old device ends and a new one starts on the
    // device now installed.
    _source->Play();
    EXPECT_EQ(_device->HeardVolume("own"), 0.0f);
    EXPECT_GT(next->HeardVolume("own"), 0.0f) << "the new device took the listener volume";
}

}  // namespace
}  // namespace engine
