/*
 * Forwards analytics events and level milestones to the engine's analytics plug-in, and does
 * nothing beyond logging when none is installed. Event and level calls first write an optional
 * diagnostic line, then look the plug-in up and pass the data on. Arguments that come as joined
 * key and value strings are cut apart and gathered into one parameter list on the way. The only
 * state kept between calls is the debug switch, which governs both the diagnostic lines here and
 * the plug-in's own log.
 */
#include "game/services/UmSdk.h"

#include "engine/analytics/AnalyticsPlugin.h"
#include "engine/core/Log.h"
#include "game/progress/GameGlobalData.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

// Looked up anew on each call, so no pointer is kept that a change of plug-in could leave stale. A
// null result has already been logged as an error; callers only have to skip their work.
engine::analytics::AnalyticsPlugin* Plugin() {
    if (!engine::analytics::AnalyticsPlugin::HasCurrent()) {
        MrgLog::LogError("UmSdk: no analytics plug-in is installed");
        return nullptr;
    }
    return &engine::analytics::AnalyticsPlugin::Current();
}

// Keeps empty parts, which the two-part test in ParamsOf relies on: with '=' as the separator,
// "hp=" gives "hp" and "", while an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char splitChar) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(splitChar, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

engine::analytics::Params ParamsOf(const std::vector<std::string>& args, char splitChar) {
    engine::analytics::Params params;
    for (const std::string& arg : args) {
        std::vector<std::string> parts = Split(arg, splitChar);
        // Both "hp" (one part) and "a=b=c" (three parts) are left out here, so a value must not
        // contain the separator.
        if (parts.size() != 2) continue;
        bool replaced = false;
        // Keys stay unique: "hp=1" followed by "hp=2" leaves a single entry with the value 2, at
        // the place of the first.
        for (auto& [key, value] : params) {
            if (key == parts[0]) {
                value = parts[1];
                replaced = true;
            }
        }
        if (!replaced) params.emplace_back(std::move(parts[0]), std::move(parts[1]));
    }
    return params;
}

// Callers build the text before the switch is tested, so turning it off spares the log line but
// not the string work.
void Diagnostic(bool on, const std::string& text) {
    if (on) engine::log::Info("UmSdk " + text);
}

// Shows the raw arguments for the log, including those ParamsOf will drop: "a=1" and "b=2" become
// "a=1##b=2##".
std::string ArgsText(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += arg + "##";
    return text;
}

}  // namespace

UmSdk::UmSdk(bool isDebug) {
    // Uses the parameter because IsDebug still holds its default of false until SetDebugLog runs
    // below.
    Diagnostic(isDebug, "starting");
    if (engine::analytics::AnalyticsPlugin* plugin = Plugin()) {
        plugin->Start(GameGlobalData::AD_UMENKEY, GameGlobalData::UM_CHANNEL);
    }
    SetDebugLog(isDebug);
}

void UmSdk::SetDebugLog(bool islog) {
    IsDebug = islog;
    if (engine::analytics::AnalyticsPlugin* plugin = Plugin()) plugin->SetLogEnabled(islog);
}

void UmSdk::OnEvent(const std::string& eventID) {
    Diagnostic(IsDebug, "OnEvent " + eventID);
    if (engine::analytics::AnalyticsPlugin* plugin = Plugin()) plugin->OnEvent(eventID);
}

void UmSdk::OnEvent(const std::string& eventID, const std::string& label) {
    Diagnostic(IsDebug, "OnEvent " + eventID + " " + label);
    if (engine::analytics::AnalyticsPlugin* plugin = Plugin()) plugin->OnEventLabel(eventID, label);
}

void UmSdk::OnEvent(const std::string& eventID, const std::vector<std::string>& args, char splitChar) {
    Diagnostic(IsDebug, "OnEvent " + eventID + " " + ArgsText(args));
    if (engine::analytics::AnalyticsPlugin* plugin = Plugin()) plugin->OnEventParams(eventID, ParamsOf(args, splitChar));
}

void UmSdk::OnEventValue(const std::string& eventID, const std::vector<std::string>& args, char splitChar, int value) {
    Diagnostic(IsDebug, "OnEventValue " + eventID + " " + ArgsText(args) + " " + std::to_string(value));
    if (engine::analytics::AnalyticsPlugin* plugin = Plugin()) {
        plugin->OnEventValue(eventID, ParamsOf(args, splitChar), value);
    }
}

void UmSdk::StartLevel(const std::string& levelID) {
    Diagnostic(IsDebug, "StartLevel " + levelID);
    if (engine::analytics::AnalyticsPlugin* plugin = Plugin()) plugin->StartLevel(levelID);
}

void UmSdk::FinishLevel(const std::string& levelID) {
    Diagnostic(IsDebug, "FinishLevel " + levelID);
    if (engine::analytics::AnalyticsPlugin* plugin = Plugin()) plugin->FinishLevel(levelID);
}

void UmSdk::FailLevel(const std::string& levelID) {
    Diagnostic(IsDebug, "FailLevel " + levelID);
    if (engine::analytics::AnalyticsPlugin* plugin = Plugin()) plugin->FailLevel(levelID);
}

}  // namespace flankfist
