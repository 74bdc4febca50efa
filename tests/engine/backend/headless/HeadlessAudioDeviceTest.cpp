/*
 * Tests the headless audio device alone, on a clock the test sets by hand. Voices are started at
 * time 10, the clock is moved, and the device is asked what still plays and how loud.
 */
#include "engine/backend/headless/HeadlessAudioDevice.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

class HeadlessAudioDeviceTest : public ::testing::Test {
protected:
    // The clock reads the member at each call, so assigning _now is all it takes to move time.
    HeadlessAudioDevice _device{[this] { return _now; }};
    double _now = 10.0;
    // 11025 samples at 22050 a second last 0.5 s.
    std::shared_ptr<const AudioClip> _halfSecond = AudioClip::Silence("hit", 11025, 1, 22050);
};

TEST_F(HeadlessAudioDeviceTest, AVoicePlaysForItsClipLengthOfClockTime) {
    const auto voice = _device.Start(_halfSecond, 1.0f, false);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(_device.IsPlaying(voice));
    _now = 10.4999;
    EXPECT_TRUE(_device.IsPlaying(voice));
    // The end is exclusive: started at 10.0, the voice is over at exactly 10.5.
    _now = 10.5;
    EXPECT_FALSE(_device.IsPlaying(voice));
}

TEST_F(HeadlessAudioDeviceTest, ALoopingVoicePlaysUntilStopped) {
    const auto voice = _device.Start(_halfSecond, 1.0f, true);
    _now = 1000.0;
    EXPECT_TRUE(_device.IsPlaying(voice));
    _device.Stop(voice);
    EXPECT_FALSE(_device.IsPlaying(voice));
}

TEST_F(HeadlessAudioDeviceTest, EndedVoicesAreForgottenAndNoneIsMistakenForAnother) {
    const auto first = _device.Start(_halfSecond, 1.0f, false);
    _now = 11.0;
    const auto second = _device.Start(_halfSecond, 1.0f, false);
    EXPECT_NE(first, second);
    // The first voice ended at 10.5, so by 11.0 it no longer counts.
    EXPECT_EQ(_device.voiceCount(), 1u);
    EXPECT_FALSE(_device.IsPlaying(first));
    EXPECT_TRUE(_device.IsPlaying(second));
    // 0 is the id for no voice, which is also what starting a null clip returns.
    EXPECT_FALSE(_device.IsPlaying(0));
    EXPECT_EQ(_device.Start(nullptr, 1.0f, false), 0u);
}

TEST_F(HeadlessAudioDeviceTest, HeardVolumeIsVoiceTimesListenerForWhatPlays) {
    const auto voice = _device.Start(_halfSecond, 0.5f, false);
    EXPECT_EQ(_device.HeardVolume("hit"), 0.0f) << "no listener yet";
    _device.SetListenerVolume(0.8f);
    EXPECT_FLOAT_EQ(_device.HeardVolume("hit"), 0.4f);
    _device.SetVolume(voice, 1.0f);
    EXPECT_FLOAT_EQ(_device.HeardVolume("hit"), 0.8f);
    EXPECT_EQ(_device.HeardVolume("other"), 0.0f);
    _now = 12.0;
    EXPECT_EQ(_device.HeardVolume("hit"), 0.0f);
}

}  // namespace
}  // namespace engine
