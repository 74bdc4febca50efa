#pragma once

#include <functional>
#include <string_view>

// The engine's log. Everything goes to stderr through spdlog; listeners (the trace sink, tests)
// see every line too. Main thread only.
namespace engine::log {

enum class Level { Info, Warning, Error };

// Who speaks. The game and the engine say the same on every machine and front end; the platform
// (the window, its renderer, the sound card, gamepads, the runner itself) says what this machine
// and this front end are like, so a trace leaves it out to read the same for a window run and its
// headless replay.
enum class Source { Game, Platform };

void Write(Level level, std::string_view text, Source source = Source::Game);
inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }
inline void PlatformInfo(std::string_view text) { Write(Level::Info, text, Source::Platform); }
inline void PlatformWarning(std::string_view text) { Write(Level::Warning, text, Source::Platform); }
inline void PlatformError(std::string_view text) { Write(Level::Error, text, Source::Platform); }

using Listener = std::function<void(Level, std::string_view)>;
// Returns a handle for RemoveListener. A listener must not add or remove listeners. One that
// hears only the game's lines leaves out the platform's.
int AddListener(Listener listener, bool gameOnly = false);
void RemoveListener(int handle);

// Quiet mode for tests and the simulator: lines still reach listeners but not stderr.
void SetConsoleEnabled(bool enabled);

const char* LevelName(Level level);

}  // namespace engine::log
