/*
 * Sends each message to a coloured stderr logger and then to the registered listeners, in the
 * order they were added. Both share one state object, and switching the console off does not
 * silence the listeners.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <utility>
#include <vector>

namespace engine::log {
namespace {

struct State {
    std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("flankfist");
    bool consoleEnabled = true;
    // Handles count up and are not reused, so removing an old one cannot hit a newer listener.
    int nextHandle = 1;
    struct Entry {
        int handle;
        Listener listener;
        bool gameOnly;
    };
    std::vector<Entry> listeners;
};

// Built on the first call, so logging also works during the initialization of other static
// objects.
State& Get() {
    static State state;
    return state;
}

}  // namespace

void Write(Level level, std::string_view text, Source source) {
    State& s = Get();
    if (s.consoleEnabled) {
        switch (level) {
            // The text goes in as an argument, so braces inside a message are not read as format
            // fields.
            case Level::Info: s.console->info("{}", text); break;
            case Level::Warning: s.console->warn("{}", text); break;
            case Level::Error: s.console->error("{}", text); break;
        }
    }
    for (const State::Entry& entry : s.listeners) {
        if (source == Source::Game || !entry.gameOnly) entry.listener(level, text);
    }
}

int AddListener(Listener listener, bool gameOnly) {
    State& s = Get();
    const int handle = s.nextHandle++;
    s.listeners.push_back({handle, std::move(listener), gameOnly});
    return handle;
}

void RemoveListener(int handle) {
    auto& list = Get().listeners;
    std::erase_if(list, [handle](const State::Entry& entry) { return entry.handle == handle; });
}

void SetConsoleEnabled(bool enabled) { Get().consoleEnabled = enabled; }

const char* LevelName(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "info";
}

}  // namespace engine::log
