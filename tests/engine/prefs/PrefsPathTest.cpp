/*
 * Checks which file DefaultPrefsPath picks from XDG_DATA_HOME and HOME. The table test sets both
 * variables through a ScopedEnv before asking, and its destructor puts the process environment
 * back, so one case cannot leak into the next. A separate test clears both variables and checks
 * just the end of the path.
 */
#include "engine/prefs/PrefsPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/CaseNames.h"

namespace engine::prefs {
namespace {

// Sets or clears environment variables for one test and puts the old values back afterwards.
class ScopedEnv {
public:
    void Set(const char* name, const char* value) {
        Remember(name);
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : _saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    void Remember(const char* name) {
        const char* old = std::getenv(name);
        // The old value is copied because a later setenv may overwrite what getenv pointed to.
        // nullopt records a variable that was unset, which the destructor must unset again rather
        // than set to an empty string.
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

// A null xdgDataHome unsets the variable while "" sets it to nothing; both cases expect the
// fallback under home.
struct PathCase {
    const char* name;
    const char* xdgDataHome;
    const char* home;
    const char* expected;

    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

class DefaultPrefsPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DefaultPrefsPathTest, FollowsTheDataHomeRules) {
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", GetParam().xdgDataHome);
    env.Set("HOME", GetParam().home);
    EXPECT_EQ(DefaultPrefsPath(), std::filesystem::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultPrefsPathTest,
    ::testing::Values(PathCase{"DataHomeSet", "/data/home", "/home/p", "/data/home/flankfist/prefs.txt"},
                      PathCase{"DataHomeUnset", nullptr, "/home/p", "/home/p/.local/share/flankfist/prefs.txt"},
                      PathCase{"DataHomeEmpty", "", "/home/p", "/home/p/.local/share/flankfist/prefs.txt"},
                      PathCase{"DataHomeRelativeIsIgnored", "rel/data", "/home/p",
                               "/home/p/.local/share/flankfist/prefs.txt"}),
    testsupport::NamedBy(&PathCase::name));

TEST(DefaultPrefsPath, WithoutHomeUsesTheAccountsHomeFolder) {
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("HOME", nullptr);
    const auto path = DefaultPrefsPath();
    // The folders above these two depend on the account that runs the test, so they are not
    // compared.
    EXPECT_EQ(path.filename(), "prefs.txt");
    EXPECT_EQ(path.parent_path().filename(), "flankfist");
}

}  // namespace
}  // namespace engine::prefs
