#include "app/flankfist/InputRecorder.h"

#include <cmath>

#include "engine/core/OutputFile.h"
#include "engine/core/World.h"

namespace flankfist::app {

std::shared_ptr<InputRecorder> InputRecorder::Open(const std::string& path, std::string& error) {
    // The recording is written a line at a time; a block is room for its header and many lines.
    std::string reason;
    std::FILE* file = engine::OpenOutputFile(path, reason, 4096);
    if (file == nullptr) {
        error = path + ": cannot write the recording: " + reason;
        return nullptr;
    }
    std::fputs("# A Flankfist run as it was played. Replay it with the same saved progress, tables and seed:\n"
               "#   flankfist --headless --script THIS_FILE --trace t.jsonl\n",
               file);
    return std::shared_ptr<InputRecorder>(new InputRecorder(path, file));
}

InputRecorder::~InputRecorder() { std::fclose(_file); }

void InputRecorder::Write(const engine::trace::Fields& line) {
    if (line.value("ev", "") != "input" || !engine::World::HasCurrent()) return;
    // Rounded down, so the replay's step (which runs lines due by its start) is this one.
    const double now = engine::World::Current().time().unscaledTime;
    std::string text = std::to_string(std::floor(now * 1e6) / 1e6);
    text += ' ';
    text += line.value("cmd", "");
    for (const auto& arg : line["args"]) {
        text += ' ';
        text += arg.get<std::string>();
    }
    text += '\n';
    if (std::fputs(text.c_str(), _file) < 0 || std::fflush(_file) != 0) _failed = true;
}

bool InputRecorder::Flush(std::string& error) {
    if (_failed || std::fflush(_file) != 0) {
        error = _path + ": the recording could not be written whole";
        return false;
    }
    return true;
}

}  // namespace flankfist::app
