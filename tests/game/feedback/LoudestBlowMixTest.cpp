#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/DirectorySource.h"
#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/PeakLimiter.h"
#include "engine/backend/sdl/VoiceMixer.h"
#include "game/feedback/AudioManager.h"

namespace flankfist {
namespace {

std::shared_ptr<const engine::AudioClip> ShippedClip(const std::string& name) {
    engine::DirectorySource assets("assets");
    std::string error;
    std::string bytes;
    const std::string key =
        std::string(AudioManager::SOUND_KEY_PREFIX) + name + std::string(AudioManager::SOUND_KEY_SUFFIX);
    if (!assets.Open(error) || !assets.Read(key, bytes, error)) {
        ADD_FAILURE() << key << ": " << error;
        return nullptr;
    }
    auto clip = engine::AudioClip::Decode(name, bytes, error);
    EXPECT_NE(clip, nullptr) << key << ": " << error;
    return clip;
}

std::size_t LoudestFrame(const engine::AudioClip& clip) {
    const auto& s = clip.samples();
    return static_cast<std::size_t>(
        std::max_element(s.begin(), s.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); }) - s.begin());
}

struct Layer {
    std::shared_ptr<const engine::AudioClip> clip;
    float volume;
    std::size_t start = 0;  // output frame the voice starts at
};

// Plays the layers through the mixer at the clips' own rate (so no resampling blurs the figures)
// and returns the left channel of `frames` frames.
std::vector<float> Mix(std::vector<Layer> layers, std::size_t frames) {
    engine::VoiceMixer mixer(layers.front().clip->frequency());
    mixer.SetListenerVolume(1.0f);
    std::sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.start < b.start; });
    std::vector<float> stereo(2 * frames);
    std::size_t at = 0;
    for (std::size_t i = 0; i <= layers.size(); ++i) {
        const std::size_t until = i < layers.size() ? layers[i].start : frames;
        mixer.Mix(stereo.data() + 2 * at, until - at);
        at = until;
        if (i < layers.size()) {
            mixer.Start(layers[i].clip, layers[i].volume, false);
        }
    }
    std::vector<float> left(frames);
    for (std::size_t f = 0; f < frames; ++f) left[f] = stereo[2 * f];
    return left;
}

// What a plain sum would have been, sample by sample.
std::vector<float> RawSum(const std::vector<Layer>& layers, std::size_t frames) {
    std::vector<float> sum(frames, 0.0f);
    for (const Layer& layer : layers) {
        const auto& s = layer.clip->samples();
        for (std::size_t i = 0; i < s.size() && layer.start + i < frames; ++i) {
            sum[layer.start + i] += layer.volume * static_cast<float>(s[i]) / 32768.0f;
        }
    }
    return sum;
}

std::size_t Beyond(const std::vector<float>& samples, float limit) {
    return static_cast<std::size_t>(
        std::count_if(samples.begin(), samples.end(), [&](float s) { return std::abs(s) >= limit; }));
}

// The loudest moment of a battle: a landed blow starts "hit1" and "heroattackoverlay1" together
// while the swing that threw it and the music still play, with both volumes turned all the way up
// in the settings. Every layer is placed so its own peak falls on the same frame, the worst the
// game can line them up.
TEST(LoudestBlowMixTest, TheMixedBufferStaysInsideFullScale) {
    std::vector<Layer> layers;
    layers.push_back({ShippedClip(std::string(AudioManager::BGM_NAME)), 1.0f});
    for (std::string_view swing : AudioManager::HERO_ATTACK_SOUNDS) {
        layers.push_back({ShippedClip(std::string(swing)), 1.0f});
    }
    layers.push_back({ShippedClip("hit1"), 1.0f});
    layers.push_back({ShippedClip("heroattackoverlay1"), 1.0f});
    for (const Layer& layer : layers) ASSERT_NE(layer.clip, nullptr);
    // One swing only: the loudest of the five.
    const auto loudestSwing = std::max_element(layers.begin() + 1, layers.begin() + 6, [](const Layer& a, const Layer& b) {
        return std::abs(a.clip->samples()[LoudestFrame(*a.clip)]) < std::abs(b.clip->samples()[LoudestFrame(*b.clip)]);
    });
    std::rotate(layers.begin() + 1, loudestSwing, loudestSwing + 1);
    layers.erase(layers.begin() + 2, layers.begin() + 6);

    std::size_t peakAt = 0;
    for (const Layer& layer : layers) peakAt = std::max(peakAt, LoudestFrame(*layer.clip));
    for (Layer& layer : layers) layer.start = peakAt - LoudestFrame(*layer.clip);
    const std::size_t frames = peakAt + 22050;

    const auto raw = RawSum(layers, frames);
    ASSERT_GT(Beyond(raw, 1.0f), 0u) << "the fixture must overload a plain sum, or it shows nothing";
    const auto mixed = Mix(layers, frames);
    EXPECT_EQ(Beyond(mixed, 1.0f), 0u);
    EXPECT_LE(*std::max_element(mixed.begin(), mixed.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }),
              engine::PeakLimiter::CEILING);
}

// The blow alone, as the game starts it, overloads a plain sum; the limiter takes it.
TEST(LoudestBlowMixTest, ABlowAloneIsNoLongerClipped) {
    const std::vector<Layer> blow = {{ShippedClip("hit1"), 1.0f}, {ShippedClip("heroattackoverlay1"), 1.0f}};
    for (const Layer& layer : blow) ASSERT_NE(layer.clip, nullptr);
    const std::size_t frames = std::max(blow[0].clip->frames(), blow[1].clip->frames());
    EXPECT_GT(Beyond(RawSum(blow, frames), 1.0f), 0u);
    EXPECT_EQ(Beyond(Mix(blow, frames), engine::PeakLimiter::CEILING + 1e-6f), 0u);
}

}  // namespace
}  // namespace flankfist
