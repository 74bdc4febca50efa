/*
 * Lets a test inspect what was logged: a listener copies each line into a list, which the query
 * methods search.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

// Collects every log line written while it exists and keeps them off the console.
class LogCapture {
public:
    struct Line {
        engine::log::Level level;
        std::string text;
    };

    LogCapture() {
        engine::log::SetConsoleEnabled(false);
        // The listener keeps a pointer to this object, so the object must not move, hence the
        // deleted copies, and the destructor must remove the listener. The text is copied because
        // a string_view does not own its characters.
        _handle = engine::log::AddListener(
            [this](engine::log::Level level, std::string_view text) { lines.push_back({level, std::string(text)}); });
    }
    ~LogCapture() {
        engine::log::RemoveListener(_handle);
        engine::log::SetConsoleEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether a line of that level contains `part`.
    bool Has(engine::log::Level level, std::string_view part) const {
        for (const Line& line : lines) {
            if (line.level == level && line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Returns the lines of exactly this level in the order they were written, or an empty list if
    // there were none.
    std::vector<std::string> Texts(engine::log::Level level) const {
        std::vector<std::string> texts;
        for (const Line& line : lines) {
            if (line.level == level) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }

    std::size_t count() const { return lines.size(); }

    std::vector<Line> lines;

private:
    int _handle = 0;
};

}  // namespace testsupport
