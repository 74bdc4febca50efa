/*
 * Starts tiny clips on a VoiceMixer, mixes a few frames and compares the interleaved left and
 * right floats exactly. The mixer's output rate is 1 to 8 frames a second, so each expected sample
 * can be worked out by hand. Listener volume must be set before anything is heard, which the last
 * test relies on.
 */
#include "engine/backend/sdl/VoiceMixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

std::vector<float> MixFrames(VoiceMixer& mixer, std::size_t frames) {
    // No test expects 99, so a sample that Mix leaves unwritten fails the comparison, even where
    // silence is expected.
    std::vector<float> out(2 * frames, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(VoiceMixerTest, AMonoClipAtTheOutputRateIsHeardOnBothSidesAtItsVolume) {
    VoiceMixer mixer(4);
    mixer.SetListenerVolume(1.0f);
    auto clip = AudioClip::FromSamples("c", {16384, -16384, 8192}, 1, 4);
    const auto voice = mixer.Start(clip, 0.5f, false);
    const auto out = MixFrames(mixer, 4);
    // 16384 is half of full scale: 0.5 times the volume 0.5 gives 0.25. The fourth frame lies past
    // the three samples, so it is silent and the voice has ended.
    EXPECT_EQ(out, (std::vector<float>{0.25f, 0.25f, -0.25f, -0.25f, 0.125f, 0.125f, 0.0f, 0.0f}));
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(VoiceMixerTest, ResamplesLinearlyAndKeepsStereoApart) {
    VoiceMixer mixer(8);
    mixer.SetListenerVolume(1.0f);
    auto clip = AudioClip::FromSamples("s", {0, 16384, 16384, 0}, 2, 4);  // left rises, right falls
    mixer.Start(clip, 1.0f, false);
    const auto out = MixFrames(mixer, 4);
    // Each output frame advances half a clip frame. The fourth stands at 1.5, halfway from the
    // last frame to silence, so left is 0.25.
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.5f, 0.25f, 0.25f, 0.5f, 0.0f, 0.25f, 0.0f}));
}

TEST(VoiceMixerTest, ALoopingVoiceWrapsAndPlaysOn) {
    VoiceMixer mixer(2);
    mixer.SetListenerVolume(1.0f);
    const auto voice = mixer.Start(AudioClip::FromSamples("l", {16384, 0}, 1, 2), 1.0f, true);
    const auto out = MixFrames(mixer, 5);
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f}));
    EXPECT_TRUE(mixer.IsPlaying(voice));
}

TEST(VoiceMixerTest, VoicesAddUpAndALoudSumIsLimitedNotClipped) {
    VoiceMixer mixer(1);
    mixer.SetListenerVolume(1.0f);
    auto loud = AudioClip::FromSamples("x", {32767}, 1, 1);
    mixer.Start(loud, 1.0f, false);
    mixer.Start(loud, 1.0f, false);
    const auto out = MixFrames(mixer, 1);
    EXPECT_EQ(out, (std::vector<float>{PeakLimiter::CEILING, PeakLimiter::CEILING}));
}

TEST(VoiceMixerTest, NoListenerOrAStoppedVoiceIsSilence) {
    VoiceMixer mixer(1);
    // Two samples, so at least one is still unplayed when Stop is called and the second silence
    // cannot come from the clip's end.
    const auto voice = mixer.Start(AudioClip::FromSamples("x", {16384, 16384}, 1, 1), 1.0f, false);
    EXPECT_EQ(MixFrames(mixer, 1), (std::vector<float>{0.0f, 0.0f}));
    mixer.SetListenerVolume(1.0f);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(MixFrames(mixer, 1), (std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
