#include "engine/trace/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/OutputFile.h"
#include "engine/core/World.h"

namespace engine::trace {
namespace {

std::shared_ptr<ISink>& CurrentSink() {
    static std::shared_ptr<ISink> sink;
    return sink;
}

// Lines are written once this many bytes are pending, so the first write is at most this and a line.
constexpr std::size_t FLUSH_THRESHOLD = 1 << 16;

}  // namespace

void SetSink(std::shared_ptr<ISink> sink) {
    detail::installed = sink.get();
    CurrentSink() = std::move(sink);
}

void EmitFields(std::string_view ev, Fields fields) {
    auto& sink = CurrentSink();
    if (!sink || !sink->Wants(ev)) {
        return;
    }
    Fields line = Fields::object();
    double t = 0.0;
    std::int64_t f = 0;
    if (World::HasCurrent()) {
        const TimeState& time = World::Current().time();
        // Microseconds are plenty and keep the numbers short and stable.
        t = std::round(time.time * 1e6) / 1e6;
        f = time.frameCount < 0 ? 0 : time.frameCount;  // lines before the first frame count as frame 0
    }
    line["t"] = t;
    line["f"] = f;
    line["ev"] = ev;
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items()) {
            line[key] = std::move(value);
        }
    }
    sink->Write(line);
}

void TeeSink::Write(const Fields& line) {
    const auto ev = line.find("ev");
    // Both arms a view: with a "" arm the conditional would be a temporary std::string, gone
    // before the view is read.
    const std::string_view kind =
        ev != line.end() && ev->is_string() ? std::string_view(ev->get_ref<const std::string&>()) : std::string_view();
    if (_first->Wants(kind)) _first->Write(line);
    if (_second->Wants(kind)) _second->Write(line);
}

std::shared_ptr<FileSink> FileSink::Open(const std::string& path, std::string& error) {
    std::string reason;
    std::FILE* file = OpenOutputFile(path, reason, 2 * FLUSH_THRESHOLD);
    if (!file) {
        error = "cannot write trace file " + path + ": " + reason;
        return nullptr;
    }
    return std::shared_ptr<FileSink>(new FileSink(path, file));
}

FileSink::~FileSink() {
    std::string ignored;
    Flush(ignored);
    std::fclose(_file);
}

void FileSink::Write(const Fields& line) {
    _pending += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    _pending += '\n';
    if (_pending.size() >= FLUSH_THRESHOLD) {
        std::string ignored;
        Flush(ignored);
    }
}

bool FileSink::Flush(std::string& error) {
    if (!_pending.empty() && !_failed) {
        if (std::fwrite(_pending.data(), 1, _pending.size(), _file) != _pending.size() ||
            std::fflush(_file) != 0) {
            // Kept now: by the time the failure is reported, errno may say anything.
            _failure = std::strerror(errno);
            _failed = true;
        }
        _pending.clear();
    }
    if (_failed) {
        error = "cannot write trace file " + _path + ": " + _failure;
        return false;
    }
    return true;
}

}  // namespace engine::trace
