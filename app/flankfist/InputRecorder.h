#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/trace/Trace.h"

namespace flankfist::app {

// --record FILE: every input the run takes, written as the headless script that replays it. It
// listens to the trace's "input" lines (the player's devices, a --script's lines, the taps a
// --chapter run makes for the player, the closing of the window) and writes each as
// "<seconds> <command> [args]" at the step it was taken, in real game seconds rounded down to
// microseconds, so `flankfist --headless --script FILE` runs each line at the same step. Each line
// is on disk as soon as it is taken: a run that crashes still leaves its recording. Main thread only.
class InputRecorder : public engine::trace::ISink {
public:
    // Nullptr with `error` naming the file when it cannot be written.
    static std::shared_ptr<InputRecorder> Open(const std::string& path, std::string& error);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void Write(const engine::trace::Fields& line) override;
    // Fails when a line could not be written.
    bool Flush(std::string& error) override;

private:
    InputRecorder(std::string path, std::FILE* file) : _path(std::move(path)), _file(file) {}

    std::string _path;
    std::FILE* _file;
    bool _failed = false;
};

}  // namespace flankfist::app
