#pragma once

#include "engine/core/Log.h"
#include "engine/trace/Trace.h"

namespace flankfist::app {

// Mirrors the game's log lines into the trace while a run is being recorded; the platform's lines
// (window, renderer, sound card, gamepads, the runner) stay on the console only, so a window run
// and its headless replay write the same trace.
class LogToTrace {
public:
    LogToTrace()
        : _handle(engine::log::AddListener(
              [](engine::log::Level level, std::string_view text) {
                  engine::trace::Emit("log", [&] {
                      engine::trace::Fields f;
                      f["level"] = engine::log::LevelName(level);
                      f["text"] = text;
                      return f;
                  });
              },
              /*gameOnly=*/true)) {}
    ~LogToTrace() { engine::log::RemoveListener(_handle); }
    LogToTrace(const LogToTrace&) = delete;
    LogToTrace& operator=(const LogToTrace&) = delete;

private:
    int _handle;
};

}  // namespace flankfist::app
