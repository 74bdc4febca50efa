#include "game/progress/GameSettings.h"

#include <vector>

#include "engine/core/DisplayMode.h"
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
        engine::display::SetFullscreen(false);
        testing::ProgressFixture::TearDown();
    }
    testsupport::LogCapture logs;
};

TEST_F(GameSettingsTest, MissingValuesAreTheDefaultsWithoutAWord) {
    GameSettings::Load();
    EXPECT_FLOAT_EQ(GameSettings::musicVolume, 0.4F);
    EXPECT_FLOAT_EQ(GameSettings::effectsVolume, 1.0F);
    EXPECT_FALSE(engine::display::IsFullscreen());
    EXPECT_EQ(logs.Texts(engine::log::Level::Warning).size(), 0U);
}

TEST_F(GameSettingsTest, SavedValuesComeBackFromTheFile) {
    GameSettings::musicVolume = 0.7F;
    GameSettings::effectsVolume = 0.0F;
    engine::display::SetFullscreen(true);
    ASSERT_TRUE(GameSettings::Save());
    engine::prefs::Open(PrefsFile());
    GameSettings::musicVolume = GameSettings::effectsVolume = 0.5F;
    GameSettings::Load();
    EXPECT_FLOAT_EQ(GameSettings::musicVolume, 0.7F);
    EXPECT_FLOAT_EQ(GameSettings::effectsVolume, 0.0F);
    EXPECT_TRUE(engine::display::IsFullscreen());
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
    EXPECT_FALSE(engine::display::IsFullscreen());
    EXPECT_EQ(logs.Texts(engine::log::Level::Warning).size(), 3U);
    EXPECT_TRUE(logs.Has(engine::log::Level::Warning, "settings: Settings.MusicVolume is 7.000000, not 0 to 1"));
    EXPECT_TRUE(logs.Has(engine::log::Level::Warning, "settings: Settings.EffectsVolume is not a number"));
    EXPECT_TRUE(logs.Has(engine::log::Level::Warning, "settings: Settings.Fullscreen is 2, not 0 or 1"));

    store.SetFloat(GameSettings::KEY_EFFECTS_VOLUME, 0.3F);
    GameSettings::Load();
    EXPECT_FLOAT_EQ(GameSettings::effectsVolume, 0.3F);
}

// The window kept its mode under a key of its own before the settings had one: a player's choice
// saved there is read once, and the next save keeps it under the settings' key only.
TEST_F(GameSettingsTest, TheWindowsOldModeKeyIsReadOnceAndMovedToTheSettings) {
    auto& store = engine::prefs::Store();
    store.SetInt(GameSettings::OLD_KEY_FULLSCREEN, 1);
    GameSettings::Load();
    EXPECT_TRUE(engine::display::IsFullscreen());
    ASSERT_TRUE(GameSettings::Save());
    EXPECT_FALSE(store.HasKey(GameSettings::OLD_KEY_FULLSCREEN));
    EXPECT_EQ(store.GetInt(GameSettings::KEY_FULLSCREEN, -1), 1);

    store.SetInt(GameSettings::OLD_KEY_FULLSCREEN, 1);
    store.SetInt(GameSettings::KEY_FULLSCREEN, 0);
    GameSettings::Load();
    EXPECT_FALSE(engine::display::IsFullscreen()) << "the settings' own key wins once it is there";
}

// The window applies the mode and may refuse it: what is remembered and saved is what it is in.
TEST_F(GameSettingsTest, TheWindowModeIsWhatTheWindowIsInAfterTheSwitch) {
    std::vector<bool> applied;
    std::vector<bool> heard;
    engine::display::SetFullscreenApplier([&](bool wanted) {
        applied.push_back(wanted);
        return false;  // a system that cannot go fullscreen
    });
    engine::display::SetFullscreenObserver([&](bool mode) { heard.push_back(mode); });
    engine::display::SetFullscreen(true);
    engine::display::SetFullscreenApplier(nullptr);
    engine::display::SetFullscreenObserver(nullptr);
    EXPECT_EQ(applied, std::vector<bool>{true});
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(engine::display::IsFullscreen());
}

}  // namespace
}  // namespace flankfist
