/*
 * Checks how InstallAudioBackend picks the current AudioDevice: the one the opener returns, or the
 * silent one when there is no opener or it returns null. Only an opener that fails is worth a
 * warning.
 */
#include "engine/audio/AudioBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

std::shared_ptr<AudioDevice> Silent() { return std::make_shared<HeadlessAudioDevice>(); }

class AudioBackendTest : public ::testing::Test {
protected:
    // The current device is shared by the whole process, so it is removed here and does not carry
    // over to the next test.
    ~AudioBackendTest() override { AudioDevice::Install(nullptr); }
    testsupport::LogCapture logs;
};

TEST_F(AudioBackendTest, WithoutAnOutputTheSilentDeviceIsChosenQuietly) {
    InstallAudioBackend(nullptr, Silent);
    EXPECT_NE(dynamic_cast<HeadlessAudioDevice*>(AudioDevice::Current().get()), nullptr);
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(AudioBackendTest, AnOutputThatOpensIsInstalled) {
    auto card = std::make_shared<HeadlessAudioDevice>();
    InstallAudioBackend([&](std::string&) -> std::shared_ptr<AudioDevice> { return card; }, Silent);
    // Both candidates are headless devices, so only the address tells the opened one from the
    // silent one.
    EXPECT_EQ(AudioDevice::Current(), card);
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(AudioBackendTest, AMachineWithoutSoundOutputPlaysOnInSilenceAfterOneWarning) {
    InstallAudioBackend(
        [](std::string& why) -> std::shared_ptr<AudioDevice> {
            // The opener's reason ends up in the brackets of the warning checked below.
            why = "no audio driver";
            return nullptr;
        },
        Silent);
    EXPECT_NE(dynamic_cast<HeadlessAudioDevice*>(AudioDevice::Current().get()), nullptr);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_TRUE(logs.Has(log::Level::Warning, "audio: no sound output (no audio driver); the game runs silent"));
}

}  // namespace
}  // namespace engine
