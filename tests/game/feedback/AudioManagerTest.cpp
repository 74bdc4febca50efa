/*
 * Runs the audio manager on a headless engine and observes it from three sides: the audio sources
 * on its object, the volume the fake device would let be heard, and the trace lines written for
 * each sound played. A test usually adds an asset source, calls Init and steps the engine until
 * the clips have arrived, then plays sounds and moves game time on. The manager is a single shared
 * instance, so the fixture resets the game's globals before and after each test. Some tests stop
 * short of loading on purpose, to see what happens before Init, during loading or after the object
 * is destroyed.
 */
#include "game/feedback/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectorySource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/trace/Trace.h"
#include "game/progress/GameGlobalData.h"
#include "tests/game/feedback/FeedbackGlobals.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

using engine::log::Level;

// The shipped clips, with some keys made missing or corrupt.
class DamagedSource : public engine::IAssetSource {
public:
    DamagedSource(std::set<std::string> missing, std::set<std::string> corrupt)
        : _missing(std::move(missing)), _corrupt(std::move(corrupt)) {}
    std::string Describe() const override { return "damaged " + _inner.Describe(); }
    bool Open(std::string& error) override { return _inner.Open(error); }
    bool Has(const std::string& key) const override { return _missing.count(key) == 0 && _inner.Has(key); }
    bool Read(const std::string& key, std::string& out, std::string& error) const override {
        // The read itself succeeds, so a corrupt clip fails only when it is decoded, which is a
        // different path from a missing one.
        if (_corrupt.count(key) != 0) {
            out = "ID3 this is no clip of ours";
            return true;
        }
        return _inner.Read(key, out, error);
    }

private:
    engine::DirectorySource _inner{"assets"};
    std::set<std::string> _missing;
    std::set<std::string> _corrupt;
};

std::string KeyOf(const std::string& name) { return "Assets.Project.Sound." + name + ".mp3"; }

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameGlobals();
        // The device and the trace sink are installed globally, so TearDown has to take both out
        // again or they would still be in place for the next test.
        engine::AudioDevice::Install(_device);
        engine::trace::SetSink(_trace);
        // Comes after the reset, so each test starts with sound on whatever the reset leaves;
        // tests that want it off change it before the clips are loaded.
        GameGlobalData::isSound = true;
    }
    void TearDown() override {
        testsupport::ResetGameGlobals();
        engine::trace::SetSink(nullptr);
        engine::AudioDevice::Install(nullptr);
    }

    static AudioManager& audio() { return AudioManager::Instance(); }

    // A test that wants missing or broken clips passes its own source; otherwise the shipped ones
    // are used. The source must be added before the asset system's Init.
    void UseAssets(std::unique_ptr<engine::IAssetSource> source = std::make_unique<engine::DirectorySource>("assets")) {
        _headless.engine().assets().AddSource(std::move(source));
        _headless.engine().assets().Init([](bool, const std::string&) {});
    }
    // The shipped clips, every one loaded.
    void InitAndLoad() {
        UseAssets();
        audio().Init();
        // The wait is bounded, so a clip that never loads fails here with the logged errors
        // instead of hanging. The assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(_headless.StepUntil([] { return audio().IsInit; }, 10))
            << ::testing::PrintToString(_log.Texts(Level::Error));
    }

    static engine::GameObject* AudioObject() { return engine::GameObject::Find("AudioManager"); }
    // Looks the object up afresh on each call, as the pool grows while a test runs. Before Init,
    // or once the object is destroyed, the list is empty.
    static std::vector<engine::AudioSource*> Sources() {
        std::vector<engine::AudioSource*> sources;
        if (engine::GameObject* object = AudioObject()) {
            object->GetComponentsInChildren(sources);
        }
        return sources;
    }
    // The general pool and the music (the one looping source); no special source is made here.
    static std::vector<engine::AudioSource*> EffectSources() {
        std::vector<engine::AudioSource*> effects;
        for (engine::AudioSource* source : Sources()) {
            if (!source->loop()) {
                effects.push_back(source);
            }
        }
        return effects;
    }
    // The first looping source is taken for the music, which is clear only as long as no special
    // sound is looping too.
    static engine::AudioSource* MusicSource() {
        for (engine::AudioSource* source : Sources()) {
            if (source->loop()) {
                return source;
            }
        }
        return nullptr;
    }
    // Game seconds of every `sound` line for `name`.
    std::vector<double> SoundTimes(const std::string& name) const {
        // A line is written for each play, audible or not, so the number of times counts the plays
        // that started even with the sound switched off.
        std::vector<double> times;
        for (const auto& line : _trace->lines) {
            if (line["ev"] == "sound" && line["name"] == name) {
                times.push_back(line["t"].get<double>());
            }
        }
        return times;
    }
    float Heard(const std::string& clip) const { return _device->HeardVolume(clip); }

    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _headless;
    std::shared_ptr<engine::HeadlessAudioDevice> _device = std::make_shared<engine::HeadlessAudioDevice>();
    std::shared_ptr<engine::trace::MemorySink> _trace = std::make_shared<engine::trace::MemorySink>();
};

