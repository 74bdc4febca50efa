#include "engine/backend/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/headless/HeadlessAudioDevice.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// A machine without sound output: SDL is pointed at an audio driver that does not exist.
TEST(SdlAudioDeviceTest, WithoutSoundOutputFallsBackToSilenceAfterOneLine) {
    testsupport::LogCapture logs;
    ::setenv("SDL_AUDIODRIVER", "flankfist-no-such-driver", 1);
    auto device = SdlAudioDevice::Open();
    ::unsetenv("SDL_AUDIODRIVER");

    ASSERT_NE(device, nullptr);
    EXPECT_NE(dynamic_cast<HeadlessAudioDevice*>(device.get()), nullptr);
    EXPECT_EQ(logs.Texts(log::Level::Warning).size(), 1u);
    EXPECT_TRUE(logs.Has(log::Level::Warning, "audio: no sound output ("));
}

}  // namespace
}  // namespace engine
