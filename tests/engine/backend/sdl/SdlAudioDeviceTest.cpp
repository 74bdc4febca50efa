#include "engine/backend/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace engine {
namespace {

// A machine without sound output: SDL is pointed at an audio driver that does not exist.
TEST(SdlAudioDeviceTest, WithoutSoundOutputOpensNothingAndSaysWhy) {
    ::setenv("SDL_AUDIODRIVER", "flankfist-no-such-driver", 1);
    std::string why;
    auto device = SdlAudioDevice::Open(why);
    ::unsetenv("SDL_AUDIODRIVER");

    EXPECT_EQ(device, nullptr);
    EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace engine