TEST_F(AudioManagerTest, InitMakesTheListenerAndThePoolsOnOneObject) {
    UseAssets();
    audio().Init();
    ASSERT_NE(AudioObject(), nullptr);
    EXPECT_NE(AudioObject()->GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_EQ(EffectSources().size(), 5u);
    ASSERT_EQ(Sources().size(), 6u);
    EXPECT_TRUE(Sources().back()->loop()) << "the music source comes after the five effect sources";
    for (engine::AudioSource* source : Sources()) {
        EXPECT_FALSE(source->isPlaying()) << "no source plays by itself";
    }
}

TEST_F(AudioManagerTest, StartsTheMusicOnlyOnceEveryClipHasArrived) {
    UseAssets();
    audio().Init();
    // Init returns before the clips are there; they arrive while the engine is stepped.
    EXPECT_FALSE(audio().IsInit);
    EXPECT_FALSE(MusicSource()->isPlaying());
    ASSERT_TRUE(_headless.StepUntil([] { return audio().IsInit; }, 10));

    EXPECT_EQ(audio().loadindex, 21);
    ASSERT_NE(MusicSource()->clip(), nullptr);
    EXPECT_EQ(MusicSource()->clip()->name(), "battlebgm");
    EXPECT_EQ(SoundTimes("battlebgm").size(), 1u);
    // 40 s is longer than the music's 32 s, so a source that is still playing must have started
    // again from the beginning.
    _headless.StepSeconds(40.0);
    EXPECT_TRUE(MusicSource()->isPlaying()) << "the music loops";
    EXPECT_TRUE(_log.Texts(Level::Error).empty()) << ::testing::PrintToString(_log.Texts(Level::Error));
}

struct SwitchCase {
    bool isSound;
    float music;
    float effect;

    // GoogleTest finds this by argument lookup and prints it for a failing case in place of raw
    // bytes.
    friend void PrintTo(const SwitchCase& c, std::ostream* os) {
        *os << "sound " << (c.isSound ? "on" : "off") << ": music " << c.music << ", effects " << c.effect;
    }
};

class AudioManagerSwitchTest : public AudioManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioManagerSwitchTest, VolumesComeFromTheSoundSwitchOnceLoaded) {
    // Must be set before loading ends, because the manager takes its volumes from the switch when
    // the last clip arrives.
    GameGlobalData::isSound = GetParam().isSound;
    InitAndLoad();
    EXPECT_FLOAT_EQ(MusicSource()->volume(), GetParam().music);
    EXPECT_TRUE(MusicSource()->isPlaying()) << "silent or not, the music runs";
    // The source's volume is only a setting; this asks the device what would actually be heard.
    EXPECT_FLOAT_EQ(Heard("battlebgm"), GetParam().music);

    audio().PlaySound("hit1");
    EXPECT_FLOAT_EQ(Heard("hit1"), GetParam().effect);
    audio().PlaySpeciSound("button");
    EXPECT_FLOAT_EQ(Heard("button"), GetParam().effect);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioManagerSwitchTest,
                         ::testing::Values(SwitchCase{true, 0.4f, 1.0f}, SwitchCase{false, 0.0f, 0.0f}),
                         [](const auto& info) { return info.param.isSound ? "SoundOn" : "SoundOff"; });

