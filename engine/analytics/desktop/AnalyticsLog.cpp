/*
 * Records analytics events as one JSON object per line in a file and sends the same fields to the
 * trace. Events come in two ways, from the plug-in methods (sink "um") and from the named native
 * calls that HearActivityOn registers (sinks "firebase" and "adjust"), and both end in Record. The
 * file is optional: without a path, or after a failed open or write, events still reach the trace.
 */
#include "engine/analytics/desktop/AnalyticsLog.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/native/desktop/DesktopNativeHost.h"
#include "engine/trace/Trace.h"

namespace engine::analytics {
namespace {

// Keys and values as the activity's methods receive them: two string arrays of the same length.
bool PairsOf(const native::Args& args, std::size_t from, Params& out, std::string& error) {
    // The size is checked before indexing, and get_if gives null for an argument of another type,
    // so short and mistyped calls both end in the error below.
    const auto* keys = args.size() > from ? std::get_if<std::vector<std::string>>(&args[from]) : nullptr;
    const auto* values = args.size() > from + 1 ? std::get_if<std::vector<std::string>>(&args[from + 1]) : nullptr;
    if (keys == nullptr || values == nullptr) {
        error = "expects the event name, a string[] of keys and a string[] of values";
        return false;
    }
    if (keys->size() != values->size()) {
        error = std::to_string(keys->size()) + " keys but " + std::to_string(values->size()) + " values";
        return false;
    }
    for (std::size_t i = 0; i < keys->size(); ++i) out.emplace_back((*keys)[i], (*values)[i]);
    return true;
}

const std::string* EventName(const native::Args& args) {
    return args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
}

}  // namespace

AnalyticsLog::AnalyticsLog(const std::filesystem::path& file) {
    // An empty path means no file is wanted, so there is no warning.
    if (file.empty()) return;
    std::error_code ec;
    // The error code is not examined: if the directory is missing, the open below fails and gives
    // the warning.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Append mode keeps the lines of earlier runs.
    _file = std::fopen(file.string().c_str(), "ab");
    if (_file == nullptr) {
        log::Warning("analytics log " + file.string() + " cannot be opened; events go to the trace only");
    }
}

AnalyticsLog::~AnalyticsLog() {
    if (_file != nullptr) std::fclose(_file);
}

// The handlers capture `this`, so the log must stay alive for as long as the host may call them.
void AnalyticsLog::HearActivityOn(native::DesktopNativeHost& host) {
    host.Handle("fireBaseOnEvent", [this](const native::Args& args, native::Kind) {
        Params params;
        std::string error;
        const std::string* name = EventName(args);
        if (name == nullptr || !PairsOf(args, 1, params, error)) {
            // PairsOf fills `error` whenever it fails and is not run without a name, so an empty
            // `error` means the name was missing.
            return native::Answer::Failed("fireBaseOnEvent " + (error.empty() ? std::string("needs an event name") : error));
        }
        Record("firebase", "event", *name, params);
        return native::Answer::Of(std::monostate{});
    });
    host.Handle("adjustEvent", [this](const native::Args& args, native::Kind) {
        const std::string* name = EventName(args);
        if (name == nullptr) return native::Answer::Failed("adjustEvent needs an event name");
        Record("adjust", "event", *name, {});
        return native::Answer::Of(std::monostate{});
    });
    host.Handle("adjustEventParam", [this](const native::Args& args, native::Kind) {
        Params params;
        std::string error;
        const std::string* name = EventName(args);
        if (name == nullptr || !PairsOf(args, 1, params, error)) {
            return native::Answer::Failed("adjustEventParam " + (error.empty() ? std::string("needs an event name") : error));
        }
        Record("adjust", "event", *name, params);
        return native::Answer::Of(std::monostate{});
    });
}

// The key and channel are credentials: they are not written anywhere.
void AnalyticsLog::Start(std::string_view, std::string_view) { Record("um", "session_start", "", {}); }

// Switches only the info line in Record; the file and the trace get every event either way.
void AnalyticsLog::SetLogEnabled(bool enabled) { _logEnabled = enabled; }

void AnalyticsLog::OnEvent(std::string_view eventId) { Record("um", "event", eventId, {}); }

void AnalyticsLog::OnEventLabel(std::string_view eventId, std::string_view label) {
    // Record takes the label as a pointer to a string, so this copy has to live until the call
    // returns.
    const std::string text(label);
    Record("um", "event", eventId, {}, &text);
}

void AnalyticsLog::OnEventParams(std::string_view eventId, const Params& params) { Record("um", "event", eventId, params); }

void AnalyticsLog::OnEventValue(std::string_view eventId, const Params& params, int value) {
    Record("um", "event_value", eventId, params, nullptr, &value);
}

void AnalyticsLog::StartLevel(std::string_view levelId) { Record("um", "level_start", levelId, {}); }
void AnalyticsLog::FinishLevel(std::string_view levelId) { Record("um", "level_finish", levelId, {}); }
void AnalyticsLog::FailLevel(std::string_view levelId) { Record("um", "level_fail", levelId, {}); }

// Null for `label` or `value` leaves the field out, so an empty label or a value of 0 can be told
// from none at all.
void AnalyticsLog::Record(std::string_view view, std::string_view op, std::string_view eventId, const Params& params,
                          const std::string* label, const int* value) {
    trace::Fields fields;
    fields["sink"] = view;
    fields["op"] = op;
    fields["event"] = eventId;
    // Made an object explicitly so that an event without parameters is written as {} and not as
    // null. If a name is repeated, the last text wins.
    trace::Fields map = trace::Fields::object();
    for (const auto& [key, text] : params) map[key] = text;
    fields["params"] = std::move(map);
    if (label != nullptr) fields["label"] = *label;
    if (value != nullptr) fields["value"] = *value;
    if (_logEnabled) log::Info("analytics " + std::string(view) + " " + std::string(op) + " " + std::string(eventId));
    if (_file != nullptr) {
        trace::Fields line;
        // The time goes into the file line only; the fields sent to the trace do not carry it.
        line["time"] = WallClock::NowSeconds();
        line.update(fields);
        const std::string text = line.dump() + "\n";
        // Flushed line by line, so lines already written survive a crash of the process. A line
        // counts only when both the write and the flush succeed.
        if (std::fwrite(text.data(), 1, text.size(), _file) == text.size() && std::fflush(_file) == 0) {
            ++_lines;
        } else {
            log::Warning("analytics log: a line could not be written; later events go to the trace only");
            std::fclose(_file);
            // Cleared so that later events skip the file and the destructor does not close it a
            // second time.
            _file = nullptr;
        }
    }
    trace::Emit("analytics", [&] { return fields; });
}

}  // namespace engine::analytics
