#include "game/progress/GameSettings.h"

#include "engine/prefs/Prefs.h"
#include "tests/game/progress/ProgressFixture.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

class GameSettingsTest : public testing::ProgressFixture {
protected:
    void TearDown() override {
        GameSettings::musicVolume = GameSettings::DEFAULT_MUSIC_VOLUME;
        GameSettings::effectsVolume = GameSettings::DEFAULT_EFFECTS_VOLUME;
        GameSettings::fullscreen = false;
        testing::ProgressFixture::TearDown();
    }
    testsupport::LogCapture logs;
};

TEST_F(GameSettingsTest, MissingValuesAreTheDefaultsWithoutAWord) {
    GameSettings::Load();
    EXPECT_FLOAT_EQ(GameSettings::musicVolume, 0.4F);
    EXPECT_FLOAT_EQ(GameSettings::effectsVolume, 1.0F);
    EXPECT_FALSE(GameSettings::fullscreen);
    EXPECT_EQ(logs.Texts(engine::log::Level::Warning).size(), 0U);
}

TEST_F(GameSettingsTest, SavedValuesComeBackFromTheFile) {
    GameSettings::musicVolume = 0.7F;
    GameSettings::effectsVolume = 0.0F;
    GameSettings::fullscreen = true;
    ASSERT_TRUE(GameSettings::Save());
    engine::prefs::Open(PrefsFile());
    GameSettings::musicVolume = GameSettings::effectsVolume = 0.5F;
    GameSettings::Load();
    EXPECT_FLOAT_EQ(GameSettings::musicVolume, 0.7F);
    EXPECT_FLOAT_EQ(GameSettings::effectsVolume, 0.0F);
    EXPECT_TRUE(GameSettings::fullscreen);
}

// Each bad value falls back to its default with one warning naming its key; good ones are kept.
TEST_F(GameSettingsTest, ABadValueFallsBackToItsDefaultWithOneWarning) {
    auto& store = engine::prefs::Store();
    store.SetFloat(GameSettings::KEY_MUSIC_VOLUME, 7.0F);      // out of range
    store.SetString(GameSettings::KEY_EFFECTS_VOLUME, "loud");  // wrong type
    store.SetInt(GameSettings::KEY_FULLSCREEN, 2);              // out of range
    GameSettings::Load();
    EXPECT_FLOAT_EQ(GameSettings::musicVolume, 0.4F);
    EXPECT_FLOAT_EQ(GameSettings::effectsVolume, 1.0F);
    EXPECT_FALSE(GameSettings::fullscreen);
    EXPECT_EQ(logs.Texts(engine::log::Level::Warning).size(), 3U);
    EXPECT_TRUE(logs.Has(engine::log::Level::Warning, "settings: Settings.MusicVolume is 7.000000, not 0 to 1"));
    EXPECT_TRUE(logs.Has(engine::log::Level::Warning, "settings: Settings.EffectsVolume is not a number"));
    EXPECT_TRUE(logs.Has(engine::log::Level::Warning, "settings: Settings.Fullscreen is 2, not 0 or 1"));

    store.SetFloat(GameSettings::KEY_EFFECTS_VOLUME, 0.3F);
    GameSettings::Load();
    EXPECT_FLOAT_EQ(GameSettings::effectsVolume, 0.3F);
}

}  // namespace
}  // namespace flankfist
