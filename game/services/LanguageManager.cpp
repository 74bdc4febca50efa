/*
 * Turns a locale name into one of three language codes and keeps the result in a shared field. The
 * Init without arguments picks a name from the environment and hands it to the other Init, which
 * maps it through CodeForLocale and logs both. Matching works on a lowered copy, so letter case
 * and the choice of hyphen or underscore make no difference.
 */
#include "game/services/LanguageManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

std::string Lowered(std::string text) {
    // tolower is undefined for negative char values, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::replace(text.begin(), text.end(), '-', '_');
    return text;
}

// Traditional script, or a region that writes it, with no explicit simplified script.
bool IsTraditionalChinese(const std::string& locale) {
    // Tested before the regions so that an explicit script wins: "zh-Hans-HK" is not traditional
    // despite its "_hk".
    if (locale.find("hans") != std::string::npos) {
        return false;
    }
    if (locale.find("hant") != std::string::npos) {
        return true;
    }
    constexpr std::array regions = {"_tw", "_hk", "_mo"};
    return std::any_of(regions.begin(), regions.end(),
                       [&](const char* region) { return locale.find(region) != std::string::npos; });
}

}  // namespace

std::string LanguageManager::CodeForLocale(const std::string& locale) {
    // "zh_TW.UTF-8" becomes "zh_tw.utf-8"; the language is "zh" and "_tw" then selects "cn".
    const std::string lowered = Lowered(locale);
    // The language is what comes before the region, script, codeset or modifier.
    const std::string language = lowered.substr(0, lowered.find_first_of("_.@"));
    if (language == "zh" && IsTraditionalChinese(lowered)) {
        return "cn";
    }
    if (language == "ko") {
        return "kor";
    }
    return "en";
}

void LanguageManager::Init() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            Init(value);
            return;
        }
    }
    Init("");
}

void LanguageManager::Init(const std::string& locale) {
    language = CodeForLocale(locale);
    MrgLog::Log("LanguageManager: system language \"", locale, "\" -> ", language);
}

}  // namespace flankfist
