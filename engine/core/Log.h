#pragma once

#include <functional>
#include <string_view>

// The engine's log. Everything goes to stderr through spdlog; listeners (the trace sink, tests)
// see every line too. Main thread only.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);
inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }

using Listener = std::function<void(Level, std::string_view)>;
// Returns a handle for RemoveListener. A listener must not add or remove listeners.
int AddListener(Listener listener);
void RemoveListener(int handle);

// Quiet mode for tests and the simulator: lines still reach listeners but not stderr.
void SetConsoleEnabled(bool enabled);

const char* LevelName(Level level);

}  // namespace engine::log
