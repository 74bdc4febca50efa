#pragma once

#include <string>

#include "game/base/Singleton.h"

namespace flankfist {

// Which of the game's language codes the device's language maps to: traditional Chinese "cn",
// Korean "kor", anything else "en". Main thread; Init once at start-up.
class LanguageManager : public Singleton<LanguageManager> {
public:
    // From the system locale: the first set of LC_ALL, LC_MESSAGES and LANG (as the C library
    // reads them); no locale at all is English.
    void Init();
    // The same from one locale name ("zh_TW.UTF-8", "ko_KR", "zh-Hant-HK", "C").
    void Init(const std::string& locale);

    static std::string CodeForLocale(const std::string& locale);

    // "cn" until Init runs.
    std::string language = "cn";

private:
    friend class Singleton<LanguageManager>;
    LanguageManager() = default;
};

}  // namespace flankfist
