/*
 * Checks decoding sound bytes into 16-bit samples, building clips from samples or silence, and
 * loading clips through an AssetSystem. Decode works on plain bytes and returns null with an error
 * text. LoadAudioClip takes a key, answers through a callback on a later frame and passes null
 * when the clip cannot be had. KeepDecodedClips decodes the clips of one AssetSystem ahead of
 * time, so that later loads of the same bytes, even from another system, share the result.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/audio/LoadAudioClip.h"
#include "tests/engine/audio/SoundBytes.h"
#include "tests/support/CaseNames.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using audiotest::Encode;
using audiotest::Wav16;

// A second of a 441 Hz tone at half scale, the kind of material a lossy codec keeps well.
std::vector<std::int16_t> Tone(int frames, int rate) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // The product is worked out from left to right in double, so dividing by rate is not an
        // integer division. The peak of 16000 stays well inside the 16-bit range.
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(16000.0 * std::sin(2.0 * M_PI * 441.0 * i / rate));
    }
    return samples;
}

TEST(AudioClipDecodeTest, AWavGivesItsSamplesExactly) {
    std::string error;
    // Covers both ends of the 16-bit range. 258 is 0x0102, so swapped bytes would show up as 513.
    auto clip = AudioClip::Decode("hit1", Wav16({0, 1, -1, 32767, -32768, 258}, 22050), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name(), "hit1");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{0, 1, -1, 32767, -32768, 258}));
    EXPECT_DOUBLE_EQ(clip->length(), 6.0 / 22050.0);
}

TEST(AudioClipDecodeTest, StereoCountsFramesNotSamples) {
    std::string error;
    // Four samples in two channels are two frames, and two frames at 4 Hz last half a second.
    auto clip = AudioClip::Decode("pair", Wav16({1, 2, 3, 4}, 4, 2), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->frames(), 2u);
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
}

// The format is told by the bytes, whatever the key's extension says: the game's keys all end in
// ".mp3", and a designer may drop an Ogg Vorbis file under one.
TEST(AudioClipDecodeTest, AnOggVorbisFileDecodesToItsLengthAndCloseToItsSamples) {
    // 22050 frames at 22050 Hz make one second.
    const auto tone = Tone(22050, 22050);
    const std::string bytes = Encode(tone, 1, 22050, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    ASSERT_FALSE(bytes.empty());
    std::string error;
    auto clip = AudioClip::Decode("music", bytes, error);
    ASSERT_NE(clip, nullptr) << error;
    // The codec may change sample values but not their number. This is an ASSERT because the loop
    // below indexes the clip by the tone's size.
    ASSERT_EQ(clip->frames(), tone.size());
    double worst = 0.0;
    // Leaves out 1000 frames at each end, where the tone starts and stops abruptly, and compares
    // only the steady part.
    for (std::size_t i = 1000; i < tone.size() - 1000; ++i) {
        worst = std::max(worst, std::abs(static_cast<double>(clip->samples()[i]) - tone[i]));
    }
    EXPECT_LT(worst, 1600.0) << "a tenth of the tone's height";
}

struct RefusedCase {
    // Also used to name the test instance.
    const char* what;
    // A std::string because the data contains zero bytes, at which a C string would end.
    std::string bytes;
    const char* error;

    // GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw
    // bytes.
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }
};

class AudioClipRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(AudioClipRefusedTest, IsRefusedWithWhatIsWrong) {
    std::string error;
    EXPECT_EQ(AudioClip::Decode("bad", GetParam().bytes, error), nullptr);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// The first four rows are not recognised as any sound format. The others are readable sound files
// refused for their format, channel count or rate, and their errors name the format found. The
// three-channel row has six samples, two whole frames, so only the channel count can be at fault.
// The cut WAV keeps 30 bytes, fewer than the 44 that a plain PCM header takes.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipRefusedTest,
    ::testing::Values(
        RefusedCase{"empty", "", "not an MP3, Ogg Vorbis or WAV file"},
        RefusedCase{"text", "this is a note about a sound, not a sound", "not an MP3, Ogg Vorbis or WAV file"},
        RefusedCase{"our old clip format", "FFAU\x01\x01\x10" + std::string(13, '\0'),
                    "not an MP3, Ogg Vorbis or WAV file"},
        RefusedCase{"a wav cut inside its header", Wav16({1, 2, 3}, 22050).substr(0, 30),
                    "not an MP3, Ogg Vorbis or WAV file"},
        RefusedCase{"aiff", Encode({1, 2, 3, 4}, 1, 22050, SF_FORMAT_AIFF | SF_FORMAT_PCM_16), "AIFF"},
        RefusedCase{"three channels", Wav16({1, 2, 3, 4, 5, 6}, 22050, 3), "WAV: 3 channels"},
        RefusedCase{"rate too high", Wav16({1, 2}, 384000), "WAV: sample rate 384000"}),
    testsupport::NamedBy(&RefusedCase::what));

TEST(AudioClipMakeTest, SilenceOfOneSampleAtOneHertzLastsOneSecond) {
    // The numbers are frames, channels and frequency, and the length is frames divided by
    // frequency.
    auto clip = AudioClip::Silence("", 1, 1, 1);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "");
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);
    EXPECT_EQ(clip->samples(), std::vector<std::int16_t>{0});
}

TEST(AudioClipMakeTest, RefusesShapesNoPlayerCouldUse) {
    // Each call here has one bad argument, so each rule is tested alone: no frames, then three
    // channels, then a rate of zero, which would also make the length a division by zero.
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
        // at() throws for an unknown key, so Read may only be called for a key that Has accepts.
        out = _files.at(key);
        return true;
    }
    void ListKeys(std::vector<std::string>& out) const override {
        // Adds to the list without clearing it, so keys already in it stay.
        for (const auto& file : _files) out.push_back(file.first);
    }

private:
    std::map<std::string, std::string> _files;
};

TEST(LoadAudioClipTest, NamesTheClipAfterItsAssetAndReportsBrokenFilesByKey) {
    testsupport::LogCapture logs;
    testsupport::HeadlessEngine headless;
    AssetSystem& assets = headless.engine().assets();
    assets.AddSource(std::make_unique<BytesSource>(std::map<std::string, std::string>{
        {"Assets.Project.Sound.hit1.mp3", Wav16({5, 6}, 22050)},
        {"Assets.Project.Sound.broken.mp3", "not a clip"},
    }));
    assets.Init([](bool, const std::string&) {});

    std::shared_ptr<const AudioClip> good;
    // Both start out as a real clip, so finding null later proves that the callback delivered it.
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
    // No source has this key. The callback must still run, with null, or a caller would wait for
    // ever.
    LoadAudioClip(assets, "Assets.Project.Sound.none.mp3", [&](auto clip) {
        missing = clip;
        ++answered;
    });
    EXPECT_EQ(answered, 0) << "completions arrive on a later frame";
    // Runs the frames on which the completions arrive. The callbacks write to local variables, so
    // they have to finish before the test returns.
    headless.Step(2);

    ASSERT_EQ(answered, 3);
    ASSERT_NE(good, nullptr);
    // The clip's name is the last part of the key without its extension.
    EXPECT_EQ(good->name(), "hit1");
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(logs.Has(log::Level::Error, "audio clip Assets.Project.Sound.broken.mp3: not an MP3, Ogg Vorbis or WAV file"));
}

// What the simulator does before it forks its runs: clips decoded once, taken by every later load
// of the same bytes.
TEST(LoadAudioClipTest, AKeptClipIsTakenWhileItsBytesAreTheSameAndDecodedAfreshOtherwise) {
    testsupport::LogCapture logs;
    {
        // Lives only in this block, so the clips kept from it must survive the asset system they
        // were read from.
        AssetSystem keeping;
        keeping.AddSource(std::make_unique<BytesSource>(std::map<std::string, std::string>{
            {"Assets.Project.Sound.hit1.mp3", Wav16({5, 6}, 22050)},
            {"Assets.Project.Sound.step.wav", Wav16({1, 2, 3}, 22050)},
            {"Assets.Project.Sound.broken.ogg", "not a clip"},
            {"Assets.Project.Music.readme.txt", Wav16({1}, 22050)},
        }));
        keeping.Init([](bool, const std::string&) {});
        keeping.Pump();
        EXPECT_EQ(KeepDecodedClips(keeping), 2u) << "the broken clip and the text file are not kept";
    }
    testsupport::HeadlessEngine headless;
    AssetSystem& assets = headless.engine().assets();
    assets.AddSource(std::make_unique<BytesSource>(std::map<std::string, std::string>{
        {"Assets.Project.Sound.hit1.mp3", Wav16({5, 6}, 22050)},
        {"Assets.Project.Sound.step.wav", Wav16({7}, 22050)},  // changed since it was kept
    }));
    assets.Init([](bool, const std::string&) {});
    std::vector<std::shared_ptr<const AudioClip>> got;
    // The first key is loaded twice to see whether both loads get the same object.
    for (const char* key : {"Assets.Project.Sound.hit1.mp3", "Assets.Project.Sound.hit1.mp3",
                            "Assets.Project.Sound.step.wav"}) {
        LoadAudioClip(assets, key, [&](auto clip) { got.push_back(clip); });
    }
    headless.Step(2);
    ASSERT_EQ(got.size(), 3u);
    ASSERT_NE(got[0], nullptr);
    // Comparing shared pointers compares addresses, so two separate decodes of equal bytes would
    // fail here.
    EXPECT_EQ(got[0], got[1]) << "both loads take the one kept clip";
    EXPECT_EQ(got[0]->name(), "hit1");
    EXPECT_EQ(got[0]->frames(), 2u);
    ASSERT_NE(got[2], nullptr);
    // The kept version had three frames and the new bytes hold one, so the count shows which was
    // used.
    EXPECT_EQ(got[2]->frames(), 1u) << "changed bytes are decoded, not taken from the kept clip";

    // Without any source there is nothing to decode, and the count must be zero.
    AssetSystem none;
    EXPECT_EQ(KeepDecodedClips(none), 0u);
}

}  // namespace
}  // namespace engine