TEST_F(AudioManagerTest, ReadsTheSoundSwitchWhenTheLastClipArrivesAndNeverAgain) {
    UseAssets();
    GameGlobalData::isSound = true;
    audio().Init();
    GameGlobalData::isSound = false;  // turned off while the clips were loading
    ASSERT_TRUE(_headless.StepUntil([] { return audio().IsInit; }, 10));
    EXPECT_FLOAT_EQ(MusicSource()->volume(), 0.0f);

    GameGlobalData::isSound = true;
    _headless.Step(5);
    audio().PlaySound("hit1");
    // The switch is on again, but it was off at the moment loading ended, and the effects keep
    // that volume of 0.
    EXPECT_FLOAT_EQ(Heard("hit1"), 0.0f);
}

TEST_F(AudioManagerTest, SixthOverlappingSoundMakesASixthSourceThatStays) {
    InitAndLoad();
    // No time passes between the calls, so none of the sounds can end: the first five take the
    // pool's sources and the sixth has to make its own.
    for (int i = 0; i < 6; ++i) {
        audio().PlaySound("hit1");
    }
    std::vector<engine::AudioSource*> effects = EffectSources();
    ASSERT_EQ(effects.size(), 6u);
    for (engine::AudioSource* source : effects) {
        EXPECT_TRUE(source->isPlaying());
    }
    EXPECT_EQ(SoundTimes("hit1").size(), 6u);

    // Long enough for all six to finish, which leaves each source idle and shows which one the
    // next sound picks.
    _headless.StepSeconds(1.0);
    audio().PlaySound("hit2");
    effects = EffectSources();
    ASSERT_EQ(effects.size(), 6u) << "the pool never shrinks";
    EXPECT_TRUE(effects.front()->isPlaying()) << "the first idle source is taken";
    EXPECT_EQ(effects.front()->clip()->name(), "hit2");
    EXPECT_FALSE(effects.back()->isPlaying());
}

TEST_F(AudioManagerTest, ASpecialSoundNeverOverlapsItself) {
    InitAndLoad();
    audio().PlaySpeciSound("button");
    _headless.Step();
    audio().PlaySpeciSound("button");
    EXPECT_EQ(SoundTimes("button").size(), 1u) << "the second press is silent while the first plays";
    // A special sound that does not loop is counted by EffectSources too, hence 5 + 1.
    EXPECT_EQ(EffectSources().size(), 6u) << "five effect sources and the button's own";

    _headless.StepSeconds(0.1);  // the click is 0.06 s long
    audio().PlaySpeciSound("button");
    EXPECT_EQ(SoundTimes("button").size(), 2u);
    EXPECT_EQ(EffectSources().size(), 6u) << "the button keeps its one source";
}

TEST_F(AudioManagerTest, ALoopingSpecialSoundReportsWhetherItStarted) {
    InitAndLoad();
    EXPECT_TRUE(audio().PlaySpeciSound("retreat", true));
    _headless.StepSeconds(2.0);
    // The refused call leaves no trace line either, so the two lines counted at the end are the
    // first start and the one after the stop.
    EXPECT_FALSE(audio().PlaySpeciSound("retreat", true)) << "still looping";
    audio().StopSpeciSound("retreat");
    EXPECT_EQ(Heard("retreat"), 0.0f);
    EXPECT_TRUE(audio().PlaySpeciSound("retreat", false));
    EXPECT_EQ(SoundTimes("retreat").size(), 2u);
}

struct RepeatCase {
    float timeScale;

    friend void PrintTo(const RepeatCase& c, std::ostream* os) { *os << "time scale " << c.timeScale; }
};

class AudioManagerRepeatTest : public AudioManagerTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(AudioManagerRepeatTest, DelayedRepeatsLandAtTheirGameTimes) {
    InitAndLoad();
    engine::Time::SetTimeScale(GetParam().timeScale);
    _headless.Step();
    const double calledAt = engine::Time::time();
    audio().PlaySound("hit1", 1.0f, 3, 0.2f);
    // StepSeconds is given real time, so the division keeps the game time at 3.5 s: at scale 0.5
    // it steps 7 s. The last play is due at 1.4 s, and the rest would reveal a fourth one.
    _headless.StepSeconds(3.5 / GetParam().timeScale);

