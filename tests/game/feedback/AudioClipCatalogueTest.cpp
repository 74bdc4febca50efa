#include <gtest/gtest.h>

#include <algorithm>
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
            EXPECT_GE(clip->length(), 30.0);
        } else {
            EXPECT_LE(clip->length(), 2.5) << name << " should be a short effect";
        }
    }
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
