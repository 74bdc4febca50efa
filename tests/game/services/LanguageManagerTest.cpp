/*
 * Checks how a locale string becomes one of the game's language codes and which environment
 * variable supplies that string. The parameterised half hands locale strings straight to
 * CodeForLocale. The fixture half changes the process environment, calls Init on the shared
 * LanguageManager and reads its language field, so Init runs again after every change to the
 * variables.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "game/services/LanguageManager.h"

namespace flankfist {
namespace {

struct LocaleCase {
    const char* locale;
    const char* code;

    // GoogleTest finds this friend by argument-dependent lookup, so a failing case prints as
    // locale and code.
    friend void PrintTo(const LocaleCase& c, std::ostream* os) {
        *os << ::testing::PrintToString(c.locale) << " -> " << c.code;
    }
};

class LanguageFromLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageFromLocale, MapsToTheGameCode) {
    EXPECT_EQ(LanguageManager::CodeForLocale(GetParam().locale), GetParam().code) << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageFromLocale,
                         testing::Values(LocaleCase{"zh_CN.UTF-8", "en"},  // simplified Chinese is not served
                                         LocaleCase{"zh_SG", "en"}, LocaleCase{"zh-Hans-HK", "en"},
                                         LocaleCase{"zh_TW.UTF-8", "cn"}, LocaleCase{"zh_HK", "cn"},
                                         LocaleCase{"zh_MO.Big5", "cn"}, LocaleCase{"zh-Hant", "cn"},
                                         LocaleCase{"ko_KR.UTF-8", "kor"}, LocaleCase{"ko", "kor"},
                                         LocaleCase{"kok_IN", "en"},  // Konkani, not Korean
                                         LocaleCase{"en_US.UTF-8", "en"}, LocaleCase{"fr_FR@euro", "en"},
                                         LocaleCase{"C", "en"}, LocaleCase{"", "en"}));

// The environment is process-wide; restore what was there.
class SystemLocale : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : NAMES) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv or unsetenv may invalidate getenv's
            // pointer. An unset variable is kept as nullopt, distinct from one set to empty text.
            _saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            // Without this the locale of the machine running the tests could decide the result.
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : _saved) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    static constexpr const char* NAMES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

TEST_F(SystemLocale, LcAllOutranksLang) {
    setenv("LANG", "ko_KR.UTF-8", 1);
    // The two variables disagree on purpose: zh_TW gives "cn" and ko_KR gives "kor", so the result
    // shows which one was read.
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    LanguageManager::Instance().Init();
    EXPECT_EQ(LanguageManager::Instance().language, "cn");
}

TEST_F(SystemLocale, EmptyVariablesAreSkippedAndNoLocaleIsEnglish) {
    setenv("LC_ALL", "", 1);
    setenv("LANG", "ko_KR.UTF-8", 1);
    LanguageManager::Instance().Init();
    EXPECT_EQ(LanguageManager::Instance().language, "kor");
    // With LANG gone no variable names a locale, and Init must replace the earlier "kor" with
    // "en".
    unsetenv("LANG");
    LanguageManager::Instance().Init();
    EXPECT_EQ(LanguageManager::Instance().language, "en");
}

}  // namespace
}  // namespace flankfist