    const std::vector<double> times = SoundTimes("hit1");
    ASSERT_EQ(times.size(), 3u);
    for (std::size_t i = 0; i < times.size(); ++i) {
        // The first play waits for the delay and each later one for another 0.2 s: 1.0, 1.2 and
        // 1.4 s of game time after the call, whatever the time scale.
        EXPECT_NEAR(times[i] - calledAt, 1.0 + 0.2 * static_cast<double>(i), 1e-5) << "play " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioManagerRepeatTest, ::testing::Values(RepeatCase{1.0f}, RepeatCase{0.5f}),
                         [](const auto& info) { return info.param.timeScale == 1.0f ? "FullSpeed" : "HalfSpeed"; });

TEST_F(AudioManagerTest, AMissingNamePlaysSilenceAfterAnError) {
    InitAndLoad();
    audio().PlaySound("nosuch");
    // The message joins the name on without a space, so the expected text must do the same.
    EXPECT_TRUE(_log.Has(Level::Error, "GetAudioClip name is nullnosuch"));
    engine::AudioSource* source = EffectSources().front();
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "");
    EXPECT_EQ(source->clip()->frames(), 1u);
    EXPECT_EQ(source->clip()->frequency(), 1);
    EXPECT_TRUE(source->isPlaying()) << "the play call still succeeds";
    EXPECT_EQ(SoundTimes("nosuch").size(), 1u);
}

TEST_F(AudioManagerTest, SoundsAskedForBeforeTheirClipArrivesAreSilent) {
    UseAssets();
    audio().Init();
    // The engine has not been stepped since Init, so no clip has arrived and the name is treated
    // like an unknown one.
    audio().PlaySound("hit1");
    EXPECT_TRUE(_log.Has(Level::Error, "GetAudioClip name is nullhit1"));
    EXPECT_EQ(Heard("hit1"), 0.0f);
}

TEST_F(AudioManagerTest, StopAllAudioMutesUntilTheNextEffectTakesItsVolumeBack) {
    InitAndLoad();
    audio().StopAllAudio();
    // The music is silenced by volume and goes on running, so it does not start over once it is
    // given a volume again.
    EXPECT_TRUE(MusicSource()->isPlaying());
    EXPECT_EQ(Heard("battlebgm"), 0.0f);
    audio().PlaySound("hit1");
    EXPECT_FLOAT_EQ(Heard("hit1"), 1.0f);
    // Playing an effect restores the volume of that effect only; the music stays mute.
    EXPECT_EQ(Heard("battlebgm"), 0.0f);
}

TEST_F(AudioManagerTest, SetAllVolumeReachesMusicAndEffectsAndLaterSpecialSounds) {
    InitAndLoad();
    audio().PlaySound("herodie");
    audio().SetAllVolume(0.2f, 0.6f);
    EXPECT_FLOAT_EQ(Heard("battlebgm"), 0.2f);
    // This sound was already playing when the volumes changed, so running sources are reached as
    // well. The button below gets its source only afterwards and still takes 0.6.
    EXPECT_FLOAT_EQ(Heard("herodie"), 0.6f);
    audio().PlaySpeciSound("button");
    EXPECT_FLOAT_EQ(Heard("button"), 0.6f);
}

