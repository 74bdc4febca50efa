#pragma once

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The trace: one JSON object per line recording what a tester or designer needs to see. Every
// line starts with "t" (game seconds at the start of the frame), "f" (frame number) and "ev"
// (the kind); the kinds and their fields are listed in docs/TRACE.md.
//
// Emitting costs one branch when no sink is installed: callers pass a builder that only runs
// when a trace is being recorded and its sink wants that kind of line. Main thread only.
namespace engine::trace {

using Fields = nlohmann::ordered_json;

class ISink {
public:
    virtual ~ISink() = default;
    // Whether lines of kind `ev` are to be built and written at all; a sink that reads only a few
    // kinds saves the cost of building the others.
    virtual bool Wants(std::string_view /*ev*/) const { return true; }
    // Whether the line of kind `ev` about `subject` (a notification's name) is to be built: a sink
    // that reads only a few lines of a kind saves building the rest. By default, every line of a
    // kind it wants.
    virtual bool WantsAbout(std::string_view ev, std::string_view /*subject*/) const { return Wants(ev); }
    virtual void Write(const Fields& line) = 0;
    virtual bool Flush(std::string& error) = 0;
};

// Installs the sink that receives every line it wants (nullptr stops tracing).
void SetSink(std::shared_ptr<ISink> sink);

namespace detail {
// The installed sink, owned by SetSink; read inline because some lines are asked for every frame.
inline ISink* installed = nullptr;
}  // namespace detail

// A sink is installed and wants lines of kind `ev`.
inline bool Wanted(std::string_view ev) { return detail::installed != nullptr && detail::installed->Wants(ev); }
// A sink is installed and wants the line of kind `ev` about `subject`.
inline bool Wanted(std::string_view ev, std::string_view subject) {
    return detail::installed != nullptr && detail::installed->WantsAbout(ev, subject);
}
void EmitFields(std::string_view ev, Fields fields);

template <class Build>
void Emit(std::string_view ev, Build&& build) {
    if (Wanted(ev)) {
        EmitFields(ev, std::forward<Build>(build)());
    }
}

inline void Emit(std::string_view ev) {
    if (Wanted(ev)) {
        EmitFields(ev, Fields::object());
    }
}

// Writes lines to a file. Lines are collected in memory and written whole, so a killed run never
// leaves half a line behind.
class FileSink : public ISink {
public:
    // Returns nullptr and fills `error` (naming the file and the system's reason) when the file
    // cannot be created or does not take writes (see OpenOutputFile).
    static std::shared_ptr<FileSink> Open(const std::string& path, std::string& error);
    ~FileSink() override;

    void Write(const Fields& line) override;
    bool Flush(std::string& error) override;

private:
    FileSink(std::string path, std::FILE* file) : _path(std::move(path)), _file(file) {}
    std::string _path;
    std::FILE* _file;
    std::string _pending;
    bool _failed = false;
    std::string _failure;  // the system's reason for the first failed write
};

// Hands every line to two sinks: a run's own bookkeeping and a file, say.
class TeeSink : public ISink {
public:
    TeeSink(std::shared_ptr<ISink> first, std::shared_ptr<ISink> second)
        : _first(std::move(first)), _second(std::move(second)) {}
    bool Wants(std::string_view ev) const override { return _first->Wants(ev) || _second->Wants(ev); }
    bool WantsAbout(std::string_view ev, std::string_view subject) const override {
        return _first->WantsAbout(ev, subject) || _second->WantsAbout(ev, subject);
    }
    // Each sink gets only the kinds it wants.
    void Write(const Fields& line) override;
    // Flushes both; the first failure is reported.
    bool Flush(std::string& error) override {
        const bool first = _first->Flush(error);
        std::string secondError;
        const bool second = _second->Flush(secondError);
        if (first && !second) error = secondError;
        return first && second;
    }

private:
    std::shared_ptr<ISink> _first;
    std::shared_ptr<ISink> _second;
};

// Keeps lines in memory; for tests.
class MemorySink : public ISink {
public:
    void Write(const Fields& line) override { lines.push_back(line); }
    bool Flush(std::string&) override { return true; }
    std::vector<Fields> lines;
};

}  // namespace engine::trace
