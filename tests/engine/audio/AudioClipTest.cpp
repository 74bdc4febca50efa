#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetSystem.h"
#include "engine/audio/LoadAudioClip.h"
#include "tests/engine/audio/ClipBytes.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using audiotest::Clip16;
using audiotest::ClipHeader;

TEST(AudioClipDecodeTest, ReadsSixteenBitLittleEndianSamples) {
    std::string error;
    auto clip = AudioClip::Decode("hit1", Clip16({0, 1, -1, 32767, -32768, 258}, 22050), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name(), "hit1");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->frames(), 6u);
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{0, 1, -1, 32767, -32768, 258}));
    EXPECT_DOUBLE_EQ(clip->length(), 6.0 / 22050.0);
}

TEST(AudioClipDecodeTest, WidensEightBitSignedSamples) {
    std::string bytes = ClipHeader(1, 1, 8, 0, 11025, 4);
    bytes += {static_cast<char>(0), static_cast<char>(1), static_cast<char>(-1), static_cast<char>(-128)};
    std::string error;
    auto clip = AudioClip::Decode("music", bytes, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{0, 256, -256, -32768}));
}

TEST(AudioClipDecodeTest, StereoCountsFramesNotSamples) {
    std::string error;
    auto clip = AudioClip::Decode("pair", Clip16({1, 2, 3, 4}, 4, 2), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->frames(), 2u);
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
}

struct MalformedCase {
    const char* what;
    std::string bytes;
    const char* error;
};

class AudioClipMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(AudioClipMalformedTest, IsRefusedWithWhatIsWrong) {
    std::string error;
    EXPECT_EQ(AudioClip::Decode("bad", GetParam().bytes, error), nullptr);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

const std::string TWO_SAMPLES = std::string(4, '\0');

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipMalformedTest,
    ::testing::Values(MalformedCase{"empty", "", "header: 0 bytes"},
                      MalformedCase{"short header", "FFAU\x01", "header: 5 bytes"},
                      MalformedCase{"an mp3", "ID3\x04" + std::string(20, '\0'), "not a clip file"},
                      MalformedCase{"version", ClipHeader(2, 1, 16, 0, 22050, 2) + TWO_SAMPLES, "version 2"},
                      MalformedCase{"no channels", ClipHeader(1, 0, 16, 0, 22050, 2) + TWO_SAMPLES, "0 channels"},
                      MalformedCase{"three channels", ClipHeader(1, 3, 16, 0, 22050, 2) + TWO_SAMPLES, "3 channels"},
                      MalformedCase{"24 bits", ClipHeader(1, 1, 24, 0, 22050, 2) + TWO_SAMPLES, "24 bits"},
                      MalformedCase{"reserved", ClipHeader(1, 1, 16, 7, 22050, 2) + TWO_SAMPLES,
                                    "reserved byte 7 is 7"},
                      MalformedCase{"rate 0", ClipHeader(1, 1, 16, 0, 0, 2) + TWO_SAMPLES, "sample rate 0"},
                      MalformedCase{"rate too high", ClipHeader(1, 1, 16, 0, 192001, 2) + TWO_SAMPLES,
                                    "sample rate 192001"},
                      MalformedCase{"no frames", ClipHeader(1, 1, 16, 0, 22050, 0), "0 frames"},
                      MalformedCase{"cut short", ClipHeader(1, 1, 16, 0, 22050, 3) + TWO_SAMPLES,
                                    "samples: 4 bytes after the header, the header announces 6"},
                      MalformedCase{"trailing bytes", ClipHeader(1, 1, 16, 0, 22050, 2) + TWO_SAMPLES + "x",
                                    "samples: 5 bytes"},
                      MalformedCase{"huge frame count", ClipHeader(1, 2, 16, 0, 22050, 0xFFFFFFFF) + TWO_SAMPLES,
                                    "announces 17179869180"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') {
                c = '_';
            }
        }
        return name;
    });

TEST(AudioClipMakeTest, SilenceOfOneSampleAtOneHertzLastsOneSecond) {
    auto clip = AudioClip::Silence("", 1, 1, 1);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "");
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);
    EXPECT_EQ(clip->samples(), std::vector<std::int16_t>{0});
}

TEST(AudioClipMakeTest, RefusesShapesNoPlayerCouldUse) {
    EXPECT_EQ(AudioClip::Silence("x", 0, 1, 22050), nullptr);
    EXPECT_EQ(AudioClip::Silence("x", 10, 3, 22050), nullptr);
    EXPECT_EQ(AudioClip::Silence("x", 10, 1, 0), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("x", {1, 2, 3}, 2, 22050), nullptr);  // not whole frames
    EXPECT_EQ(AudioClip::FromSamples("x", {}, 1, 22050), nullptr);
}

// Serves fixed bytes under fixed keys.
class BytesSource : public IAssetSource {
public:
    explicit BytesSource(std::map<std::string, std::string> files) : _files(std::move(files)) {}
    std::string Describe() const override { return "test bytes"; }
    bool Open(std::string&) override { return true; }
    bool Has(const std::string& key) const override { return _files.count(key) != 0; }
    bool Read(const std::string& key, std::string& out, std::string&) const override {
        out = _files.at(key);
        return true;
    }

private:
    std::map<std::string, std::string> _files;
};

TEST(LoadAudioClipTest, NamesTheClipAfterItsAssetAndReportsBrokenFilesByKey) {
    testsupport::LogCapture logs;
    testsupport::HeadlessEngine headless;
    AssetSystem& assets = headless.engine().assets();
    assets.AddSource(std::make_unique<BytesSource>(std::map<std::string, std::string>{
        {"Assets.Project.Sound.hit1.mp3", Clip16({5, 6}, 22050)},
        {"Assets.Project.Sound.broken.mp3", "not a clip"},
    }));
    assets.Init([](bool, const std::string&) {});

    std::shared_ptr<const AudioClip> good;
    std::shared_ptr<const AudioClip> broken = AudioClip::Silence("placeholder", 1, 1, 1);
    std::shared_ptr<const AudioClip> missing = broken;
    int answered = 0;
    LoadAudioClip(assets, "Assets.Project.Sound.hit1.mp3", [&](auto clip) {
        good = clip;
        ++answered;
    });
    LoadAudioClip(assets, "Assets.Project.Sound.broken.mp3", [&](auto clip) {
        broken = clip;
        ++answered;
    });
    LoadAudioClip(assets, "Assets.Project.Sound.none.mp3", [&](auto clip) {
        missing = clip;
        ++answered;
    });
    EXPECT_EQ(answered, 0) << "completions arrive on a later frame";
    headless.Step(2);

    ASSERT_EQ(answered, 3);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->name(), "hit1");
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(logs.Has(log::Level::Error, "audio clip Assets.Project.Sound.broken.mp3: header: 10 bytes"));
}

}  // namespace
}  // namespace engine