// Regression: IsPlaying and StopSound looked only at the first source holding the clip, which
// may have finished long ago while a later one still plays it.
TEST_F(AudioManagerTest, IsPlayingAndStopSoundFindTheSourceThatIsPlayingTheClip) {
    InitAndLoad();
    audio().PlaySound("hit1");     // 0.3 s, on the first source
    audio().PlaySound("herodie");  // keeps the second source busy
    _headless.StepSeconds(0.1);
    // The first source is busy until 0.3 s and the second with herodie, so at 0.1 s this play has
    // to take the third.
    audio().PlaySound("hit1");  // the third source, until 0.4 s
    _headless.StepSeconds(0.25);
    // At 0.35 s the first source has finished but still holds the hit1 clip, while the third plays
    // on. These two checks make sure the test really is in that state before it asks the manager.
    ASSERT_FALSE(EffectSources()[0]->isPlaying());
    ASSERT_EQ(EffectSources()[0]->clip()->name(), "hit1");

    EXPECT_TRUE(audio().IsPlaying("hit1"));
    audio().StopSound("hit1");
    EXPECT_FALSE(audio().IsPlaying("hit1"));
    // Stopping one clip must leave sources that play another alone.
    EXPECT_TRUE(audio().IsPlaying("herodie"));
    EXPECT_FALSE(audio().IsPlaying("button")) << "no effect source holds it";
}

// The player's sound switch holds even when a clip is missing or broken: the music still starts
// from its own clip and nothing is heard with sound off.
TEST_F(AudioManagerTest, FailedClipsStillLeaveTheSoundSwitchInCharge) {
    GameGlobalData::isSound = false;
    UseAssets(std::make_unique<DamagedSource>(std::set<std::string>{KeyOf("hit3")},
                                              std::set<std::string>{KeyOf("hit4")}));
    audio().Init();
    // IsInit stays false once a clip has failed, so there is nothing to wait for; the test steps a
    // fixed number of frames instead.
    _headless.Step(5);

    EXPECT_FALSE(audio().IsInit);
    // Only clips that loaded are counted: 21 less the missing one and the corrupt one.
    EXPECT_EQ(audio().loadindex, 19);
    EXPECT_TRUE(_log.Has(Level::Error, "AudioManager: 2 of 21 clips failed to load"));
    EXPECT_TRUE(_log.Has(Level::Error, "audio clip Assets.Project.Sound.hit4.mp3: not an MP3, Ogg Vorbis or WAV file"));
    // The music does not depend on IsInit: it starts once each clip has either arrived or failed.
    EXPECT_TRUE(MusicSource()->isPlaying());
    EXPECT_FLOAT_EQ(MusicSource()->volume(), 0.0f);
    audio().PlaySound("hit1");
    EXPECT_EQ(Heard("hit1"), 0.0f);
}

TEST_F(AudioManagerTest, TheObjectAndItsMusicSurviveASceneLoad) {
    _headless.world().RegisterScene("Battle", [] { engine::GameObject::Create("Stage"); });
    InitAndLoad();
    ASSERT_TRUE(_headless.world().LoadScene("Battle"));
    // The new scene's Stage is checked next, so the manager's object is known to have outlived a
    // load that really took place.
    _headless.Step(2);
    ASSERT_NE(engine::GameObject::Find("Stage"), nullptr);
    EXPECT_NE(AudioObject(), nullptr);
    EXPECT_TRUE(MusicSource()->isPlaying());
}

TEST_F(AudioManagerTest, PlayingBeforeInitIsReportedAndSkipped) {
    audio().PlaySound("hit1");
    audio().PlaySpeciSound("button");
    EXPECT_TRUE(_log.Has(Level::Error, "AudioManager: sound before Init, skipped: hit1"));
    EXPECT_TRUE(_log.Has(Level::Error, "AudioManager: sound before Init, skipped: button"));
    // A skipped sound leaves no trace line, unlike one played with a silent clip.
    EXPECT_TRUE(SoundTimes("hit1").empty());
}

TEST_F(AudioManagerTest, PlayingAfterItsObjectIsDestroyedIsReportedAndSkipped) {
    InitAndLoad();
    engine::GameObject::Destroy(*AudioObject());
    // The destruction needs a step to complete; the check that follows confirms the object is gone
    // while the manager instance itself remains.
    _headless.Step(1);
    ASSERT_EQ(AudioObject(), nullptr);
    audio().PlaySound("hit1");
    EXPECT_TRUE(_log.Has(Level::Error, "AudioManager: its object has been destroyed, sound skipped: hit1"));
    EXPECT_TRUE(SoundTimes("hit1").empty());
}

}  // namespace
}  // namespace flankfist
