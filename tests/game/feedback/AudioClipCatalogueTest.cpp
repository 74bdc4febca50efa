/*
 * Holds the sound files in the assets directory against the list of clip names in AudioManager.
 * Each name is turned into its asset key, read and decoded, then checked for format and length;
 * the music is also checked sample by sample at its loop point. The directory is a relative path,
 * so the tests depend on the working directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/assets/DirectorySource.h"
#include "engine/audio/AudioClip.h"
#include "game/feedback/AudioManager.h"

namespace flankfist {
namespace {

// The committed clips (tools/soundgen) are what the manager asks for, and each decodes.
TEST(AudioClipCatalogueTest, EveryCataloguedClipIsShippedAndPlayable) {
    engine::DirectorySource assets("assets");
    std::string error;
    ASSERT_TRUE(assets.Open(error)) << error;
    for (std::string_view name : AudioManager::CLIP_NAMES) {
        const std::string key = std::string(AudioManager::SOUND_KEY_PREFIX) + std::string(name) +
                                std::string(AudioManager::SOUND_KEY_SUFFIX);
        std::string bytes;
        ASSERT_TRUE(assets.Read(key, bytes, error)) << key << ": " << error;
        auto clip = engine::AudioClip::Decode(std::string(name), bytes, error);
        ASSERT_NE(clip, nullptr) << key << ": " << error;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_EQ(clip->frequency(), 22050) << name;
        if (name == AudioManager::BGM_NAME) {
            // 32 s at 22050 frames a second are 705600 frames. Even a few extra ones would be
            // heard as a gap each time the music loops.
            EXPECT_EQ(clip->frames(), 32u * 22050u) << "16 bars at 120 bpm, not a frame of encoder padding more";
        } else {
            EXPECT_LE(clip->length(), 2.5) << name << " should be a short effect";
        }
    }
}

// The music loops: its last frame must run on into its first as the music runs on anywhere else,
// with no jump bigger than those around the seam.
TEST(AudioClipCatalogueTest, TheMusicLoopsWithoutAJumpAtTheSeam) {
    engine::DirectorySource assets("assets");
    std::string error;
    std::string bytes;
    ASSERT_TRUE(assets.Open(error) && assets.Read("Assets.Project.Sound.battlebgm.mp3", bytes, error)) << error;
    auto clip = engine::AudioClip::Decode("battlebgm", bytes, error);
    ASSERT_NE(clip, nullptr) << error;
    const auto& s = clip->samples();
    const std::size_t n = s.size();
    // The index wraps, so step(n - 1) is the jump from the last sample to the first.
    auto step = [&](std::size_t i) { return std::abs(static_cast<int>(s[(i + 1) % n]) - static_cast<int>(s[i % n])); };
    int around = 0;
    // Takes the largest of the 64 jumps before the seam and the 64 after it. For i = 1 these are
    // step(n - 2) and step(0), so the seam itself stays out of its own limit.
    for (std::size_t i = 1; i <= 64; ++i) {
        around = std::max({around, step(n - 1 - i), step(i - 1)});
    }
    EXPECT_LE(step(n - 1), around);
}

TEST(AudioClipCatalogueTest, TheSwingSoundsAreCatalogued) {
    for (std::string_view swing : AudioManager::HERO_ATTACK_SOUNDS) {
        EXPECT_NE(std::find(AudioManager::CLIP_NAMES.begin(), AudioManager::CLIP_NAMES.end(), swing),
                  AudioManager::CLIP_NAMES.end())
            << swing;
    }
}

}  // namespace
}  // namespace flankfist
